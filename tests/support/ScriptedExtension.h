#pragma once
// A platform of native extensions played by a test: while it lives it is the
// provider of every extension context. It records each call with its
// arguments, gives back the results the test set, and sends statuses as the
// native side would: at once through status(), or, scripted per function,
// queued by the call and sent by replay() (between frames, never inside the
// call that caused them).
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/native/NativeExtension.h"

namespace vtest {

class ScriptedExtension {
public:
    struct Call {
        std::string extensionId;
        std::string function;
        engine::NativeArgs args;
    };
    using Statuses = std::vector<std::pair<std::string, std::string>>;  // code, level

    ScriptedExtension();
    ~ScriptedExtension();
    ScriptedExtension(const ScriptedExtension&) = delete;
    ScriptedExtension& operator=(const ScriptedExtension&) = delete;

    // The platform lacks this extension: making its context fails.
    void refuse(const std::string& extensionId);
    // What a function gives back.
    void setResult(const std::string& extensionId, const std::string& function, engine::NativeValue value);
    // Statuses that a call of the function queues for replay().
    void script(const std::string& extensionId, const std::string& function, Statuses statuses);
    // Sends the queued statuses in order (and those they queue in turn).
    void replay();
    // A status from the native side, now, to every live context of the extension.
    void status(const std::string& extensionId, const std::string& code, const std::string& level = {});

    [[nodiscard]] const std::vector<Call>& calls() const;
    // The functions called on one extension, in order.
    [[nodiscard]] std::vector<std::string> functions(const std::string& extensionId) const;
    // The calls of one function of one extension.
    [[nodiscard]] std::vector<Call> callsOf(const std::string& extensionId, const std::string& function) const;
    // How many contexts of the extension were made.
    [[nodiscard]] int made(const std::string& extensionId) const;
    void clearCalls();

    struct Shared;

private:
    std::shared_ptr<Shared> _shared;
    engine::NativeExtension::Provider _previous;
};

}  // namespace vtest
