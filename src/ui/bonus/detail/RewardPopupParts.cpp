#include "ui/bonus/detail/RewardPopupParts.h"

#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/PopupManager.h"

namespace varnholt::detail {

void RaisedMask::raise(double alpha) {
    PopupManager::getInstance().setMaskAlpha(alpha);
    _raised = true;
}

void RaisedMask::restore() {
    if (!_raised) return;
    _raised = false;
    PopupManager::getInstance().setMaskAlpha(PopupManager::DEFAULT_MASK_ALPHA);
}

void addTitleFlower(engine::Sprite& popup, double width) {
    auto flower = TextureManager::createImage(TextureManager::ATLAS_MAIN_UI, "titleFlower");
    flower->setPos((width - flower->width()) / 2, -flower->height() - 10);
    popup.addChildAt(flower, 0);
}

}  // namespace varnholt::detail
