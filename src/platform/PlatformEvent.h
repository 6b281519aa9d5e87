#pragma once
// The store platform's announcements on PlatformManager::dispatcher(): the SDK
// is ready for its login, its login succeeded (the device token is set), the
// player logged out through it. The store platform passes no data.
#include <any>
#include <string>

#include "engine/core/Event.h"

namespace varnholt {

class PlatformEvent : public engine::Event {
public:
    static inline const std::string INIT_COMPLETE = "INIT_COMPLETE";
    static inline const std::string LOGIN_COMPLETE = "LOGIN_COMPLETE";
    static inline const std::string LOGOUT_COMPLETE = "LOGOUT_COMPLETE";

    explicit PlatformEvent(std::string type, bool bubbles = false, std::any data = {})
        : engine::Event(std::move(type), bubbles, std::move(data)) {}
};

}  // namespace varnholt
