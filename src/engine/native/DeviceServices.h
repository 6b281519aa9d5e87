#pragma once
// The phone's device services as the desktop stands in for them: the external
// storage state, the telephony device id and the restart of the application. A
// desktop has no telephony id, its documents folder is always there and it
// cannot restart the game, so the stand-in reports "mounted", no id and no
// restart; tests set what a phone would do.
#include <functional>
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

    // Starts the application anew (after the current run has ended); false
    // where the device cannot.
    static bool restartApplication() {
        if (!state()._restart) return false;
        state()._restart();
        return true;
    }
    [[nodiscard]] static bool canRestart() { return static_cast<bool>(state()._restart); }

    static void setStorageState(std::string value) { state()._storage = std::move(value); }
    static void setRestart(std::function<void()> restart) { state()._restart = std::move(restart); }
    static void setDeviceId(std::optional<std::string> value) { state()._deviceId = std::move(value); }
    // Back to what the desktop reports.
    static void reset() { state() = State{}; }

private:
    struct State {
        std::string _storage = MEDIA_MOUNTED;
        std::optional<std::string> _deviceId;
        std::function<void()> _restart;
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace engine
