/*
 * Builds lists of item shop offers and keeps the current one up to date as purchases are made. The
 * list and the dispatcher are shared by the whole program; a purchase changes the list first and
 * then tells the listeners.
 */
#include "panelModules/shop/ItemShopData.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "data/info/detail/RecordFields.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ShopItemSDS.h"

namespace varnholt {

std::vector<ItemShopEntry> ItemShopData::fromJson(const nlohmann::json& data) {
    std::vector<ItemShopEntry> list;
    if (!data.is_array()) return list;
    // An offer of a stack the tables do not hold has no name, price or
    // picture to show: it is left out.
    int unknown = 0;
    for (const auto& o : data) {
        ItemShopEntry e;
        e.itemId = detail::recordInt(o, "itemId");
        if (!StaticData::hasRow("shopItem", e.itemId)) {
            ++unknown;
            continue;
        }
        e.buyLimit = detail::recordInt(o, "buyLimit");
        e.buyNum = detail::recordInt(o, "buyNum");
        e.timeLimit = detail::recordInt(o, "timeLimit");
        e.endLeft = detail::recordInt(o, "endLeft");
        list.push_back(e);
    }
    detail::traceLeftOut("[item shop]", unknown, "offers", "shopItem");
    return list;
}

std::vector<ItemShopEntry> ItemShopData::localList() {
    std::vector<ItemShopEntry> list;
    // The limit of 0 counts as unlimited in addBuyNum, so these offers are not removed by
    // purchases.
    for (const auto& row : StaticData::getAllShopItem())
        if (row) list.push_back(ItemShopEntry{row->id(), 0, 0, 0, 0});
    return list;
}

// The pointer leads into the vector, so erasing or adding entries can invalidate it.
ItemShopEntry* ItemShopData::find(int itemId) {
    if (!arr) return nullptr;
    auto it = std::find_if(arr->begin(), arr->end(), [itemId](const ItemShopEntry& e) { return e.itemId == itemId; });
    return it == arr->end() ? nullptr : &*it;
}

bool ItemShopData::removeFirst(int itemId) {
    if (!arr) return false;
    auto it = std::find_if(arr->begin(), arr->end(), [itemId](const ItemShopEntry& e) { return e.itemId == itemId; });
    if (it == arr->end()) return false;
    arr->erase(it);
    return true;
}

void ItemShopData::addBuyNum(int itemId, int count) {
    auto* entry = find(itemId);
    if (!entry) return;
    entry->buyNum = detail::addClamped(entry->buyNum, count);
    // With a limit of 5 and 3 bought, 2 more leave 0 and the offer is removed. The entry pointer
    // must not be used after that.
    if (entry->buyLimit != 0 && std::int64_t{entry->buyLimit} - entry->buyNum <= 0) removeFirst(itemId);
    // Sent after the removal, so listeners already see the new list; an unknown item sends
    // nothing.
    ItemShopDataEvent event(ItemShopDataEvent::COUNT_CHANGE);
    dispather.dispatchEvent(event);
}

void ItemShopData::reset() {
    arr.reset();
    // Drops every listener too, so whoever wants later changes must register again.
    dispather.removeEventListeners();
}

}  // namespace varnholt
