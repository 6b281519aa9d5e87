/*
 * Passes every call on to one private Juggler, so these tweens and delayed calls share a single
 * clock that moves when advance is called.
 */
#include "engine/animation/ValueTween.h"

namespace engine {

Juggler& ValueTween::clock() {
    // Created on first use, whichever function comes first.
    static Juggler juggler;
    return juggler;
}

std::shared_ptr<Tween> ValueTween::to(const std::shared_ptr<Tweenable>& target, double seconds,
                                      std::vector<std::pair<std::string, double>> properties, std::string_view ease,
                                      std::function<void()> onComplete) {
    // Spec fields not named here keep their defaults: one forward cycle with no delay.
    return clock().tween(target, seconds,
                         {.properties = std::move(properties),
                          .transition = std::string(ease),
                          .onComplete = std::move(onComplete)});
}

std::shared_ptr<DelayedCall> ValueTween::delayedCall(double seconds, std::function<void()> call) {
    return clock().delayCall(std::move(call), seconds);
}

void ValueTween::killAll() { clock().purge(); }

void ValueTween::advance(double seconds) { clock().advanceTime(seconds); }

}  // namespace engine
