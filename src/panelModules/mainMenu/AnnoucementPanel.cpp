#include "panelModules/mainMenu/AnnoucementPanel.h"

#include "ui/detail/NamedPopup.h"

namespace varnholt {

AnnoucementPanel::AnnoucementPanel() {
    detail::buildNamedPopup(*this, W, H, "公  告", "暂无公告");
    buildCloseBtn();
}

}  // namespace varnholt
