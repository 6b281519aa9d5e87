/*
 * Names the level and the drop group of a growth fund step in one shared table.
 */
#include "data/staticData/sds/GrowthFundSDS.h"

namespace varnholt {

const SdsFieldTable& GrowthFundSDS::fields() const {
    static const SdsFieldTable table(
        "GrowthFundSDS",
        {
          SDS_FIELD(GrowthFundSDS, level), SDS_FIELD(GrowthFundSDS, dropGroup)});
    return table;
}

}  // namespace varnholt
