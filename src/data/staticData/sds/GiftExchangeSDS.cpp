/*
 * Names the columns of an exchange: the items text, the drop group number and the two time texts.
 */
#include "data/staticData/sds/GiftExchangeSDS.h"

namespace varnholt {

const SdsFieldTable& GiftExchangeSDS::fields() const {
    static const SdsFieldTable table(
        "GiftExchangeSDS",
        {
          SDS_FIELD(GiftExchangeSDS, items), SDS_FIELD(GiftExchangeSDS, gifts), SDS_FIELD(GiftExchangeSDS, beginTime),
          SDS_FIELD(GiftExchangeSDS, endTime)});
    return table;
}

}  // namespace varnholt
