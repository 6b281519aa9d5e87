/*
 * Ties the count and drop group of a purchase-total step to its XML row.
 */
#include "data/staticData/sds/PayRewardSDS.h"

namespace varnholt {

const SdsFieldTable& PayRewardSDS::fields() const {
    static const SdsFieldTable table(
        "PayRewardSDS",
        {
          SDS_FIELD(PayRewardSDS, count), SDS_FIELD(PayRewardSDS, dropGroup)});
    return table;
}

}  // namespace varnholt
