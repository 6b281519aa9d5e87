/*
 * Names the columns of a tower in one table.
 */
#include "data/staticData/sds/EndlessDifficultySDS.h"

namespace varnholt {

const SdsFieldTable& EndlessDifficultySDS::fields() const {
    // A static local is set up once, even if several threads make the first call together, and
    // each row then uses it.
    static const SdsFieldTable table(
        "EndlessDifficultySDS",
        {
          SDS_FIELD(EndlessDifficultySDS, name), SDS_FIELD(EndlessDifficultySDS, minLevel),
          SDS_FIELD(EndlessDifficultySDS, recommendedLevel), SDS_FIELD(EndlessDifficultySDS, defaultReward),
          SDS_FIELD(EndlessDifficultySDS, levels), SDS_FIELD(EndlessDifficultySDS, rankReward)});
    return table;
}

}  // namespace varnholt
