#pragma once
// The phone's local-notification service: notifications scheduled by id with
// their texts, a delay and a repeat interval, cancelled one by one or all at
// once, the application's badge number, and events when a notification is
// shown and when the player selects one.
//
// The platform that has such a service installs it; the desktop has none, so
// there `isSupported` is false and nothing can be scheduled. The service
// reports back through shown() and selected(), on the one thread.
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"

namespace engine {

// One notification as it is handed to the service.
struct LocalNotice {
    int id = 0;
    std::string tickerText;
    std::string title;
    std::string body;
    int count = 0;
    bool vibrate = false;
    bool playSound = true;
    double delaySeconds = 0;
    int repeatInterval = 0;
    std::string data;
};

// A shown or selected notification, by its id.
class LocalNoticeEvent : public Event {
public:
    static constexpr const char* SHOWN = "localNoticeShown";
    static constexpr const char* SELECTED = "localNoticeSelected";

    LocalNoticeEvent(const char* type, int id) : Event(type), _id(id) {}
    [[nodiscard]] int id() const { return _id; }

private:
    int _id;
};

class LocalNotifier {
public:
    LocalNotifier() = delete;

    // The repeat intervals: none, every day at the same time, every week.
    static constexpr int REPEAT_NONE = 0;
    static constexpr int REPEAT_DAILY = 4;
    static constexpr int REPEAT_WEEKLY = 5;

    // What the platform's service does. Each call may throw std::exception
    // with the service's message.
    class Service {
    public:
        virtual ~Service() = default;
        virtual void start() = 0;
        virtual void notify(const LocalNotice& notice) = 0;
        virtual void cancel(int id) = 0;
        virtual void cancelAll() = 0;
        virtual void setBadge(int number) = 0;
    };

    // Installs the platform's service (none: the desktop's); returns the one it replaces.
    static std::shared_ptr<Service> install(std::shared_ptr<Service> service);
    [[nodiscard]] static bool isSupported();
    // The service; throws std::logic_error where there is none.
    [[nodiscard]] static Service& service();

    // Where the shown and selected events go.
    [[nodiscard]] static EventDispatcher& events();
    // The service's reports.
    static void shown(int id);
    static void selected(int id);
};

}  // namespace engine
