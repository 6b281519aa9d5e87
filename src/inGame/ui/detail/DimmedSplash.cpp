#include "inGame/ui/detail/DimmedSplash.h"

#include "data/gameConst/GameConstData.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"

namespace varnholt::detail {

std::shared_ptr<engine::Quad> makeSplashDim() {
    auto dim = std::make_shared<engine::Quad>(GameConstData::STAGE_WIDTH, GameConstData::STAGE_HEIGHT, 0x000000);
    dim->setAlpha(0);
    dim->setTouchable(true);
    return dim;
}

void fadeDimThen(const std::shared_ptr<engine::Quad>& dim, std::function<void()> then) {
    engine::TweenSpec spec;
    spec.properties = {{"alpha", 0.8}};
    spec.onComplete = std::move(then);
    engine::Stage::juggler().tween(dim, 0.3, std::move(spec));
}

}  // namespace varnholt::detail
