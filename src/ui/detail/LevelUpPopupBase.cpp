/*
 * Runs the entrance and the closing of a level-up popup. The constructor builds the band, guide
 * and title plate; show() raises the dimming, hides the content and slides the guide in, and the
 * end of that slide reveals the content and lets taps close the popup. The dimming is lowered both
 * in hide() and on removal from the stage.
 */
#include "ui/detail/LevelUpPopupBase.h"

#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "toolkit/sound/GameSound.h"
#include "tutorial/TutorialLogic.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt::detail {

namespace {
using TM = TextureManager;
constexpr double kGuideFromX = -480, kGuideToX = -80, kGuideY = 60;
}  // namespace

bool LevelUpPopupBase::atTutorialStep() {
    return TutorialLogic::isInTutorial() && TutorialLogic::curServerStep == TUTORIAL_STEP;
}

LevelUpPopupBase::LevelUpPopupBase() : _content(std::make_shared<engine::Sprite>()) {
    _band = Scale9ImageFactory::getInGameAlphaBG(BAND_W, BAND_H);
    // Touches on the band stop there, so only the dimming closes the popup.
    _band->setTouchable(true);
    _content->addChild(_band);
    _guide = TM::createImage(TM::ATLAS_MAIN_UI, "貂蝉");
    _guide->setPos(kGuideToX, kGuideY);
    _guide->setVisible(!atTutorialStep());
    addChild(_guide);
    // Added after the guide, so the band covers the part of the figure that reaches under it.
    addChild(_content);
    auto plate = TM::createTitle("升级啦");
    plate->setPos((BAND_W - plate->width()) / 2, -plate->height() / 2);
    _content->addChild(plate);
    _plate = plate;
    // Covers a popup taken off the stage without hide(); after a normal hide() it is one more
    // restore().
    addEventListener(engine::DisplayEvent::REMOVED_FROM_STAGE, [this](engine::Event& e) {
        if (e.target() == this) _mask.restore();
    });
}

void LevelUpPopupBase::addLight() {
    addSpinningGlow(*this, _band->width() / 2, _band->height() / 2);
}

void LevelUpPopupBase::show() {
    _mask.raise(0.8);
    MaskClickHidePopup::show();
    _content->setVisible(false);
    _entering = true;
    _guide->setX(kGuideFromX);
    engine::TweenSpec slide;
    slide.properties = {{"x", kGuideToX}};
    // The weak pointer keeps the tween from holding the popup alive or touching it once it is
    // gone. shared_from_this() needs the popup to be owned by a shared_ptr.
    std::weak_ptr<LevelUpPopupBase> weak = std::static_pointer_cast<LevelUpPopupBase>(shared_from_this());
    slide.onComplete = [weak] {
        if (const auto self = weak.lock()) {
            self->_entering = false;
            self->_content->setVisible(true);
        }
    };
    // At the tutorial step the guide is invisible but still slides, because only the slide's end
    // clears _entering and shows the content.
    engine::Stage::juggler().tween(_guide, 0.3, std::move(slide));
    if (atTutorialStep()) TutorialLogic::showNextStep();
    GameSound::playFX("heroupgrade.wav");
}

void LevelUpPopupBase::onTouch(const engine::TouchEvent& event) {
    if (_entering || keepOnMaskTap()) return;
    MaskClickHidePopup::onTouch(event);
}

void LevelUpPopupBase::hide() {
    _mask.restore();
    MaskClickHidePopup::hide();
}

}  // namespace varnholt::detail
