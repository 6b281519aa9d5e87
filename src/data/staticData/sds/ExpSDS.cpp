/*
 * Names the columns of an experience level, value and maxAp, for the curves sharing this class.
 */
#include "data/staticData/sds/ExpSDS.h"

namespace varnholt {

const SdsFieldTable& ExpSDS::fields() const {
    static const SdsFieldTable table(
        "ExpSDS",
        {
          SDS_FIELD(ExpSDS, value), SDS_FIELD(ExpSDS, maxAp)});
    return table;
}

}  // namespace varnholt
