#include "inGame/ui/GameLoseEffect.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "inGame/ui/GameResultPanel.h"
#include "inGame/ui/detail/DimmedSplash.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "utils/SceneLevelUtil.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr int kReasonWidth = 700;
}  // namespace

GameLoseEffect::GameLoseEffect(int loseReason) : _reason(loseReason), _dim(detail::makeSplashDim()) {
    setTouchable(true);
    addChild(_dim);
    auto picture = TM::createImage(TM::ATLAS_INGAME, "失败啦图案", true);
    picture->centerPivot();
    _container->addChild(picture);
    addChild(_container);
}

void GameLoseEffect::play() {
    std::weak_ptr<GameLoseEffect> weak = std::static_pointer_cast<GameLoseEffect>(shared_from_this());
    detail::fadeDimThen(_dim, [weak] {
        if (const auto self = weak.lock()) self->grow(0.8, [weak] {
            const auto me = weak.lock();
            if (!me) return;
            auto lab = std::make_shared<GameLab>(kReasonWidth, 32, SceneLevelUtil::getLoseReasonTxt(me->_reason),
                                                 TM::DEFAULT_FONT, 24, 0xFFFFFF);
            lab->setHAlign(engine::HAlign::CENTER);
            lab->setTouchable(false);
            lab->setPos(-kReasonWidth / 2.0, 100);
            me->_container->addChild(lab);
            me->_reasonLab = lab;
            me->arm(TIMEOUT_SECONDS);
        });
    });
}

void GameLoseEffect::openResult() { std::make_shared<GameResultPanel>(false)->show(); }

}  // namespace varnholt
