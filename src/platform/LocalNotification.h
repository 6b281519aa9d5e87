#pragma once
// The local notifications of the phones (stamina full, drinking time, the raid,
// a week away), scheduled while the game is in the background. The login
// screen starts the service after each account login on Android and iOS; the
// scheduling is not built yet, so starting does nothing.
namespace varnholt {

class LocalNotification {
public:
    LocalNotification() = delete;

    // Starts the service once per run.
    static void initNotifications() {}
};

}  // namespace varnholt
