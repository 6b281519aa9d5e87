/*
 * Names the type, the items and the rates of a drop group in one table for its rows.
 */
#include "data/staticData/sds/DropGroupSDS.h"

namespace varnholt {

const SdsFieldTable& DropGroupSDS::fields() const {
    static const SdsFieldTable table(
        "DropGroupSDS",
        {
          SDS_FIELD(DropGroupSDS, type), SDS_FIELD(DropGroupSDS, items), SDS_FIELD(DropGroupSDS, rate)});
    return table;
}

}  // namespace varnholt
