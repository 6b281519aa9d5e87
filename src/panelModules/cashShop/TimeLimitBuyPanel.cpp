#include "panelModules/cashShop/TimeLimitBuyPanel.h"

#include "ui/detail/NamedPopup.h"

namespace varnholt {

TimeLimitBuyPanel::TimeLimitBuyPanel() {
    detail::buildNamedPopup(*this, W, H, "限时特惠", "限时特惠即将开放");
    buildCloseBtn();
}

}  // namespace varnholt
