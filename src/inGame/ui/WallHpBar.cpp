/*
 * Stacks background, fill, marks and icon once, then setPercent() alone changes the bar, by
 * scaling the fill and swapping its texture.
 */
#include "inGame/ui/WallHpBar.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "managers/TextureManager.h"

namespace varnholt {

namespace {

const char* const GREEN = "血条绿色";
const char* const YELLOW = "血条黄色";
const char* const RED = "血条红色";

}  // namespace

WallHpBar::WallHpBar() : _fillName(GREEN) {
    auto image = [](const std::string& name) { return TextureManager::createImage(TextureManager::ATLAS_INGAME, name); };
    addChild(image("hpBarBg"));
    _fill = image(GREEN);
    _fill->setPos(FILL_X, FILL_Y);
    addChild(_fill);
    // The full width is read while the fill is unscaled. For a width of 100, the mark at 0.8 is
    // centred on x = 4 + 80 = 84.
    const double fullWidth = _fill->width();
    for (double at : {0.3, 0.8}) {
        auto mark = image("血条分割线");
        mark->setPos(FILL_X + fullWidth * at - mark->width() / 2, FILL_Y + (_fill->height() - mark->height()) / 2);
        addChild(mark);
    }
    auto icon = image("hpBarIcon");
    icon->setPos(-icon->width() / 2, -icon->height() * 0.4);
    addChild(icon);
}

void WallHpBar::setPercent(double p) {
    // Ratios outside 0 to 1 are cut off, so the fill can neither turn negative nor outgrow its
    // background. A ratio of 0.5 gives yellow at half width.
    p = std::clamp(p, 0.0, 1.0);
    const char* name = p > 0.8 ? GREEN : p > 0.2 ? YELLOW : RED;
    // The texture is looked up only when the colour changes, not at each loss of HP.
    if (_fillName != name) {
        _fillName = name;
        _fill->setTexture(TextureManager::getTexture(TextureManager::ATLAS_INGAME, name));
    }
    _fill->setScaleX(p);
}

}  // namespace varnholt
