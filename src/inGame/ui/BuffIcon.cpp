/*
 * Layers icon, time overlay and border in that order, and maps the share of time left to a frame
 * of the overlay.
 */
#include "inGame/ui/BuffIcon.h"

#include <algorithm>

#include "data/staticData/StaticData.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "managers/TextureManager.h"
#include "ui/icon/Icons.h"

namespace varnholt {

BuffIcon::BuffIcon(int buffId) : _id(buffId) {
    addChild(std::make_shared<IconImage>(StaticData::getBuffIconPath(buffId), false, 32, 32));
    _overlay = TextureManager::createMovieClip(TextureManager::ATLAS_ICONS, "effect/buffCD_", 24, false, false);
    if (_overlay) {
        _overlay->stop();
        _overlay->setCurrentFrame(0);
        addChild(_overlay);
    }
    addChild(TextureManager::createImage(TextureManager::ATLAS_ICONS, "effect/buffIconFrame"));
}

void BuffIcon::setPercent(double p) {
    // _percent starts at 1, which matches the overlay's frame 0 set in the constructor, so a fresh
    // buff needs no work.
    if (p == _percent) return;
    _percent = p;
    if (!_overlay) return;
    const int frames = _overlay->numFrames();
    // With 10 frames, p = 0.25 gives frame 7. At p = 0 the product is 10, one past the end, and
    // the clamp brings it back to 9.
    const int frame = std::clamp(static_cast<int>((1 - p) * frames), 0, frames - 1);
    _overlay->setCurrentFrame(frame);
}

int BuffIcon::overlayFrame() const { return _overlay ? _overlay->currentFrame() : 0; }

}  // namespace varnholt
