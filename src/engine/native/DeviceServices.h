#pragma once
// The phone's device services as the desktop stands in for them: the external
// storage state, the telephony device id, the type of the network connection,
// the system installer and the restart of the application. A desktop has no
// telephony id, its documents folder is always there, it is taken to be on
// "WIFI", it installs no package (the installer only records the file it was
// asked to open) and it cannot restart the game; tests set what a phone would
// do.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class DeviceServices {
public:
    DeviceServices() = delete;

    static inline const std::string MEDIA_MOUNTED = "mounted";
    static inline const std::string CONNECTION_WIFI = "WIFI";

    [[nodiscard]] static const std::string& storageState() { return state()._storage; }
    // None when the device offers no telephony id.
    [[nodiscard]] static const std::optional<std::string>& deviceId() { return state()._deviceId; }

    // The type name of the current network connection ("WIFI" on Wi-Fi).
    [[nodiscard]] static const std::string& connectionType() { return state()._connection; }
    // Opens the system installer on a package file (a full path). The system
    // installer checks the package; nothing else ever runs it.
    static void openInstaller(const std::string& packagePath) { state()._installed.push_back(packagePath); }
    // The files the installer was opened on, in order.
    [[nodiscard]] static const std::vector<std::string>& installerCalls() { return state()._installed; }

    // Starts the application anew (after the current run has ended); false
    // where the device cannot.
    static bool restartApplication() {
        if (!state()._restart) return false;
        state()._restart();
        return true;
    }
    [[nodiscard]] static bool canRestart() { return static_cast<bool>(state()._restart); }

    static void setStorageState(std::string value) { state()._storage = std::move(value); }
    static void setConnectionType(std::string value) { state()._connection = std::move(value); }
    static void setRestart(std::function<void()> restart) { state()._restart = std::move(restart); }
    static void setDeviceId(std::optional<std::string> value) { state()._deviceId = std::move(value); }
    // Back to what the desktop reports.
    static void reset() { state() = State{}; }

private:
    struct State {
        std::string _storage = MEDIA_MOUNTED;
        std::optional<std::string> _deviceId;
        std::string _connection = CONNECTION_WIFI;
        std::vector<std::string> _installed;
        std::function<void()> _restart;
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace engine
