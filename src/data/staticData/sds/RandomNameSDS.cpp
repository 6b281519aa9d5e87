/*
 * Ties the three lists of name pieces to the XML row that holds them.
 */
#include "data/staticData/sds/RandomNameSDS.h"

namespace varnholt {

const SdsFieldTable& RandomNameSDS::fields() const {
    static const SdsFieldTable table(
        "RandomNameSDS",
        {
          SDS_FIELD(RandomNameSDS, from), SDS_FIELD(RandomNameSDS, lastname), SDS_FIELD(RandomNameSDS, firstname)});
    return table;
}

}  // namespace varnholt
