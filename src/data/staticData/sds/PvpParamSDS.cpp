/*
 * Ties an arena factor's value and its description text to the XML row.
 */
#include "data/staticData/sds/PvpParamSDS.h"

namespace varnholt {

const SdsFieldTable& PvpParamSDS::fields() const {
    static const SdsFieldTable table(
        "PvpParamSDS",
        {
          SDS_FIELD(PvpParamSDS, value), SDS_FIELD(PvpParamSDS, des)});
    return table;
}

}  // namespace varnholt
