/*
 * Turns a fraction of HP into the width of a fill strip inside a frame, and ignores touches.
 */
#include "panelModules/raid/RaidBossHPBar.h"

#include "engine/controls/Scale3Image.h"
#include "inGame/view/role/HpBar.h"
#include "managers/TextureManager.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

RaidBossHPBar::RaidBossHPBar() {
    setTouchable(false);
    _frame = Scale9ImageFactory::createScale3Image(TextureManager::ATLAS_MAIN_UI, "血条框16",
                                                   engine::Scale3Direction::HORIZONTAL, 15, 2, 0, 0, 160, 16);
    _bar = Scale9ImageFactory::createScale3Image(TextureManager::ATLAS_MAIN_UI, "血条14",
                                                 engine::Scale3Direction::HORIZONTAL, 14, 2, 1, 1,
                                                 static_cast<int>(FILL_WIDTH), static_cast<int>(FILL_HEIGHT));
    addChild(_frame);
    addChild(_bar);
}

void RaidBossHPBar::setPercent(double ratio) {
    if (!_bar) return;
    const double w = barFillWidth(FILL_WIDTH, ratio);
    // Visibility is set on every call, so a fill hidden at 0 returns when the ratio rises. A ratio
    // of 0.5 gives 79 px, while 0.002 gives about 0.3 px and hides the fill.
    _bar->setVisible(w > 0);
    if (w > 0) _bar->setSize(w, FILL_HEIGHT);
}

// A hidden fill keeps its last size, so visibility has to be checked before the width.
double RaidBossHPBar::fillWidth() const { return _bar && _bar->visible() ? _bar->width() : 0; }

void RaidBossHPBar::dispose() {
    _bar = nullptr;
    _frame = nullptr;
    engine::Sprite::dispose();
}

}  // namespace varnholt
