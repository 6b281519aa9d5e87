/*
 * Runs one push subscription at a time over a single static state. getNotifyToken stores the login
 * and subscribes; the answer, a token or a status event, retires the subscriber, and a token is
 * then sent on with the stored login.
 */
#include "platform/IOSPushMessage.h"

#include <utility>

#include "engine/native/NativeExtension.h"
#include "engine/native/RemoteNotifier.h"
#include "net/UrlLoaderService.h"

namespace varnholt {

namespace {

using engine::RemoteNotifier;

struct State {
    std::unique_ptr<RemoteNotifier::Subscriber> remoteNotifier;
    long long aid = 0;
    std::string loginKey;
    // A subscriber that has answered: its event is still being dispatched, so
    // it is freed with the next one.
    std::unique_ptr<RemoteNotifier::Subscriber> answered;
};

State& st() {
    static State s;
    return s;
}

// Drops the subscriber after its listener has returned.
void dropSubscriber() {
    if (auto& r = st().remoteNotifier) {
        r->removeEventListeners();
        // The move leaves remoteNotifier null, so isSubscribing turns false while the answered
        // subscriber stays alive.
        st().answered = std::move(r);
    }
}

}  // namespace

void IOSPushMessage::getNotifyToken(long long aid, const std::string& loginKey) {
    auto& s = st();
    s.aid = aid;
    s.loginKey = loginKey;
    s.remoteNotifier = std::make_unique<RemoteNotifier::Subscriber>();
    if (RemoteNotifier::supportedStyles() == 0) {
        s.remoteNotifier.reset();  // nothing to subscribe to
        return;
    }
    auto& sub = *s.remoteNotifier;
    sub.addEventListener(engine::RemoteTokenEvent::TOKEN, [](engine::Event& e) {
        const auto* event = dynamic_cast<const engine::RemoteTokenEvent*>(&e);
        if (!event) return;
        // Copied before the subscriber is dropped, so the token does not depend on the event any
        // longer.
        const std::string token = event->token();
        dropSubscriber();
        UrlLoaderService::setNotifierToken(st().aid, st().loginKey, token, [](const auto&) {}, [](const auto&) {});
    });
    sub.addEventListener(engine::StatusEvent::STATUS, [](engine::Event&) { dropSubscriber(); });
    sub.subscribe(RemoteNotifier::STYLE_ALERT | RemoteNotifier::STYLE_SOUND | RemoteNotifier::STYLE_BADGE);
}

bool IOSPushMessage::isSubscribing() { return static_cast<bool>(st().remoteNotifier); }

// Frees both subscribers at once, so it must not be called from inside one of their listeners.
void IOSPushMessage::reset() { st() = State{}; }

}  // namespace varnholt
