/*
 * Supplies the first raid's field table; RaidMengSDS overrides fields() with its own, so a new
 * shared member needs both entries.
 */
#include "data/staticData/sds/RaidSDS.h"

namespace varnholt {

const SdsFieldTable& RaidSDS::fields() const {
    static const SdsFieldTable table(
        "RaidSDS",
        {
          SDS_FIELD(RaidSDS, hp), SDS_FIELD(RaidSDS, atk), SDS_FIELD(RaidSDS, hitDropGroup),
          SDS_FIELD(RaidSDS, killDropGroup), SDS_FIELD(RaidSDS, res), SDS_FIELD(RaidSDS, rankDropGroup)});
    return table;
}

}  // namespace varnholt
