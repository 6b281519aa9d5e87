/*
 * Names the columns of a crossbow grade, from its texts to the attack and speed levels it
 * requires.
 */
#include "data/staticData/sds/BowLevelSDS.h"

namespace varnholt {

const SdsFieldTable& BowLevelSDS::fields() const {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const SdsFieldTable table(
        "BowLevelSDS",
        {
          SDS_FIELD(BowLevelSDS, name), SDS_FIELD(BowLevelSDS, weight), SDS_FIELD(BowLevelSDS, crit),
          SDS_FIELD(BowLevelSDS, arrowNum), SDS_FIELD(BowLevelSDS, upgradeDiamond), SDS_FIELD(BowLevelSDS, res),
          SDS_FIELD(BowLevelSDS, arrowRes), SDS_FIELD(BowLevelSDS, reqAtkLv), SDS_FIELD(BowLevelSDS, reqSpeedLv)});
    return table;
}

}  // namespace varnholt
