/*
 * Names the two columns of a speed level, speed and gold, in a table shared by its rows.
 */
#include "data/staticData/sds/BowSpeedLevelSDS.h"

namespace varnholt {

const SdsFieldTable& BowSpeedLevelSDS::fields() const {
    static const SdsFieldTable table(
        "BowSpeedLevelSDS",
        {
          SDS_FIELD(BowSpeedLevelSDS, speed), SDS_FIELD(BowSpeedLevelSDS, gold)});
    return table;
}

}  // namespace varnholt
