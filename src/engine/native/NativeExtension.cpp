/*
 * Connects an extension context to platform code through one process-wide provider. create() asks
 * the provider for a backend, call() forwards to that backend, and statuses come back through a
 * sink into onStatus(), which dispatches them as events. The backend pointer doubles as the life
 * flag: while it is null, calls give nothing and statuses are dropped.
 */
#include "engine/native/NativeExtension.h"

#include "engine/core/Trace.h"

namespace engine {

namespace {

NativeExtension::Provider& provider() {
    static NativeExtension::Provider p;
    return p;
}

}  // namespace

std::string nativeText(const NativeValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t n) const { return std::to_string(n); }
        std::string operator()(double d) const {
            // std::to_string writes six decimals, so 0.0000001 reads "0". The trimming stops at
            // the point, which keeps the zeros of 100.
            auto text = std::to_string(d);
            // "12.500000" reads "12.5", "3.000000" reads "3".
            while (!text.empty() && text.back() == '0') text.pop_back();
            if (!text.empty() && text.back() == '.') text.pop_back();
            return text;
        }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

NativeExtension::Provider NativeExtension::setProvider(Provider p) {
    auto old = std::move(provider());
    provider() = std::move(p);
    return old;
}

bool NativeExtension::hasProvider() { return static_cast<bool>(provider()); }

NativeExtension::NativeExtension(Token, std::string extensionId, std::string contextType)
    : _extensionId(std::move(extensionId)), _contextType(std::move(contextType)) {}

NativeExtension::~NativeExtension() { dispose(); }

std::shared_ptr<NativeExtension> NativeExtension::create(const std::string& extensionId,
                                                         const std::string& contextType) {
    if (!provider()) {
        trace("the native extension " + extensionId + " is not supported on this device");
        return nullptr;
    }
    auto context = std::make_shared<NativeExtension>(Token{}, extensionId, contextType);
    // A backend may keep the sink made below. A strong pointer in it would then close a cycle, and
    // the context would never be destroyed.
    std::weak_ptr<NativeExtension> weak = context;
    auto backend = provider()(extensionId, contextType, [weak](const std::string& code, const std::string& level) {
        if (auto c = weak.lock()) c->onStatus(code, level);
    });
    if (!backend) {
        trace("the native extension " + extensionId + " is not supported on this device");
        return nullptr;
    }
    // A status sent from inside the provider, before this line, is dropped: onStatus() sees no
    // backend yet.
    context->_backend = std::move(backend);
    return context;
}

NativeValue NativeExtension::call(const std::string& function, const NativeArgs& args) {
    if (!_backend) return {};
    // The backend may dispose the context from inside the call.
    auto backend = _backend;
    return backend->call(function, args);
}

void NativeExtension::dispose() {
    if (!_backend) return;
    // The member is emptied first, so a status or a second dispose() arriving from inside
    // backend->dispose() finds the context already ended.
    auto backend = std::move(_backend);
    _backend.reset();
    backend->dispose();
}

void NativeExtension::onStatus(const std::string& code, const std::string& level) {
    if (!_backend) return;
    StatusEvent event(code, level);
    dispatchEvent(event);
}

}  // namespace engine
