/*
 * Puts the whole row together in the constructor; the icon comes first because its measured width
 * and height place the two labels.
 */
#include "panelModules/heroSelectedPanel/HeroSoulIconView.h"

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/icon/Icons.h"

namespace varnholt {

HeroSoulIconView::HeroSoulIconView(int heroId, int count, bool glow) : _heroId(heroId), _count(count) {
    _icon = std::make_shared<HeroIcon>(heroId, HeroIcon::SIZE_S, false, true);
    addChild(_icon);
    const double x = _icon->width() + 6;
    // A null hero or one without a name gives an empty name label, so the icon and the count still
    // appear.
    auto hero = StaticData::getHero(heroId);
    _nameLab = std::make_shared<GameLab>(140, 26, hero ? hero->name().value_or("") : std::string(), TextureManager::DEFAULT_FONT, 20,
                                         NAME_COLOR, glow, 0, 0xFFFFFF);
    _nameLab->setHAlign(engine::HAlign::LEFT);
    _nameLab->setPos(x, 0);
    addChild(_nameLab);
    _countLab = std::make_shared<GameLab>(140, 26, COUNT_PREFIX + std::to_string(count), TextureManager::DEFAULT_FONT,
                                          20, TextureManager::COLOR_RED, glow, 0, 0xFFFFFF);
    _countLab->setHAlign(engine::HAlign::LEFT);
    // Half the icon's height starts the count at the icon's middle, under the name.
    _countLab->setPos(x, _icon->height() / 2);
    addChild(_countLab);
}

}  // namespace varnholt
