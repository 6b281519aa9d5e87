/*
 * Supplies the single-column field table from which a tip row is read.
 */
#include "data/staticData/sds/TipsSDS.h"

namespace varnholt {

const SdsFieldTable& TipsSDS::fields() const {
    static const SdsFieldTable table(
        "TipsSDS",
        {
          SDS_FIELD(TipsSDS, value)});
    return table;
}

}  // namespace varnholt
