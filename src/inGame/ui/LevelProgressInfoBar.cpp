/*
 * Draws the share of battle time gone by as a bar and a flag, both placed by apply() from one
 * ratio between 0 and 1.
 */
#include "inGame/ui/LevelProgressInfoBar.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "managers/TextureManager.h"

namespace varnholt {

LevelProgressInfoBar::LevelProgressInfoBar() {
    auto bg = TextureManager::createImage(TextureManager::ATLAS_INGAME, "进攻进度条底图");
    addChild(bg);
    _bar = TextureManager::createImage(TextureManager::ATLAS_INGAME, "进攻进度条");
    _bar->setY((bg->height() - _bar->height()) / 2);
    addChild(_bar);
    _flag = TextureManager::createImage(TextureManager::ATLAS_INGAME, "progressFlag");
    _flag->setPivotX(_flag->width() / 2);
    _flag->setY((bg->height() - _flag->height()) / 2);
    addChild(_flag);
    apply(0);
}

void LevelProgressInfoBar::update(double timeMs, double maxTimeMs) {
    // A battle without a planned length counts as run out.
    const double ratio = maxTimeMs > 0 ? std::clamp(timeMs / maxTimeMs, 0.0, 1.0) : 1;
    apply(ratio);
}

void LevelProgressInfoBar::apply(double ratio) {
    // The ratio starts at -1, so the constructor's apply(0) gets past this test and sets the first
    // layout.
    if (ratio == _ratio) return;
    _ratio = ratio;
    _flag->setX(BAR_LEFT + FLAG_TRAVEL * (1 - ratio));
    _bar->setScaleX(ratio);
    // Must follow the scaling: the width read here is the scaled one, which keeps the right end at
    // 187.
    _bar->setX(BAR_RIGHT - _bar->width());
}

}  // namespace varnholt
