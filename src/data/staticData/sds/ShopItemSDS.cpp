/*
 * Lists the columns of a shop item row in one shared field table and derives the icon name from
 * the stored file name.
 */
#include "data/staticData/sds/ShopItemSDS.h"

#include "data/staticData/sds/detail/ReadRules.h"

namespace varnholt {

const SdsFieldTable& ShopItemSDS::fields() const {
    // Built once, on the first call, and then reused for later rows.
    static const SdsFieldTable table(
        "ShopItemSDS",
        {
          SDS_FIELD(ShopItemSDS, name), SDS_FIELD(ShopItemSDS, desc), SDS_FIELD(ShopItemSDS, type),
          SDS_FIELD(ShopItemSDS, dropGroup), SDS_FIELD(ShopItemSDS, shopId), SDS_FIELD(ShopItemSDS, shopPriority),
          SDS_FIELD(ShopItemSDS, gold), SDS_FIELD(ShopItemSDS, diamond), SDS_FIELD(ShopItemSDS, icon),
          SDS_FIELD(ShopItemSDS, apRestore), SDS_FIELD(ShopItemSDS, canUse), SDS_FIELD(ShopItemSDS, exp),
          SDS_FIELD(ShopItemSDS, quality), SDS_FIELD(ShopItemSDS, endTime), SDS_FIELD(ShopItemSDS, buyLimit),
          SDS_FIELD(ShopItemSDS, timeLimit), SDS_FIELD(ShopItemSDS, beginTime), SDS_FIELD(ShopItemSDS, story)});
    return table;
}

// Cut at the first dot, not the last: "1001.png" gives "1001", and "a.b.png" gives "a".
std::string ShopItemSDS::icon() const { return sds_detail::stemBeforeDot(_icon); }

}  // namespace varnholt
