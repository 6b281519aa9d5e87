/*
 * Lays a hidden filled star over an empty one and reveals it through a delayed call followed by a
 * tween, both of which dispose() has to cancel.
 */
#include "inGame/ui/WinEffectStar.h"

#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"

namespace varnholt {

WinEffectStar::WinEffectStar() {
    setTouchable(false);
    _empty = TextureManager::createImage(TextureManager::ATLAS_INGAME, "大星2");
    _empty->centerPivot();
    addChild(_empty);
    _filled = TextureManager::createImage(TextureManager::ATLAS_INGAME, "大星1");
    _filled->centerPivot();
    _filled->setVisible(false);
    addChild(_filled);
}

// True from the moment the delay ends, while the star is still shrinking.
bool WinEffectStar::lit() const { return _filled->visible(); }

void WinEffectStar::tween(double delayMs) {
    std::weak_ptr<engine::Image> weak = _filled;
    // The delay is given in milliseconds but the juggler counts seconds: 500 becomes 0.5. The
    // card-like target is this star, so the object must already be held by a shared_ptr.
    engine::Stage::juggler().delayCall(shared_from_this(), [weak] {
        const auto star = weak.lock();
        if (!star) return;
        star->setVisible(true);
        star->setScale(3);
        engine::TweenSpec spec;
        spec.properties = {{"scale", 1}};
        spec.transition = engine::Transitions::EASE_IN_BACK;
        engine::Stage::juggler().tween(star, 0.2, std::move(spec));
    }, delayMs / 1000.0);
}

void WinEffectStar::dispose() {
    // Two removals are needed because the targets differ: the delayed call belongs to this object,
    // the tween to the filled image.
    engine::Stage::juggler().removeByTarget(this);
    engine::Stage::juggler().removeTweens(_filled.get());
    engine::Sprite::dispose();
}

}  // namespace varnholt
