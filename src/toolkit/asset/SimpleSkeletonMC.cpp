/*
 * Shows an armature built from the shared skeleton factory and turns its events into this object's
 * own COMPLETE. A registered set reaches build() straight from the constructor, any other through
 * the loader's callback. The armature's events and a failed build both lead to ended(). Deferred
 * calls hold _alive weakly, and release(), run by dispose() and the destructor, drops it first, so
 * a late call does nothing.
 */
#include "toolkit/asset/SimpleSkeletonMC.h"

#include "engine/core/Trace.h"
#include "engine/skeleton/SkeletonClock.h"
#include "engine/skeleton/SkeletonEvent.h"
#include "toolkit/asset/SkeletonLoader.h"

namespace varnholt {

using engine::SkeletonEvent;

SimpleSkeletonMC::SimpleSkeletonMC(const std::string& folder, const std::string& name, bool removeAtEnd)
    : _name(name), _removeAtEnd(removeAtEnd) {
    if (engine::Runtime::exists()) {
        _runtime = &engine::Runtime::instance();
        _frameHandle = _runtime->addPhaseHandler(engine::FramePhase::EnterFrame, [this](double) {
            if (stage()) engine::SkeletonClock::shared().advanceSinceLast();
        });
    }
    if (SkeletonLoader::factory.hasSkeletonData(name)) {
        build();
    } else {
        std::weak_ptr<int> alive = _alive;
        SkeletonLoader(folder, name, [this, alive] {
            if (!alive.expired()) build();
        });
    }
}

SimpleSkeletonMC::~SimpleSkeletonMC() { release(); }

void SimpleSkeletonMC::build() {
    _armature = SkeletonLoader::factory.buildArmature(_name, _name);
    if (!_armature) {
        engine::trace("SimpleSkeletonMC: armature " + _name + " not found");
        std::weak_ptr<int> alive = _alive;
        // The constructor can get here before its caller has had a chance to add a listener, so
        // the end is reported on a later turn.
        if (engine::Runtime::exists())
            engine::Runtime::instance().callLater(alive, [this, alive] {
                if (!alive.expired()) ended();
            });
        return;
    }
    addChild(_armature->display());
    engine::SkeletonClock::shared().add(_armature);
    // front() needs a non-empty list; an armature without animations is shown but not started.
    if (!_armature->data().animations.empty())
        _armature->animation().gotoAndPlay(_armature->data().animations.front().name);
    // The armature is ours and dies with us, so its listeners may hold `this`.
    _armature->addEventListener(SkeletonEvent::COMPLETE, [this](engine::Event&) { ended(); });
    _armature->addEventListener(SkeletonEvent::ACTION, [this](engine::Event&) { ended(); });
}

void SimpleSkeletonMC::ended() {
    // A listener or the removal below may drop the last reference.
    auto keep = weak_from_this().lock();
    dispatchEventWith(SkeletonEvent::COMPLETE);
    // A COMPLETE listener may already have disposed this object; _alive is then empty and the
    // removal is not done twice.
    if (_removeAtEnd && _alive) removeFromParent(true);
}

// A repeated call finds its members already empty, so the destructor may follow dispose().
void SimpleSkeletonMC::release() {
    _alive.reset();
    if (_armature) {
        // Leaves the skeleton clock, drops its listeners, removes and disposes its display.
        _armature->dispose();
        _armature.reset();
    }
    if (_runtime) {
        // The pointer does not own the runtime, so it is used only while it is still the current
        // one.
        if (engine::Runtime::exists() && &engine::Runtime::instance() == _runtime)
            _runtime->removePhaseHandler(_frameHandle);
        _runtime = nullptr;
    }
}

void SimpleSkeletonMC::dispose() {
    release();
    Sprite::dispose();
}

}  // namespace varnholt
