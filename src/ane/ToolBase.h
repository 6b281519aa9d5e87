#pragma once
// The base of the store extensions' controllers: it holds the extension
// context and passes each of the context's status events on, unchanged, from
// itself, to handlers registered by name (StatusDispatcher).
#include <memory>
#include <string>

#include "engine/native/NativeExtension.h"
#include "engine/native/StatusDispatcher.h"

namespace varnholt {

class ToolBase : public engine::StatusDispatcher {
public:
    // Throws std::invalid_argument without a context.
    explicit ToolBase(std::shared_ptr<engine::NativeExtension> extension);
    ~ToolBase() override;
    ToolBase(const ToolBase&) = delete;
    ToolBase& operator=(const ToolBase&) = delete;

    // The context; throws std::logic_error once disposed.
    [[nodiscard]] engine::NativeExtension& extension() const;
    // Stops listening, disposes the context and drops it.
    void dispose();

protected:
    engine::NativeValue call(const std::string& function, const engine::NativeArgs& args = {}) const;

private:
    std::shared_ptr<engine::NativeExtension> _extension;
    engine::ListenerHandle _relay;
};

}  // namespace varnholt
