/*
 * Draws a small bar from two images and turns an HP ratio into the width of the upper one. Either
 * image may be missing; the bar then works without it.
 */
#include "inGame/view/role/HpBar.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/asset/InGameObjPool.h"

namespace varnholt {

namespace {

std::shared_ptr<engine::Image> barImage(const std::string& name, bool fromObjectAtlas) {
    if (fromObjectAtlas) return InGameObjPool::createImage(name);
    auto texture = TextureManager::getTexture(TextureManager::ATLAS_INGAME, name);
    if (!texture) return nullptr;
    auto image = std::make_shared<engine::Image>(std::move(texture));
    image->setTouchable(false);
    return image;
}

}  // namespace

double barFillWidth(double fullWidth, double ratio) {
    // Tested before the clamp, because std::clamp would let a NaN through; infinity also counts as
    // empty, not full.
    if (!std::isfinite(ratio)) ratio = 0;
    const double w = fullWidth * std::clamp(ratio, 0.0, 1.0);
    if (w < 0.5) return 0;
    // At a full width of 55, a ratio of 0.02 gives 1.1 and is drawn as 2, while 0.005 gives 0.275
    // and is dropped above.
    return w > 0.5 && w < 2 ? 2 : w;
}

HpBar::HpBar(bool monsterBar, bool fromObjectAtlas) {
    setTouchable(false);
    _bg = barImage("monsterHpBarBG", fromObjectAtlas);
    _fill = barImage(monsterBar ? "monsterHpBar" : "heroHpBar", fromObjectAtlas);
    if (_bg) addChild(_bg);
    if (_fill) {
        _fill->setX(1);
        _fill->setY(1);
        addChild(_fill);
    }
    setPercent(1);
}

void HpBar::setPercent(double ratio) {
    if (!_fill) return;
    const double w = barFillWidth(FILL_WIDTH, ratio);
    _fill->setVisible(w > 0);
    // A hidden fill keeps its last width, which is why fillWidth tests visibility first.
    if (w > 0) _fill->setWidth(w);
}

double HpBar::fillWidth() const { return _fill && _fill->visible() ? _fill->width() : 0; }

}  // namespace varnholt
