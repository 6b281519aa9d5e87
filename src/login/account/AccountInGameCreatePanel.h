#pragma once
// The popup "创建并绑定账号" for creating an own e-mail account and binding
// it to the player, opened from the settings popup. The form and the binding
// request are not here yet: it names itself and closes.
#include "ui/PopupPanelBase.h"

namespace varnholt {

class AccountInGameCreatePanel : public PopupPanelBase {
public:
    static constexpr int W = 640;
    static constexpr int H = 400;

    AccountInGameCreatePanel();
};

}  // namespace varnholt
