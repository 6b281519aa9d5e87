/*
 * Ties the reward band to its one column, dropGroup; the rank comes from the key.
 */
#include "data/staticData/sds/EndlessRewardSDS.h"

namespace varnholt {

const SdsFieldTable& EndlessRewardSDS::fields() const {
    static const SdsFieldTable table(
        "EndlessRewardSDS",
        {
          SDS_FIELD(EndlessRewardSDS, dropGroup)});
    return table;
}

}  // namespace varnholt
