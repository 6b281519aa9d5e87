/*
 * Builds the ribbon and the word in the constructor, both centred on the container's origin, and
 * leaves the text strip and the way to the result panel to the two overrides addLine() and
 * openResult().
 */
#include "inGame/ui/GameDrawEffect.h"

#include "data/gameConst/LevelConst.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/Image.h"
#include "inGame/ui/GameResultPanel.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr double kStripWidth = 526;
}  // namespace

GameDrawEffect::GameDrawEffect() {
    auto ribbon = TM::createImage(TM::ATLAS_INGAME, "彩带", true);
    ribbon->centerPivot();
    _container->addChild(ribbon);
    auto word = TM::createImage(TM::ATLAS_INGAME, "平局", true);
    word->centerPivot();
    _container->addChild(word);
    addChild(_container);
}

void GameDrawEffect::addLine() {
    // Three bands of heights 3, 30 and 3, 2 px apart, the text on them.
    _strip = std::make_shared<engine::Sprite>();
    _strip->setTouchable(false);
    double y = 0;
    for (int h : {3, 30, 3}) {
        auto band = Scale9ImageFactory::getDrawBG(h);
        band->setWidth(kStripWidth);
        band->setY(y);
        _strip->addChild(band);
        // The bands start at 0, 5 and 37 and y ends at 42, so the text box is 42 high while the
        // last band stops at 40.
        y += h + 2;
    }
    auto lab = std::make_shared<GameLab>(static_cast<int>(kStripWidth), static_cast<int>(y), TEXT, TM::DEFAULT_FONT, 22,
                                         0xFFFFFF, true, 0, 0x000000);
    lab->setHAlign(engine::HAlign::CENTER);
    lab->setVAlign(engine::VAlign::CENTER);
    _strip->addChild(lab);
    _strip->setPos(-kStripWidth / 2, 100);
    _container->addChild(_strip);
}

void GameDrawEffect::openResult() {
    // The draw reason makes the panel's arenaResult() return 1 instead of 0; in looks it stays a
    // defeat.
    std::make_shared<GameResultPanel>(false, false, LevelConst::LOSE_REASON_DRAW)->show();
}

}  // namespace varnholt
