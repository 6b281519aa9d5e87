/*
 * Shows one stack of a consumable. The count listener is attached in the constructor, before any
 * label exists, so the handler and setInfo() touch the name label only once buildContent() has
 * made it; a count changed earlier is picked up then through nameText().
 */
#include "panelModules/itemList/ItemListPanelShopItemView.h"

#include "data/info/ShopItemInfo.h"
#include "data/info/event/ShopItemEvent.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/components/infoPopup/detail/InfoPopupParts.h"
#include "ui/icon/Icons.h"

namespace varnholt {

ItemListPanelShopItemView::ItemListPanelShopItemView(std::shared_ptr<ShopItemInfo> info) : _info(std::move(info)) {
    watch();
}

// After dispose() the stack reference is gone and nothing is left to do here; a row destroyed
// without dispose() still drops its listener.
ItemListPanelShopItemView::~ItemListPanelShopItemView() {
    if (_info) _info->removeEventListener(_countL);
}

void ItemListPanelShopItemView::watch() {
    if (!_info) return;
    _countL = _info->addEventListener(ShopItemEvent::COUNT_CHANGE, [this](engine::Event&) {
        if (_nameLab) _nameLab->setText(nameText());
    });
}

void ItemListPanelShopItemView::setInfo(std::shared_ptr<ShopItemInfo> info) {
    // The handle belongs to the old stack, so it is removed before the stack is swapped and
    // watch() overwrites the handle.
    if (_info) _info->removeEventListener(_countL);
    _info = std::move(info);
    watch();
    if (_nameLab) _nameLab->setText(nameText());
}

std::string ItemListPanelShopItemView::nameText() const {
    if (!_info) return "";
    const auto row = _info->sds();
    std::string text = row && row->name() ? *row->name() : "";
    // A count of 3 appends "x3"; 1 or less leaves the bare name.
    if (_info->count() > 1) text += "x" + std::to_string(_info->count());
    return text;
}

void ItemListPanelShopItemView::buildContent() {
    if (!_info) return;
    auto icon = std::make_shared<ShopItemIcon>(_info->id());
    icon->setTouchable(false);  // a tap reaches the background
    icon->setPos(6, (H - icon->height()) / 2);
    addChild(icon);
    _nameLab = detail::infoLab(W - 108, 28, nameText(), 22, TextureManager::COLOR_BROWN);
    _nameLab->setPos(98, 12);
    addChild(_nameLab);
    const auto row = _info->sds();
    _descLab = detail::infoLab(W - 108, 44, row && row->desc() ? *row->desc() : "", 16, TextureManager::COLOR_BROWN2);
    _descLab->setPos(98, 44);
    addChild(_descLab);
}

void ItemListPanelShopItemView::dispose() {
    if (disposed()) return;
    if (_info) _info->removeEventListener(_countL);
    _info.reset();
    ItemListRow::dispose();
}

}  // namespace varnholt
