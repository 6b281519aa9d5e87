#pragma once
// A native extension context: the door to code of the phone's platform (a
// store SDK, a push service) that the game reaches only by function names. A
// context is made from an extension id and a context type; `call` runs one of
// its functions with arguments and gives back the function's result; the
// native side reports back through status events carrying two texts, `code`
// and `level`; `dispose` ends the context.
//
// The platform that carries the extensions installs a provider. The desktop
// carries none, so making a context there fails: `create` traces that the
// extension is not supported and gives null. Tests install a scripted provider
// (tests/support/ScriptedExtension.h).
//
// Statuses are delivered on the one thread, between frames, to the listeners
// of the context in the order they were added.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/EventDispatcher.h"

namespace engine {

// An argument or a result: nothing, a Boolean, a whole number, a real or a text.
using NativeValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using NativeArgs = std::vector<NativeValue>;

// The text of a value: a text as it is, a number in decimal, a Boolean as
// "true"/"false", nothing as "".
[[nodiscard]] std::string nativeText(const NativeValue& value);

class StatusEvent : public Event {
public:
    static constexpr const char* STATUS = "status";

    StatusEvent(std::string code, std::string level)
        : Event(STATUS), _code(std::move(code)), _level(std::move(level)) {}

    [[nodiscard]] const std::string& code() const { return _code; }
    [[nodiscard]] const std::string& level() const { return _level; }

private:
    std::string _code;
    std::string _level;
};

class NativeExtension : public EventDispatcher {
public:
    // Where the native side's statuses go: the context, while it lives.
    using StatusSink = std::function<void(const std::string& code, const std::string& level)>;

    // The platform's side of one context.
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual NativeValue call(const std::string& function, const NativeArgs& args) = 0;
        virtual void dispose() {}
    };
    // Makes the backend of a context, or null when the platform lacks the extension.
    using Provider = std::function<std::shared_ptr<Backend>(const std::string& extensionId,
                                                            const std::string& contextType, StatusSink statuses)>;

    // Installs the platform's provider; returns the one it replaces. An empty
    // provider is the desktop's: no extension at all.
    static Provider setProvider(Provider provider);
    [[nodiscard]] static bool hasProvider();

    // A new context, or null (with a trace line) when the extension is not supported here.
    [[nodiscard]] static std::shared_ptr<NativeExtension> create(const std::string& extensionId,
                                                                 const std::string& contextType = {});

    ~NativeExtension() override;
    NativeExtension(const NativeExtension&) = delete;
    NativeExtension& operator=(const NativeExtension&) = delete;

    // Runs a native function; nothing once the context is disposed.
    NativeValue call(const std::string& function, const NativeArgs& args = {});
    // Ends the context: its backend is disposed and no status arrives any more.
    void dispose();

    [[nodiscard]] bool disposed() const { return !_backend; }
    [[nodiscard]] const std::string& extensionId() const { return _extensionId; }
    [[nodiscard]] const std::string& contextType() const { return _contextType; }

private:
    struct Token {};

public:
    NativeExtension(Token, std::string extensionId, std::string contextType);

private:
    void onStatus(const std::string& code, const std::string& level);

    std::string _extensionId;
    std::string _contextType;
    std::shared_ptr<Backend> _backend;
};

}  // namespace engine
