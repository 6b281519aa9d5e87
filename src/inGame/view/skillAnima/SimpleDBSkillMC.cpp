/*
 * Wraps one armature in a sprite and ties its life to a skeleton clock. The constructor picks the
 * clock, builds the armature, listens for its end and starts the animation; ended() then stops or
 * removes the effect by the two flags. Callbacks hold _alive weakly, and dispose() drops it, so a
 * late event does not touch a released effect.
 */
#include "inGame/view/skillAnima/SimpleDBSkillMC.h"

#include <functional>
#include <set>

#include "engine/animation/IAnimatable.h"
#include "engine/core/Trace.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonClock.h"
#include "engine/skeleton/SkeletonEvent.h"
#include "inGame/GameFactory.h"
#include "toolkit/asset/SkeletonLoader.h"

namespace varnholt {

namespace {

// Runs its call at the first advance of the clock it is on, then leaves it.
class NextAdvance : public engine::IAnimatable {
public:
    explicit NextAdvance(std::function<void()> call) : _call(std::move(call)) {}
    void advanceTime(double) override {
        // The call is taken out of the member before it runs, so a further advance would find
        // nothing to run.
        if (auto call = std::exchange(_call, nullptr)) call();
        dispatchEventWith(REMOVE_FROM_JUGGLER);
    }

private:
    std::function<void()> _call;
};

}  // namespace

SimpleDBSkillMC::SimpleDBSkillMC(const std::string& name, bool disposeWhenEnd, bool stopAtEnd, int plays)
    : _disposeWhenEnd(disposeWhenEnd), _stopAtEnd(stopAtEnd) {
    setTouchable(false);
    // The flag keeps "built outside a battle" apart from "the battle clock has since gone": in the
    // second case clock() returns null and callers skip it.
    if (GameFactory::skeletonClock)
        _battleClock = GameFactory::skeletonClock;
    else
        _onSharedClock = true;
    _armature = SkeletonLoader::factory.buildArmature(name);
    if (!_armature) {
        static std::set<std::string> traced;
        if (traced.insert(name).second) engine::trace("SimpleDBSkillMC: armature " + name + " not found");
        if (!disposeWhenEnd) return;
        std::weak_ptr<int> alive = _alive;
        // The removal has to wait for the clock, because during construction the sprite has no
        // parent to be removed from.
        if (auto* c = clock())
            c->add(std::make_shared<NextAdvance>([this, alive] {
                if (alive.lock()) ended();
            }));
        return;
    }
    addChild(_armature->display());
    if (auto* c = clock()) c->add(_armature);
    std::weak_ptr<int> alive = _alive;
    auto completed = [this, alive](engine::Event&) {
        if (alive.lock()) ended();
    };
    _armature->addEventListener(engine::SkeletonEvent::COMPLETE, completed);
    _armature->addEventListener(engine::SkeletonEvent::ACTION, completed);
    // A positive count wins over the flags: 4 plays four times. With the default -1, either flag
    // gives one play, and neither gives 0, which is endless.
    start(name, plays > 0 ? plays : (disposeWhenEnd || stopAtEnd) ? 1 : 0);
}

SimpleDBSkillMC::~SimpleDBSkillMC() {
    // Only an effect that was never disposed still has its armature here, since dispose() empties
    // the member.
    if (_armature) {
        if (auto* c = clock()) c->remove(_armature.get());
        _armature->dispose();
    }
}

engine::SkeletonClock* SimpleDBSkillMC::clock() const {
    if (_onSharedClock) return &engine::SkeletonClock::shared();
    return _battleClock.lock().get();
}

void SimpleDBSkillMC::start(const std::string& name, int plays) {
    if (_armature) _armature->animation().gotoAndPlay(name, 0, -1, plays);
}

void SimpleDBSkillMC::switchAnimation(const std::string& name, bool disposeWhenEnd, bool stopAtEnd) {
    if (_released) return;
    // The flags are replaced before the start, so the end of the new animation is judged by them;
    // a play count given at construction is not carried over.
    _disposeWhenEnd = disposeWhenEnd;
    _stopAtEnd = stopAtEnd;
    start(name, (disposeWhenEnd || stopAtEnd) ? 1 : 0);
}

void SimpleDBSkillMC::ended() {
    if (_released) return;
    // The stop precedes the removal, because the release clears _armature.
    if (_stopAtEnd && _armature) _armature->animation().stop();
    if (_disposeWhenEnd) removeFromParent(true);
}

void SimpleDBSkillMC::play() {
    if (!_released && _armature) _armature->animation().play();
}

void SimpleDBSkillMC::stop() {
    if (!_released && _armature) _armature->animation().stop();
}

void SimpleDBSkillMC::dispose() {
    if (_released) return;
    // Set before the teardown, so a call that comes back into dispose() or ended() returns at
    // once.
    _released = true;
    _alive.reset();
    if (auto armature = std::exchange(_armature, nullptr)) {
        if (auto* c = clock()) c->remove(armature.get());
        armature->removeEventListeners();
        // The display is fetched before the armature is disposed, as it still has to be taken out
        // of this sprite afterwards.
        auto display = armature->display();
        armature->dispose();
        if (display) display->removeFromParent(true);
    }
    engine::Sprite::dispose();
}

}  // namespace varnholt
