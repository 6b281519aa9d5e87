/*
 * Ties the count and drop group of a login-days step to its XML row.
 */
#include "data/staticData/sds/MultiLoginSDS.h"

namespace varnholt {

const SdsFieldTable& MultiLoginSDS::fields() const {
    static const SdsFieldTable table(
        "MultiLoginSDS",
        {
          SDS_FIELD(MultiLoginSDS, count), SDS_FIELD(MultiLoginSDS, dropGroup)});
    return table;
}

}  // namespace varnholt
