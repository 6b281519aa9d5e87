/*
 * Shows arena merit as a strip whose fill is resized to the fraction reached. setExp() splits the
 * total into level, merit into the level and merit needed, writes the label and passes the
 * fraction to setPercent(), which can also be called alone and then leaves the label as it was.
 */
#include "ui/components/bars/PvpExpBar.h"

#include <algorithm>
#include <string>

#include "data/staticData/StaticData.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/Rectangle.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

namespace {
// The corners of both strips are 4 px wide; the middle stretches.
const engine::Rectangle kGrid{4, 4, 2, 2};
}  // namespace

PvpExpBar::PvpExpBar(int width) : _width(width) {
    _bg = Scale9ImageFactory::createScale9Image(TextureManager::ATLAS_MAIN_UI, kGrid, "爵位经验底图1", 0, 0, width,
                                                HEIGHT);
    addChild(_bg);
    _fill = Scale9ImageFactory::createScale9Image(TextureManager::ATLAS_MAIN_UI, kGrid, "爵位经验底图2", 1, 1,
                                                  width - 2, HEIGHT - 2);
    addChild(_fill);
    _lab = std::make_shared<GameLab>(width, HEIGHT, "", TextureManager::DEFAULT_FONT, 16, 0xFFFFFF, true);
    addChild(_lab);
    setPercent(0);
}

void PvpExpBar::setExp(int exp) {
    const int level = StaticData::getPvpLvByTotalExp(exp);
    const int need = StaticData::getPvpLvUpNeededExp(level);
    const int cur = StaticData::getPvpExpIntoLv(level, exp);
    _lab->setText(std::to_string(cur) + "/" + std::to_string(std::max(need, 0)));
    // 30 of 120 gives 0.25; a need of 0 or less counts as full, which also avoids dividing by
    // zero.
    setPercent(need > 0 ? static_cast<double>(cur) / need : 1.0);
}

void PvpExpBar::setPercent(double p) {
    _percent = std::clamp(p, 0.0, 1.0);
    // The fill has 1 px of frame on either side, so a bar 140 px wide has 138 px to fill, and 0.25
    // makes it 34.5 px.
    const double w = (_width - 2) * _percent;
    _fill->setVisible(w >= 1);
    if (w >= 1) _fill->setWidth(w);
}

void PvpExpBar::dispose() {
    _bg.reset();
    _fill.reset();
    _lab.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
