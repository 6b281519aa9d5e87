#pragma once
// The local notifications of the phones (stamina full, drinking time, the raid,
// a week away), built from the table "localNotification" and scheduled each
// time the game goes to the background; coming back cancels them all. The
// notifications shown meanwhile make the application's badge number.
//
// The login screen starts the service after each account login on Android and
// iOS (the desktop has no such service). A row's kind (`repeatIntervalType`)
// gives its delay: 10 when stamina will be full, 4 at the row's hour of the
// day by the server clock's local time, 5 after seven days; any other kind
// schedules nothing.
#include <optional>

namespace engine {
class Event;
}

namespace varnholt {

class LocalNotificationSDS;

class LocalNotification {
public:
    LocalNotification() = delete;

    static constexpr int TYPE_STAMINA = 10;
    static constexpr int TYPE_TIME_OF_DAY = 4;
    static constexpr int TYPE_LONG_ABSENCE = 5;
    static constexpr int LONG_ABSENCE_SECONDS = 7 * 24 * 3600;

    // Starts the service once per run: cancels what an earlier run left,
    // listens to the service's events and to the application's deactivation
    // and activation. Nothing where the device has no service.
    static void initNotifications();
    // Schedules the notification of a table row, `detalTime` seconds later
    // than the row's own delay. Every call takes the next id, also a row that
    // gives no notification.
    static void notifyUser(int id, int detalTime = 0);
    static void onDeactivate(engine::Event& event);
    static void onActivate(engine::Event& event);

    // The delay of a row in seconds, none when it gives no notification.
    [[nodiscard]] static std::optional<long long> delayOf(const LocalNotificationSDS& row);

    [[nodiscard]] static bool isInited();
    [[nodiscard]] static int count();
    [[nodiscard]] static int idCount();
    // Back to the start of a run: tests.
    static void reset();
};

}  // namespace varnholt
