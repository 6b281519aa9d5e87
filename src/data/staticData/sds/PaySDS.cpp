/*
 * Lists the loaded members of a pay offer and turns its stored picture texts into texture names.
 */
#include "data/staticData/sds/PaySDS.h"

#include "data/staticData/sds/detail/ReadRules.h"

namespace varnholt {

const SdsFieldTable& PaySDS::fields() const {
    // The entry can be called double, a C++ keyword, but the accessor cannot, hence getDouble().
    static const SdsFieldTable table(
        "PaySDS",
        {
          SDS_FIELD(PaySDS, amount), SDS_FIELD(PaySDS, diamond), SDS_FIELD(PaySDS, icon), SDS_FIELD(PaySDS, banner),
          SDS_FIELD(PaySDS, payCode), SDS_FIELD(PaySDS, enable), SDS_FIELD(PaySDS, diamondOriginal),
          SDS_FIELD(PaySDS, double), SDS_FIELD(PaySDS, coupon), SDS_FIELD(PaySDS, couponValue)});
    return table;
}

// The optional is passed on unchecked, so textureName deals with a missing icon.
std::string PaySDS::icon() const { return sds_detail::textureName(_icon, true); }

std::string PaySDS::banner() const { return sds_detail::textureName(_banner, true); }

}  // namespace varnholt
