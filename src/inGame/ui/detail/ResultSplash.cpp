/*
 * Runs a splash from show() to the result screen. A subclass's play() does the entrance and calls
 * arm(), after which a tap or the timeout leads to continueOnce(). That goes to finish() directly
 * or through the friend offer, and finish() hides the splash before openResult(). The _shown flag
 * keeps the continuation to a single run.
 */
#include "inGame/ui/detail/ResultSplash.h"

#include <utility>

#include "data/gameConst/GameConstData.h"
#include "data/info/PlayerInfo.h"
#include "data/vo/GameSceneVO.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TouchPhase.h"
#include "toolkit/slComponent/UIMananger.h"
#include "tutorial/TutorialLogic.h"
#include "ui/PlayerInfoPanel.h"
#include "utils/GameSceneUtil.h"

namespace varnholt::detail {

ResultSplash::ResultSplash() : _container(std::make_shared<engine::Sprite>()) {
    _container->setPos(GameConstData::STAGE_WIDTH / 2.0, GameConstData::STAGE_HEIGHT / 2.0 - GameConstData::getDetalY());
    _container->setScale(0);
}

// The touch listener is registered on the stage, not on the splash, so it is removed here too in
// case the splash goes without dispose().
ResultSplash::~ResultSplash() { stopListening(); }

void ResultSplash::show() {
    UIMananger::add(shared_from_this());
    play();
}

void ResultSplash::grow(double seconds, std::function<void()> onGrown) {
    engine::TweenSpec spec;
    spec.properties = {{"scale", 1}};
    spec.transition = engine::Transitions::EASE_IN_OUT_ELASTIC;
    spec.onComplete = std::move(onGrown);
    engine::Stage::juggler().tween(_container, seconds, std::move(spec));
}

void ResultSplash::arm(double timeoutSeconds) {
    _armed = true;
    std::weak_ptr<ResultSplash> weak = std::static_pointer_cast<ResultSplash>(shared_from_this());
    auto& clock = engine::Stage::juggler();
    // Added during this pass, the call first runs on the next one: the touch
    // that may have ended the entrance does not count.
    clock.delayCall(shared_from_this(), [weak] {
        if (auto self = weak.lock()) self->listenToStage();
    }, 0);
    // The handle is kept so that a tap can cancel the timeout. Both delayed calls have this splash
    // as target, which is how dispose() finds them.
    _timeout = clock.delayCall(shared_from_this(), [weak] {
        if (auto self = weak.lock()) self->continueOnce();
    }, timeoutSeconds);
}

void ResultSplash::listenToStage() {
    // Does nothing once the splash has continued or already listens. Without a stage no listener
    // is added, and the timeout alone carries the splash on.
    if (_shown || _stageTouch.valid()) return;
    engine::Stage* stage = this->stage();
    if (!stage) return;
    std::weak_ptr<ResultSplash> weak = std::static_pointer_cast<ResultSplash>(shared_from_this());
    // The stage is remembered weakly, so the listener can be removed even after the splash has
    // left the display list.
    _touchStage = stage->shared_from_this();
    _stageTouch = stage->addEventListener(engine::DisplayEvent::TOUCH, [weak](engine::Event& e) {
        const auto self = weak.lock();
        if (self && static_cast<engine::TouchEvent&>(e).getTouch(self.get(), engine::TouchPhase::ENDED))
            self->continueOnce();
    });
}

// May be called repeatedly: the handle is cleared, so later calls find nothing to remove.
void ResultSplash::stopListening() {
    if (const auto stage = _touchStage.lock(); stage && _stageTouch.valid()) stage->removeEventListener(_stageTouch);
    _touchStage.reset();
    _stageTouch = {};
}

void ResultSplash::continueOnce() {
    if (_shown) return;
    // Set before anything else, so a tap and the timeout cannot both continue. After a tap 1 s
    // into a 3 s wait, the pending call is removed below.
    _shown = true;
    stopListening();
    // The picture goes on (fireworks, stars) while the friend offer is open.
    if (const auto timeout = std::exchange(_timeout, nullptr)) engine::Stage::juggler().remove(timeout);
    const auto& vo = GameSceneUtil::vo;
    const auto assist = vo ? vo->assistInfo : nullptr;
    if (assist && !assist->isFriend && !TutorialLogic::isInTutorial()) {
        std::weak_ptr<ResultSplash> weak = std::static_pointer_cast<ResultSplash>(shared_from_this());
        std::make_shared<PlayerInfoPanel>(assist, true, [weak] {
            // If the splash is gone by the time the offer closes, no result screen is opened.
            if (auto self = weak.lock()) self->finish();
        })->show();
        return;
    }
    finish();
}

void ResultSplash::finish() {
    // hide() may drop the last other reference, and openResult() still needs the object. It runs
    // on a disposed splash, so an override must not count on the stage or on pending calls.
    const auto keep = shared_from_this();
    hide();
    openResult();
}

void ResultSplash::hide() {
    stopListening();
    // hide() can also be called from outside, so it takes its own reference to survive leaving the
    // layer until dispose() is done.
    const auto keep = shared_from_this();
    UIMananger::remove(this);
    dispose();
}

void ResultSplash::dispose() {
    stopListening();
    engine::Stage::juggler().removeByTarget(this);
    engine::Sprite::dispose();
}

}  // namespace varnholt::detail
