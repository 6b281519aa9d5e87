#pragma once
// The popup of the time-limited jade offer "限时特惠", opened by the main
// menu's offer button. It does not sell the offer yet: it names itself and
// closes.
#include "ui/PopupPanelBase.h"

namespace varnholt {

class TimeLimitBuyPanel : public PopupPanelBase {
public:
    static constexpr int W = 600;
    static constexpr int H = 400;

    TimeLimitBuyPanel();
};

}  // namespace varnholt
