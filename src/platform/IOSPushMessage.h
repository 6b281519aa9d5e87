#pragma once
// The iOS push registration: after each account login it subscribes to remote
// notifications (alert, sound and badge) and registers the push token that the
// device hands over with the account server, for the account of the latest
// login. A device without notification styles sends nothing; a failed
// subscription is silent. Neither the token nor the login key reach a trace.
#include <memory>
#include <string>

namespace engine {
class Event;
}

namespace varnholt {

class IOSPushMessage {
public:
    IOSPushMessage() = delete;

    // Keeps the account id and login key and starts a new subscription in
    // place of any earlier one.
    static void getNotifyToken(long long aid, const std::string& loginKey);

    // Whether a subscription waits for its answer.
    [[nodiscard]] static bool isSubscribing();
    static void reset();
};

}  // namespace varnholt
