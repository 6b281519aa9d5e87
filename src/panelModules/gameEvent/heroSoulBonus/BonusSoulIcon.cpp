/*
 * Draws a hero's soul icon with an optional new-hero badge, and adds the name line below it when
 * showName is called.
 */
#include "panelModules/gameEvent/heroSoulBonus/BonusSoulIcon.h"

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/icon/Icons.h"

namespace varnholt {

namespace {
using TM = TextureManager;
}

BonusSoulIcon::BonusSoulIcon(int heroId, bool isNew) : _id(heroId) {
    setTouchable(false);
    auto icon = std::make_shared<HeroIcon>(heroId, HeroIcon::SIZE_L, false, true);
    _iconW = icon->width();
    _iconH = icon->height();
    addChild(icon);
    if (isNew) {
        _newBadge = TM::createImage(TM::ATLAS_ICONS, "hero/新武将提示");
        if (_newBadge) {
            _newBadge->setPos(-5, -5);
            addChild(_newBadge);
        }
    }
}

BonusSoulIcon::~BonusSoulIcon() = default;

// Does nothing on a second call, so the name is not added twice. A hero missing from the tables
// gets just the ending 武魂.
void BonusSoulIcon::showName() {
    if (_nameLab) return;
    const auto hero = StaticData::getHero(_id);
    _nameLab = std::make_shared<GameLab>(140, 24, (hero ? hero->name().value_or("") : "") + "武魂", TM::DEFAULT_FONT,
                                         18, TM::COLOR_BROWN);
    _nameLab->setBold(true);
    // Centres the 140 wide label under the icon: with an icon 70 wide x is -35, so the name sticks
    // out on both sides.
    _nameLab->setPos((_iconW - 140) / 2, _iconH + 5);
    addChild(_nameLab);
}

void BonusSoulIcon::dispose() {
    _newBadge.reset();
    _nameLab.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
