/*
 * Fills in the hooks of GameManualItemView for items, reading the name from static data by id.
 */
#include "panelModules/gameManual/GameManualEquipItemView.h"

#include "data/info/ItemInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ItemSDS.h"
#include "ui/components/infoPopup/ItemInfoPopup.h"
#include "ui/icon/Icons.h"

namespace varnholt {

std::shared_ptr<engine::DisplayObject> GameManualEquipItemView::makeIcon(bool clickable) const {
    return std::make_shared<ItemIcon>(_id, clickable);
}

std::string GameManualEquipItemView::name() const {
    const auto row = StaticData::getItem(_id);
    // An id without a row and a row without a name both give an empty label.
    return row ? row->name().value_or("") : "";
}

void GameManualEquipItemView::onTap() {
    if (_id == 0) return;
    std::make_shared<ItemInfoPopup>(std::make_shared<ItemInfo>(_id, 0, 0))->show();
}

}  // namespace varnholt
