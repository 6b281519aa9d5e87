/*
 * Builds the field table through which an arena rank is loaded from its XML row.
 */
#include "data/staticData/sds/PvpExpSDS.h"

namespace varnholt {

const SdsFieldTable& PvpExpSDS::fields() const {
    // The order of entries here is independent of the order in PvpExpSDS::Factors, which is filled
    // by position in factorsOf().
    static const SdsFieldTable table(
        "PvpExpSDS",
        {
          SDS_FIELD(PvpExpSDS, name), SDS_FIELD(PvpExpSDS, value), SDS_FIELD(PvpExpSDS, preName1),
          SDS_FIELD(PvpExpSDS, preName2), SDS_FIELD(PvpExpSDS, preName3), SDS_FIELD(PvpExpSDS, dailyBonus),
          SDS_FIELD(PvpExpSDS, bonusLv), SDS_FIELD(PvpExpSDS, desc), SDS_FIELD(PvpExpSDS, atkDamage),
          SDS_FIELD(PvpExpSDS, skillDamage), SDS_FIELD(PvpExpSDS, hp), SDS_FIELD(PvpExpSDS, def),
          SDS_FIELD(PvpExpSDS, cd)});
    return table;
}

}  // namespace varnholt
