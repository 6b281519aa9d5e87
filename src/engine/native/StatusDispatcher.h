#pragma once
// A dispatcher of native status events whose handlers are named: registering
// a handler under a name that is registered already changes nothing, so a
// status reaches each handler once however often its owner registers it.
#include <map>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/native/NativeExtension.h"

namespace engine {

class StatusDispatcher : public EventDispatcher {
public:
    void addStatusHandler(const std::string& name, Listener handler) {
        if (_handlers.contains(name)) return;
        _handlers[name] = addEventListener(StatusEvent::STATUS, std::move(handler));
    }
    void removeStatusHandler(const std::string& name) {
        auto it = _handlers.find(name);
        if (it == _handlers.end()) return;
        removeEventListener(it->second);
        _handlers.erase(it);
    }
    [[nodiscard]] bool hasStatusHandler(const std::string& name) const { return _handlers.contains(name); }

    // Sends a status to the listeners, now.
    void emitStatus(const std::string& code, const std::string& level) {
        StatusEvent event(code, level);
        dispatchEvent(event);
    }

private:
    std::map<std::string, ListenerHandle> _handlers;
};

}  // namespace engine
