/*
 * Lists the item members loaded from an XML row and derives the icon name from its stored text.
 */
#include "data/staticData/sds/ItemSDS.h"

#include "data/staticData/sds/detail/ReadRules.h"

namespace varnholt {

const SdsFieldTable& ItemSDS::fields() const {
    // A new item member needs an entry here besides its declaration and accessor. Without the
    // entry it would keep its initial value, which is NaN for several of the rates.
    static const SdsFieldTable table(
        "ItemSDS",
        {
          SDS_FIELD(ItemSDS, name), SDS_FIELD(ItemSDS, desc), SDS_FIELD(ItemSDS, story), SDS_FIELD(ItemSDS, pDesc),
          SDS_FIELD(ItemSDS, quality), SDS_FIELD(ItemSDS, type), SDS_FIELD(ItemSDS, heroType),
          SDS_FIELD(ItemSDS, atk), SDS_FIELD(ItemSDS, hp), SDS_FIELD(ItemSDS, atkM), SDS_FIELD(ItemSDS, hpM),
          SDS_FIELD(ItemSDS, damageTaken), SDS_FIELD(ItemSDS, doubleHitRate), SDS_FIELD(ItemSDS, lowHpHighAtk),
          SDS_FIELD(ItemSDS, targetType), SDS_FIELD(ItemSDS, targetDamageM), SDS_FIELD(ItemSDS, hitEffect),
          SDS_FIELD(ItemSDS, mulityShot), SDS_FIELD(ItemSDS, arrowPen), SDS_FIELD(ItemSDS, onShotRate),
          SDS_FIELD(ItemSDS, rangeAdd), SDS_FIELD(ItemSDS, expPercentAdd), SDS_FIELD(ItemSDS, cdPercentDec),
          SDS_FIELD(ItemSDS, thinkPeriodDec), SDS_FIELD(ItemSDS, hitBuffID), SDS_FIELD(ItemSDS, icon),
          SDS_FIELD(ItemSDS, sellPrice), SDS_FIELD(ItemSDS, delay), SDS_FIELD(ItemSDS, dodgeRate),
          SDS_FIELD(ItemSDS, logicType)});
    return table;
}

// The member stays as loaded and the conversion runs on each call, so the result is a new string,
// not a reference into the row.
std::string ItemSDS::icon() const { return sds_detail::stemBeforeDot(_icon); }

}  // namespace varnholt
