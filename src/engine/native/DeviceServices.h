#pragma once
// The phone's device services as the desktop stands in for them: the external
// storage state and the telephony device id. A desktop has no telephony id and
// its documents folder is always there, so the stand-in reports "mounted" and
// no id; tests set what a phone would report.
#include <optional>
#include <string>
#include <utility>

namespace engine {

class DeviceServices {
public:
    DeviceServices() = delete;

    static inline const std::string MEDIA_MOUNTED = "mounted";

    [[nodiscard]] static const std::string& storageState() { return state()._storage; }
    // None when the device offers no telephony id.
    [[nodiscard]] static const std::optional<std::string>& deviceId() { return state()._deviceId; }

    static void setStorageState(std::string value) { state()._storage = std::move(value); }
    static void setDeviceId(std::optional<std::string> value) { state()._deviceId = std::move(value); }
    // Back to what the desktop reports.
    static void reset() { state() = State{}; }

private:
    struct State {
        std::string _storage = MEDIA_MOUNTED;
        std::optional<std::string> _deviceId;
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace engine
