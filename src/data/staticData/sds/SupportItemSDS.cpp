/*
 * Lists the columns of a support item row and turns its stored icon name into a texture name.
 */
#include "data/staticData/sds/SupportItemSDS.h"

#include "data/staticData/sds/detail/ReadRules.h"

namespace varnholt {

const SdsFieldTable& SupportItemSDS::fields() const {
    static const SdsFieldTable table(
        "SupportItemSDS",
        {
          SDS_FIELD(SupportItemSDS, name), SDS_FIELD(SupportItemSDS, desc), SDS_FIELD(SupportItemSDS, diamond),
          SDS_FIELD(SupportItemSDS, gold), SDS_FIELD(SupportItemSDS, icon), SDS_FIELD(SupportItemSDS, res),
          SDS_FIELD(SupportItemSDS, skillId)});
    return table;
}

// Whatever follows the first dot is replaced: "1001.png" and plain "1001" both give "1001.atf".
std::string SupportItemSDS::icon() const { return sds_detail::stemBeforeDot(_icon) + ".atf"; }

}  // namespace varnholt
