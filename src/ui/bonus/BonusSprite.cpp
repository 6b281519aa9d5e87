/*
 * Turns one BonusEntry into an icon with a label below it and decides whether the cell deserves a
 * glow. It only sets showEffect: MulityBonusPanel reads that flag and icon() after construction
 * and adds the clip itself.
 */
#include "ui/bonus/BonusSprite.h"

#include "data/gameConst/BonusConst.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/icon/Icons.h"

namespace varnholt {

namespace {
using TM = TextureManager;

// Wraps picture and frame in one sprite, so that icon() has a single object to measure. The frame
// is added second and lies over the picture, which is inset by 3.
std::shared_ptr<engine::DisplayObject> coin(const std::string& name) {
    auto box = std::make_shared<engine::Sprite>();
    auto image = TM::createImage(TM::ATLAS_ICONS, name);
    image->setPos(3, 3);
    box->addChild(image);
    box->addChild(TM::getIconFrame(0));
    return box;
}

// Gives an empty string for a missing row or name, which leaves "X5" as the label of five souls of
// an unknown hero.
template <class Row>
std::string nameOf(const Row& row) {
    return row && row->name() ? *row->name() : "";
}
}  // namespace

BonusSprite::BonusSprite(const BonusEntry& e) {
    // The bare count stays for the currencies and unknown types; equipment and heroes replace it
    // with the name alone.
    std::string text = std::to_string(e.num);
    switch (e.type) {
        case BonusConst::TYPE_GOLD: _icon = coin("金币70"); break;
        case BonusConst::TYPE_DIAMOND: _icon = coin("勾玉70"); break;
        case BonusConst::TYPE_TOWER_GAME_GOLD:
            _icon = coin("挑战币70");
            // Tower coins glow whatever their number, while gold and jade never do.
            showEffect = true;
            break;
        case BonusConst::TYPE_HERO_SOUL: {
            auto row = StaticData::getHero(e.id);
            _icon = std::make_shared<HeroIcon>(e.id, HeroIcon::SIZE_L, false, true);
            text = nameOf(row) + "X" + std::to_string(e.num);
            // Quality 4 and up glows, 3 does not; a missing row means no glow rather than a null
            // access.
            showEffect = row && row->quality() >= 4;
            break;
        }
        case BonusConst::TYPE_EQUIP: {
            auto row = StaticData::getItem(e.id);
            _icon = std::make_shared<ItemIcon>(e.id);
            text = nameOf(row);
            showEffect = row && row->quality() >= 4;
            break;
        }
        case BonusConst::TYPE_HERO: {
            auto row = StaticData::getHero(e.id);
            _icon = std::make_shared<HeroIcon>(e.id);
            text = nameOf(row);
            showEffect = row && row->quality() >= 4;
            break;
        }
        case BonusConst::TYPE_SHOP_ITEM: {
            auto row = StaticData::getShopItem(e.id);
            _icon = std::make_shared<ShopItemIcon>(e.id);
            text = nameOf(row) + "X" + std::to_string(e.num);
            showEffect = row && row->quality() >= 4;
            break;
        }
        default:
            // Not expected in reward lists: an empty plain frame with the count.
            _icon = TM::getIconFrame(0);
            break;
    }
    addChild(_icon);
    _lab = TM::createCommonLab(70, 50, 18, text);
    _lab->setPos(0, 76);
    addChild(_lab);
}

}  // namespace varnholt
