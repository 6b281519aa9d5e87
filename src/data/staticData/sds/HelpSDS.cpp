/*
 * Names the two text columns of a help page, name and content.
 */
#include "data/staticData/sds/HelpSDS.h"

namespace varnholt {

const SdsFieldTable& HelpSDS::fields() const {
    static const SdsFieldTable table(
        "HelpSDS",
        {
          SDS_FIELD(HelpSDS, name), SDS_FIELD(HelpSDS, content)});
    return table;
}

}  // namespace varnholt
