#pragma once
// The phone's remote-notification service: which notification styles the
// device supports, a subscription for some of them, and the subscription's
// answer: the device's push token, or a status that the subscription failed.
//
// The platform that has the service installs it; the desktop has none, so it
// supports no style and nothing can be subscribed. The service answers through
// deliverToken() and deliverFailure(), to every subscription under way.
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"

namespace engine {

// The push token of a subscription.
class RemoteTokenEvent : public Event {
public:
    static constexpr const char* TOKEN = "remoteToken";

    explicit RemoteTokenEvent(std::string token) : Event(TOKEN), _token(std::move(token)) {}
    [[nodiscard]] const std::string& token() const { return _token; }

private:
    std::string _token;
};

class RemoteNotifier {
public:
    RemoteNotifier() = delete;

    // The styles, as bits.
    static constexpr int STYLE_ALERT = 1;
    static constexpr int STYLE_SOUND = 2;
    static constexpr int STYLE_BADGE = 4;
    // The status code of a failed subscription (its level is the service's message).
    static inline const std::string REGISTRATION_FAILED = "RegistrationFailed";

    class Service {
    public:
        virtual ~Service() = default;
        [[nodiscard]] virtual int supportedStyles() const = 0;
        virtual void subscribe(int styles) = 0;
    };

    // A subscription: dispatches one RemoteTokenEvent or one StatusEvent
    // (REGISTRATION_FAILED) while it lives.
    class Subscriber : public EventDispatcher {
    public:
        Subscriber();
        ~Subscriber() override;
        Subscriber(const Subscriber&) = delete;
        Subscriber& operator=(const Subscriber&) = delete;
        // Asks the service; nothing without one.
        void subscribe(int styles);
    };

    static std::shared_ptr<Service> install(std::shared_ptr<Service> service);
    // The supported styles; 0 without a service.
    [[nodiscard]] static int supportedStyles();

    // The service's answers, to every live subscriber.
    static void deliverToken(const std::string& token);
    static void deliverFailure(const std::string& message);
};

}  // namespace engine
