/*
 * Chains the entrance of a splash through completion callbacks: the quad fades in, grow() enlarges
 * the container, then the line is added and arm() starts the wait.
 */
#include "inGame/ui/detail/DimmedSplash.h"

#include "data/gameConst/GameConstData.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"

namespace varnholt::detail {

DimmedSplash::DimmedSplash()
    : _dim(std::make_shared<engine::Quad>(GameConstData::STAGE_WIDTH, GameConstData::STAGE_HEIGHT, 0x000000)) {
    setTouchable(true);
    _dim->setAlpha(0);
    _dim->setTouchable(true);
    // Neither this constructor nor the base's adds _container; a subclass that adds it afterwards
    // gets it above the quad.
    addChild(_dim);
}

void DimmedSplash::play() {
    // Both callbacks hold the splash weakly, so a splash released midway ends the chain. Run
    // through, it is armed after 0.3 + 0.8 = 1.1 s and times out at about 4.1 s.
    std::weak_ptr<DimmedSplash> weak = std::static_pointer_cast<DimmedSplash>(shared_from_this());
    engine::TweenSpec spec;
    spec.properties = {{"alpha", 0.8}};
    spec.onComplete = [weak] {
        if (const auto self = weak.lock()) self->grow(0.8, [weak] {
            if (const auto me = weak.lock()) {
                me->addLine();
                me->arm(TIMEOUT_SECONDS);
            }
        });
    };
    engine::Stage::juggler().tween(_dim, 0.3, std::move(spec));
}

}  // namespace varnholt::detail
