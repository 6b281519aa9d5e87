/*
 * Dims the popup mask for a reward popup and undoes that once, and adds two ornaments to a popup.
 * RaisedMask keeps only a flag, because the mask alpha belongs to the shared PopupManager.
 */
#include "ui/bonus/detail/RewardPopupParts.h"

#include <numbers>

#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/PopupManager.h"

namespace varnholt::detail {

void RaisedMask::raise(double alpha) {
    PopupManager::getInstance().setMaskAlpha(alpha);
    _raised = true;
}

void RaisedMask::restore() {
    // Hiding a popup and its leaving the stage can both call this; the second call stops here and
    // cannot reset a dimming that another popup has set since.
    if (!_raised) return;
    _raised = false;
    PopupManager::getInstance().setMaskAlpha(PopupManager::DEFAULT_MASK_ALPHA);
}

std::shared_ptr<engine::DisplayObject> addSpinningGlow(engine::Sprite& popup, double x, double y) {
    auto light = TextureManager::createImage(TextureManager::ATLAS_MAIN_UI, "旋转特效");
    // With the pivot in the middle, setPos places the picture's centre and the rotation turns it
    // on the spot.
    light->centerPivot();
    light->setScale(1.3);
    light->setAlpha(0.3);
    light->setPos(x, y);
    light->setTouchable(false);
    popup.addChild(light);
    engine::TweenSpec spin;
    spin.properties = {{"rotation", 2 * std::numbers::pi}};
    spin.repeatCount = 0;
    engine::Stage::juggler().tween(light, 4, spin);
    return light;
}

void addTitleFlower(engine::Sprite& popup, double width) {
    auto flower = TextureManager::createImage(TextureManager::ATLAS_MAIN_UI, "titleFlower");
    flower->setPos((width - flower->width()) / 2, -flower->height() - 10);
    popup.addChildAt(flower, 0);
}

}  // namespace varnholt::detail
