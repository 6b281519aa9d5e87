#pragma once
// The second tween facility: value tweens and delayed calls on a clock of its
// own, apart from every Juggler's. The splash fades, the popups' scale-in,
// sound fades, the spaced shots of a multi-shot weapon and the automatic
// endless runs use it; its clock does not stop when a battle pauses.
//
// Its owner (the Runtime's Clock phase) calls advance(seconds) once per frame
// with the elapsed time. Targets are held weakly, as on a Juggler;
// Juggler::removeByTargetFromAll (a display object's dispose) reaches this
// facility too. killAll() empties it (the end of the program, tests).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/DelayedCall.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweenable.h"

namespace engine {

class ValueTween {
public:
    // The easing of a tween that names none.
    static constexpr const char* DEFAULT_EASE = Transitions::EASE_OUT;

    ValueTween() = delete;

    // Moves the target's properties to the given values in `seconds`.
    static std::shared_ptr<Tween> to(const std::shared_ptr<Tweenable>& target, double seconds,
                                     std::vector<std::pair<std::string, double>> properties,
                                     std::string_view ease = DEFAULT_EASE, std::function<void()> onComplete = {});
    // Calls the function once after `seconds` (0 or less: on the next advance).
    static std::shared_ptr<DelayedCall> delayedCall(double seconds, std::function<void()> call);
    // The same, skipped once the owner is gone and cancelled by killTweensOf(owner).
    template <class T>
    static std::shared_ptr<DelayedCall> delayedCall(const std::shared_ptr<T>& owner, double seconds,
                                                    std::function<void()> call) {
        return clock().delayCall(owner, std::move(call), seconds);
    }
    // Cancels the tweens of the target and the delayed calls it owns.
    template <class T>
    static void killTweensOf(const T* target) {
        clock().removeByTarget(target);
    }
    static void killAll();

    // One step of the facility's clock.
    static void advance(double seconds);

private:
    static Juggler& clock();
};

}  // namespace engine
