#include "login/account/AccountInGameCreatePanel.h"

#include "ui/detail/NamedPopup.h"

namespace varnholt {

AccountInGameCreatePanel::AccountInGameCreatePanel() {
    detail::buildNamedPopup(*this, W, H, "创建并绑定账号", "账号绑定暂未开放");
    buildCloseBtn();
}

}  // namespace varnholt
