/*
 * Lays out the equipment header from the icon's height and then keeps only the level badge up to
 * date. Name, stars, kind and wearer are read once, in the constructor. The listener sits on the
 * piece, which can outlive the header, so the destructor and dispose both take it off.
 */
#include "ui/components/infoPopup/ItemInfoContainer.h"

#include "data/gameConst/HeroConst.h"
#include "data/gameConst/ItemConst.h"
#include "data/info/ItemInfo.h"
#include "data/info/event/ItemEvent.h"
#include "data/staticData/sds/ItemSDS.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/components/infoPopup/detail/InfoPopupParts.h"
#include "ui/icon/Icons.h"

namespace varnholt {

ItemInfoContainer::ItemInfoContainer(std::shared_ptr<ItemInfo> info, int width) : _info(std::move(info)) {
    const auto& row = _info->sds();
    _icon = std::make_shared<ItemIcon>(row ? row->id() : 0, false, _info->improveLevel());
    addChild(_icon);
    const double iconH = iconSize();

    // The icon's height also serves as its width here. Texts are centred on the quarter lines:
    // with an icon 100 high the name's middle is at y 25 and the kind line's at 75.
    const double left = iconH + 14;
    _nameLab = detail::fitLab(row && row->name() ? *row->name() : "", 26, 0xFFFFFF);
    _nameLab->setPos(left, iconH / 4.0 - _nameLab->height() / 2);
    addChild(_nameLab);

    auto stars = detail::starsView(row ? row->quality() : 0);
    stars->setPos(_nameLab->x() + _nameLab->width() + 10, iconH / 4.0 - stars->height() / 2);
    addChild(stars);

    _typeLab = detail::fitLab(kindLine(*_info), 22, 0x4B2008);
    _typeLab->setPos(left, iconH * 3 / 4.0 - _typeLab->height() / 2);
    addChild(_typeLab);

    _equipInfoLab = detail::infoLab(220, 30, detail::wearerText(*_info), 24, TextureManager::COLOR_BROWN);
    _equipInfoLab->setHAlign(engine::HAlign::RIGHT);
    // The label is 220 × 30, so these offsets end it at the header's right edge and centre it on
    // the name's line.
    _equipInfoLab->setPos(width - 220, iconH / 4.0 - 15);
    addChild(_equipInfoLab);

    _levelL = _info->addEventListener(ItemEvent::IMPROVE_LEVEL_CHANGE, [this](engine::Event&) {
        if (_icon) _icon->updateImproveLevelLab(_info->improveLevel());
    });
}

double ItemInfoContainer::iconSize() const { return _icon ? _icon->height() : 0; }

ItemInfoContainer::~ItemInfoContainer() {
    // After dispose _info is null and the listener is already gone.
    if (_info) _info->removeEventListener(_levelL);
}

std::string ItemInfoContainer::kindLine(const ItemInfo& info) {
    const auto& row = info.sds();
    if (!row) return "";
    std::string prefix;
    // Armour and accessories get no prefix, and a weapon of another hero type shows its kind name
    // alone.
    if (row->type() == ItemConst::TYPE_WEAPON) {
        switch (row->heroType()) {
            case HeroConst::TYPE_WARRIOR: prefix = "战士"; break;
            case HeroConst::TYPE_MAGE: prefix = "谋士"; break;
            case HeroConst::TYPE_ARCHER: prefix = "弓手"; break;
            default: break;
        }
    }
    return prefix + ItemConst::getTypeName(row->type());
}

void ItemInfoContainer::dispose() {
    if (_info) _info->removeEventListener(_levelL);
    _info.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
