#pragma once
// A clock of animatables: tweens, delayed calls, frame clips and other jugglers.
// The game runs several, each advanced only by its owner with the elapsed
// seconds: the display engine's shared one (menus, UI tweens and clips), one per
// battle (purged and dropped when the battle ends) and the second tween
// facility's own (ValueTween). A juggler is itself an animatable, so one may
// hold another.
//
// The juggler keeps what it holds alive. During a pass (advanceTime) an object
// added first runs on the next pass, and an object removed is not advanced
// again; removals are swept after the pass. A held object that dispatches
// REMOVE_FROM_JUGGLER is dropped by every juggler holding it; tweens and
// delayed calls do so when they end.
//
// Cancelling, two ways:
//  - by object: tweens hold their target weakly and delayed calls may have an
//    owner; removeTweens(target) and removeByTarget(target) take them off. A
//    display object's dispose() cancels its tweens and delayed calls on every
//    juggler, the second tween facility's included, through
//    removeByTargetFromAll(this), so nothing deferred runs on a disposed object.
//  - by handle: addScoped / delayCallScoped return a JugglerHandle that takes
//    the object off when destroyed or cancelled.
#include <functional>
#include <memory>

#include "engine/animation/DelayedCall.h"
#include "engine/animation/IAnimatable.h"
#include "engine/animation/JugglerHandle.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweenable.h"
#include "engine/animation/detail/ObjectKey.h"

namespace engine {

namespace detail {
struct JugglerState;
}

class Juggler : public IAnimatable {
public:
    Juggler();
    ~Juggler() override;
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    // Nothing happens for null or an object already held.
    void add(std::shared_ptr<IAnimatable> object);
    // The same; the object stays only as long as the handle.
    JugglerHandle addScoped(std::shared_ptr<IAnimatable> object);

    // Returns whether the object was held.
    bool remove(const IAnimatable* object);
    template <class T>
    bool remove(const std::shared_ptr<T>& object) {
        return remove(static_cast<const IAnimatable*>(object.get()));
    }
    [[nodiscard]] bool contains(const IAnimatable* object) const;
    template <class T>
    [[nodiscard]] bool contains(const std::shared_ptr<T>& object) const {
        return contains(static_cast<const IAnimatable*>(object.get()));
    }
    // Removes everything.
    void purge();

    // Tweens of the target.
    void removeTweens(const Tweenable* target);
    [[nodiscard]] bool containsTweens(const Tweenable* target) const;
    // Tweens of the target, delayed calls it owns, and the target itself when it
    // is held (a frame clip).
    template <class T>
    void removeByTarget(const T* target) {
        removeByKey(detail::objectKey(target));
    }
    // The same on every juggler that exists.
    template <class T>
    static void removeByTargetFromAll(const T* target) {
        removeByKeyFromAll(detail::objectKey(target));
    }

    // Makes a tween of the target, adds it and returns it (keep it only to
    // remove it or change it before it starts).
    std::shared_ptr<Tween> tween(const std::shared_ptr<Tweenable>& target, double seconds, TweenSpec spec);
    // Calls the function once after the delay; the returned call may be kept to
    // remove or reset it.
    std::shared_ptr<DelayedCall> delayCall(std::function<void()> call, double delaySeconds);
    // The same, bound to an owner: skipped once the owner is gone, cancelled by
    // removeByTarget(owner).
    template <class T>
    std::shared_ptr<DelayedCall> delayCall(const std::shared_ptr<T>& owner, std::function<void()> call,
                                           double delaySeconds) {
        auto delayed = std::make_shared<DelayedCall>(owner, std::move(call), delaySeconds);
        add(delayed);
        return delayed;
    }
    // The same, alive only as long as the handle.
    JugglerHandle delayCallScoped(std::function<void()> call, double delaySeconds);

    void advanceTime(double seconds) override;

private:
    void removeByKey(const void* key);
    static void removeByKeyFromAll(const void* key);

    std::shared_ptr<detail::JugglerState> _state;
};

}  // namespace engine
