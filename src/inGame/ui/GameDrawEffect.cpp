#include "inGame/ui/GameDrawEffect.h"

#include "data/gameConst/LevelConst.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "inGame/ui/GameResultPanel.h"
#include "inGame/ui/detail/DimmedSplash.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr double kStripWidth = 526;
}  // namespace

GameDrawEffect::GameDrawEffect() : _dim(detail::makeSplashDim()) {
    setTouchable(true);
    addChild(_dim);
    auto ribbon = TM::createImage(TM::ATLAS_INGAME, "彩带", true);
    ribbon->centerPivot();
    _container->addChild(ribbon);
    auto word = TM::createImage(TM::ATLAS_INGAME, "平局", true);
    word->centerPivot();
    _container->addChild(word);
    addChild(_container);
}

void GameDrawEffect::play() {
    std::weak_ptr<GameDrawEffect> weak = std::static_pointer_cast<GameDrawEffect>(shared_from_this());
    detail::fadeDimThen(_dim, [weak] {
        if (const auto self = weak.lock()) self->grow(0.8, [weak] {
            const auto me = weak.lock();
            if (!me) return;
            auto strip = std::make_shared<engine::Sprite>();
            strip->setTouchable(false);
            double y = 0;
            for (int h : {3, 30, 3}) {
                auto band = Scale9ImageFactory::getDrawBG(h);
                band->setWidth(kStripWidth);
                band->setY(y);
                strip->addChild(band);
                y += h + 2;
            }
            auto lab = std::make_shared<GameLab>(static_cast<int>(kStripWidth), static_cast<int>(y), TEXT,
                                                 TM::DEFAULT_FONT, 22, 0xFFFFFF, true, 0, 0x000000);
            lab->setHAlign(engine::HAlign::CENTER);
            lab->setVAlign(engine::VAlign::CENTER);
            strip->addChild(lab);
            strip->setPos(-kStripWidth / 2, 100);
            me->_container->addChild(strip);
            me->_strip = strip;
            me->arm(TIMEOUT_SECONDS);
        });
    });
}

void GameDrawEffect::openResult() {
    std::make_shared<GameResultPanel>(false, false, LevelConst::LOSE_REASON_DRAW)->show();
}

}  // namespace varnholt
