/*
 * Ties a controller to its extension context for as long as both are in use: the constructor
 * subscribes to status events, and dispose(), also run by the destructor, undoes that.
 */
#include "ane/ToolBase.h"

#include <stdexcept>

namespace varnholt {

ToolBase::ToolBase(std::shared_ptr<engine::NativeExtension> extension) : _extension(std::move(extension)) {
    if (!_extension) throw std::invalid_argument("an extension context instance must be given");
    // The listener captures a bare this, so it must be removed before the object dies.
    _relay = _extension->addEventListener(engine::StatusEvent::STATUS, [this](engine::Event& e) {
        const auto* status = dynamic_cast<const engine::StatusEvent*>(&e);
        if (!status) return;
        emitStatus(status->code(), status->level());
    });
}

ToolBase::~ToolBase() { dispose(); }

engine::NativeExtension& ToolBase::extension() const {
    if (!_extension) throw std::logic_error("the extension context is empty");
    return *_extension;
}

void ToolBase::dispose() {
    if (!_extension) return;
    // Emptying the member first makes a repeated or nested dispose() return at the guard.
    auto extension = std::move(_extension);
    _extension.reset();
    extension->removeEventListener(_relay);
    extension->dispose();
}

engine::NativeValue ToolBase::call(const std::string& function, const engine::NativeArgs& args) const {
    return extension().call(function, args);
}

}  // namespace varnholt
