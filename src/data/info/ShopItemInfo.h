#pragma once
// A stack of one consumable (shop item) the player owns. The row is looked up
// again on every read, so a table reloaded by a data update shows at once.
#include <memory>

#include "engine/core/EventDispatcher.h"

namespace varnholt {

class ShopItemSDS;

class ShopItemInfo : public engine::EventDispatcher {
public:
    explicit ShopItemInfo(int id, int count = 1) : _id(id), _count(count) {}

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] int count() const { return _count; }
    // Fires COUNT_CHANGE on a change.
    void setCount(int count);
    [[nodiscard]] std::shared_ptr<const ShopItemSDS> sds() const;

private:
    int _id;
    int _count;
};

}  // namespace varnholt
