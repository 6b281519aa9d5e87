/*
 * Static calls put one red frame on the top UI container and take it off again. updateByWallHp
 * picks between show and hide, and _isShown lets either be called repeatedly without stacking
 * bands or tweens. show fills the shared instance and tweens its alpha; hide stops the tween,
 * empties the instance and drops it.
 */
#include "inGame/ui/HPWarning.h"

#include "data/gameConst/GameConstData.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "toolkit/slComponent/UIMananger.h"

namespace varnholt {

namespace {

constexpr std::uint32_t RED = 0xFF0000;

// A band of red whose corners on the given side are opaque.
std::shared_ptr<engine::Quad> band(double x, double y, double w, double h, std::array<double, 4> alphas) {
    auto quad = std::make_shared<engine::Quad>(w, h, RED);
    for (int corner = 0; corner < 4; ++corner) quad->setVertexAlpha(corner, alphas[static_cast<std::size_t>(corner)]);
    quad->setPos(x, y);
    quad->setTouchable(false);
    return quad;
}

}  // namespace

HPWarning::HPWarning() { setTouchable(false); }

const std::shared_ptr<HPWarning>& HPWarning::instance() {
    if (!_instance) _instance = std::make_shared<HPWarning>();
    return _instance;
}

void HPWarning::show() {
    if (_isShown) return;
    _isShown = true;
    const auto& self = instance();
    const double w = GameConstData::STAGE_WIDTH, h = GameConstData::STAGE_HEIGHT, d = BAND_DEPTH;
    // Corners: top-left, top-right, bottom-left, bottom-right.
    self->addChild(band(0, 0, w, d, {1, 1, 0, 0}));
    // Moved up by the band's depth so that its opaque lower corners lie on the bottom edge: a
    // stage 640 px high puts it at 580.
    self->addChild(band(0, h - d, w, d, {0, 0, 1, 1}));
    self->addChild(band(0, 0, d, h, {1, 0, 1, 0}));
    self->addChild(band(w - d, 0, d, h, {0, 1, 0, 1}));
    UIMananger::getTopContainer()->addChild(self);
    self->setAlpha(0);
    engine::TweenSpec pulse;
    pulse.properties = {{"alpha", PULSE_ALPHA}};
    pulse.repeatCount = 0;
    pulse.reverse = true;
    engine::Stage::juggler().tween(self, PULSE_SECONDS, pulse);
}

void HPWarning::updateByWallHp(double ratio) {
    // Both bounds lie outside the range: 0.19 shows the frame, while 0.2 and a fallen wall at 0
    // hide it.
    if (ratio > 0 && ratio < 0.2)
        show();
    else
        hide();
}

void HPWarning::hide() {
    if (!_isShown) return;
    _isShown = false;
    // A reference to _instance itself, so the reset must stay the last step.
    const auto& self = instance();
    engine::Stage::juggler().removeTweens(self.get());
    self->removeFromParent();
    self->removeChildren(0, -1, true);
    // The next show makes it anew: nothing of a battle outlives its warning.
    _instance.reset();
}

}  // namespace varnholt
