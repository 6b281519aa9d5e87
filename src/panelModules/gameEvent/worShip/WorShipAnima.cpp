/*
 * Builds its layers back to front (sky, stars, lantern sprite, portrait) and then keeps itself
 * going on the shared juggler. launchWave creates one batch of lanterns, tweens each to the point
 * lanternEnd computes, and books its own next run after the same number of seconds a flight takes.
 * dispose ends that chain, and both it and launchWave test _disposed first.
 */
#include "panelModules/gameEvent/worShip/WorShipAnima.h"

#include <cmath>
#include <numbers>

#include "engine/animation/Juggler.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "toolkit/utils/Random.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

namespace {

using TM = TextureManager;
constexpr int kBands = 5;

}  // namespace

WorShipAnima::WorShipAnima() {
    setTouchable(false);
    setClipRect(engine::Rectangle{0, 0, WW, HH});
    if (auto sky = Scale9ImageFactory::getWorShipAnimaBG(int(WW), int(HH))) addChild(sky);

    for (int i = 0; i < STARS; ++i) {
        auto star = TM::createMovieClip(TM::ATLAS_MAIN_UI, "worShipStar_view_", 24);
        if (!star) break;
        star->setLoop(true);
        // Random start frames keep the stars from blinking in step; a clip without frames has no
        // index to draw.
        if (star->numFrames() > 0) star->setCurrentFrame(Random::integer(star->numFrames()));
        // Subtracting the width keeps an unscaled star inside the right edge. With 50 stars and 5
        // bands, b is i / 10, so star 37 lands in band 3; a star count below kBands would divide
        // by zero.
        const double band = (WW - star->width()) / kBands;
        const int b = i / (STARS / kBands);
        star->setPos(Random::range(band * b, band * (b + 1)), Random::range(0, 200));
        const double scale = Random::range(0.4, 1, false);
        star->setScaleX(scale);
        star->setScaleY(scale);
        star->play();
        addChild(star);
        _stars.push_back(star);
        _mcs.push_back(star);
    }

    // Lanterns get a sprite of their own, added before the portrait, so later waves still pass
    // behind it.
    _lanterns = std::make_shared<engine::Sprite>();
    addChild(_lanterns);
    if (auto portrait = TM::createImage(TM::ATLAS_MAIN_UI, "诸葛亮像")) {
        portrait->setPos((WW - portrait->width()) / 2, 35);
        addChild(portrait);
    }
    launchWave();
}

WorShipAnima::~WorShipAnima() = default;

std::pair<double, double> WorShipAnima::lanternEnd(double x, double y, double tilt, double scale) {
    // y grows downward, so d is subtracted to rise. At scale 0.5 and tilt -π/6, d is 600 and the
    // end lies about 346 left of x and 600 above y.
    const double d = std::floor(1200 * scale);
    return {x + d * std::tan(tilt), y - d};
}

void WorShipAnima::launchWave() {
    if (_disposed) return;
    auto& clock = engine::Stage::juggler();
    // Movements that have ended are no longer on the clock.
    std::erase_if(_mcs, [&clock](const auto& running) { return !clock.contains(running.get()); });
    for (int i = 0; i < LANTERNS; ++i) {
        auto lantern = TM::createImage(TM::ATLAS_MAIN_UI, "孔明灯");
        if (!lantern) break;
        lantern->setPivotX(lantern->width() / 2);
        lantern->setPivotY(lantern->height() / 2);
        const double tilt = Random::range(-std::numbers::pi / 6, -std::numbers::pi / 18, false);
        const double scale = Random::range(0.4, 1, false);
        const double band = (WW - lantern->width()) / kBands;
        const int b = i / (LANTERNS / kBands);
        const double x = Random::range(band * b, band * (b + 1)) + 80;
        const double y = Random::range(400, 500);
        lantern->setRotation(tilt);
        lantern->setScaleX(scale);
        lantern->setScaleY(scale);
        lantern->setPos(x, y);
        _lanterns->addChild(lantern);
        const auto [endX, endY] = lanternEnd(x, y, tilt, scale);
        engine::TweenSpec spec;
        spec.properties = {{"x", endX}, {"y", endY}};
        const std::weak_ptr<engine::Image> gone = lantern;
        spec.onComplete = [gone] {
            if (auto l = gone.lock()) l->removeFromParent(true);
        };
        _mcs.push_back(clock.tween(lantern, WAVE_SECONDS, std::move(spec)));
    }
    // Bound to the scene: a scene dropped without dispose() launches no more.
    _mcs.push_back(clock.delayCall(_alive, [this] { launchWave(); }, WAVE_SECONDS));
}

void WorShipAnima::dispose() {
    if (_disposed) return;
    _disposed = true;
    _alive.reset();
    auto& clock = engine::Stage::juggler();
    // Taken off the clock before the base class disposes the scene, so no clip or tween goes on
    // driving a disposed object.
    for (const auto& running : _mcs) clock.remove(running.get());
    _mcs.clear();
    _stars.clear();
    _lanterns.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
