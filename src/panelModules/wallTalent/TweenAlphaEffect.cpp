/*
 * Creates the named picture, scales and centres it, and passes it to the base class, which moves
 * it.
 */
#include "panelModules/wallTalent/TweenAlphaEffect.h"

#include "engine/display/Image.h"
#include "managers/TextureManager.h"

namespace varnholt {

TweenAlphaEffect::TweenAlphaEffect(const std::string& pictureName, double scale)
    : RiseAndFadeEffect(STEP_SECONDS, STEP_RISE) {
    _picture = TextureManager::createImage(TextureManager::ATLAS_MAIN_UI, pictureName);
    _picture->setScale(scale);
    // Follows the scaling, so the offset is half the scaled size.
    _picture->setPos(-_picture->width() / 2, -_picture->height() / 2);
    play(_picture);
}

}  // namespace varnholt
