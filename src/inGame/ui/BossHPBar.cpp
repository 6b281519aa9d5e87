/*
 * Stacks the layer pictures in one place and turns an HP value into a fill per layer, shown as
 * horizontal scale. The constructor subscribes to the boss, whose events lead to update(); until
 * the first one arrives the bar shows full. The boss is held weakly, so the bar does not prolong
 * its life.
 */
#include "inGame/ui/BossHPBar.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "inGame/model/role/RoleEvent.h"
#include "inGame/model/role/monsters/Boss.h"
#include "managers/TextureManager.h"

namespace varnholt {

namespace {

constexpr double BAR_SCALE_Y = 0.7;

}  // namespace

BossHPBar::BossHPBar(const std::shared_ptr<Boss>& boss) : _boss(boss) {
    auto image = [](const char* name) { return TextureManager::createImage(TextureManager::ATLAS_INGAME, name); };
    addChild(image("BOSS血条外框"));
    auto trough = image("血条底色");
    trough->setPos(4, 4);
    addChild(trough);
    // Bottom to top: the fifth layer first.
    const char* names[LAYERS] = {"血条第五层", "血条第四层", "血条第三层", "血条第二层", "血条第一层"};
    for (int i = 0; i < LAYERS; ++i) {
        auto layer = image(names[i]);
        layer->setPos(4, 4);
        addChild(layer);
        _layers[static_cast<std::size_t>(i)] = layer;
    }
    setScaleY(BAR_SCALE_Y);
    // Without a boss the bar is a still picture with full layers, unless update() is called
    // directly.
    if (!boss) return;
    // The handler captures a bare this, so the subscription has to end before the bar does; the
    // destructor and dispose() both see to that.
    _hpHandle = boss->eventDispather.addEventListener(RoleEvent::HP_CHANGE, [this](engine::Event&) {
        if (const auto b = _boss.lock()) update(static_cast<int>(b->curHP()), static_cast<int>(b->maxHP()));
    });
}

BossHPBar::~BossHPBar() { stopListening(); }

void BossHPBar::update(int hp, int maxHP) {
    // Whole fifths, as the boss reacts to them; below 5 HP a whole fifth would
    // be 0, so the real fifth stands in.
    const double segment = maxHP >= LAYERS ? static_cast<double>(maxHP / LAYERS)
                           : maxHP > 0     ? maxHP / static_cast<double>(LAYERS)
                                           : 0;
    // For 450 of 1003 HP a segment is 200 and full is 2: layers 0 and 1 are filled, layer 2 shows
    // 50 / 200 = 0.25, and 3 and 4 are hidden. At 1003 HP full is 5, so the 3 HP left over by the
    // division show nowhere.
    const int full = segment > 0 ? static_cast<int>(hp / segment) : -1;
    for (int i = 0; i < LAYERS; ++i) {
        double fill = 0;
        if (segment > 0) {
            // The clamp turns negative HP into an empty layer.
            if (i < full) fill = 1;
            else if (i == full) fill = std::clamp((hp - segment * full) / segment, 0.0, 1.0);
        }
        _fill[static_cast<std::size_t>(i)] = fill;
        auto& layer = _layers[static_cast<std::size_t>(i)];
        layer->setScaleX(fill);
        layer->setVisible(fill > 0);
    }
}

void BossHPBar::stopListening() {
    // A boss already destroyed took its dispatcher along. Resetting _boss makes a second call, as
    // from the destructor after dispose(), do nothing.
    if (const auto boss = _boss.lock()) boss->eventDispather.removeEventListener(_hpHandle);
    _hpHandle = {};
    _boss.reset();
}

void BossHPBar::dispose() {
    stopListening();
    engine::Sprite::dispose();
}

}  // namespace varnholt
