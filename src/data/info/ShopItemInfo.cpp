/*
 * Stores a stack's new count before announcing it, so listeners already read the new value;
 * setting the same count stays silent.
 */
#include "data/info/ShopItemInfo.h"

#include "data/info/event/ShopItemEvent.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ShopItemSDS.h"

namespace varnholt {

void ShopItemInfo::setCount(int count) {
    if (count == _count) return;
    _count = count;
    dispatchEvent(ShopItemEvent(ShopItemEvent::COUNT_CHANGE));
}

std::shared_ptr<const ShopItemSDS> ShopItemInfo::sds() const { return StaticData::getShopItem(_id); }

}  // namespace varnholt
