/*
 * Puts the defeat picture on the container at construction and leaves the reason's text and the
 * result panel to the overrides addLine() and openResult().
 */
#include "inGame/ui/GameLoseEffect.h"

#include "engine/display/Image.h"
#include "inGame/ui/GameResultPanel.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "utils/SceneLevelUtil.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr int kReasonWidth = 700;
}  // namespace

// The reason is only kept here; addLine() turns it into text later.
GameLoseEffect::GameLoseEffect(int loseReason) : _reason(loseReason) {
    auto picture = TM::createImage(TM::ATLAS_INGAME, "失败啦图案", true);
    picture->centerPivot();
    _container->addChild(picture);
    addChild(_container);
}

void GameLoseEffect::addLine() {
    _reasonLab = std::make_shared<GameLab>(kReasonWidth, 32, SceneLevelUtil::getLoseReasonTxt(_reason), TM::DEFAULT_FONT,
                                           24, 0xFFFFFF);
    _reasonLab->setHAlign(engine::HAlign::CENTER);
    _reasonLab->setTouchable(false);
    // Starting 350 px left of the origin centres the 700 px box on the picture.
    _reasonLab->setPos(-kReasonWidth / 2.0, 100);
    _container->addChild(_reasonLab);
}

void GameLoseEffect::openResult() { std::make_shared<GameResultPanel>(false)->show(); }

}  // namespace varnholt
