/*
 * Lists the columns of a wall talent row in one field table, shared by all rows of the class.
 */
#include "data/staticData/sds/WallTalentSDS.h"

namespace varnholt {

const SdsFieldTable& WallTalentSDS::fields() const {
    // Built on the first call only. Each entry names a field of this class, so a renamed or added
    // field has to be matched here as well.
    static const SdsFieldTable table(
        "WallTalentSDS",
        {
          SDS_FIELD(WallTalentSDS, type), SDS_FIELD(WallTalentSDS, name), SDS_FIELD(WallTalentSDS, desc),
          SDS_FIELD(WallTalentSDS, requireLevel), SDS_FIELD(WallTalentSDS, maxLevel),
          SDS_FIELD(WallTalentSDS, baseGold), SDS_FIELD(WallTalentSDS, goldPerLevel),
          SDS_FIELD(WallTalentSDS, baseDiamond), SDS_FIELD(WallTalentSDS, diamondPerLevel),
          SDS_FIELD(WallTalentSDS, baseRate), SDS_FIELD(WallTalentSDS, ratePerLevel),
          SDS_FIELD(WallTalentSDS, baseValue), SDS_FIELD(WallTalentSDS, valuePerLevel),
          SDS_FIELD(WallTalentSDS, icon), SDS_FIELD(WallTalentSDS, preTalentId),
          SDS_FIELD(WallTalentSDS, preTalentLevel)});
    return table;
}

}  // namespace varnholt
