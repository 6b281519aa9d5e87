#pragma once
// The announcement popup "公  告" (900 × 584, with a close button), opened from
// the settings popup and the main menu. It does not fetch the announcements
// yet: it names itself and closes.
#include "ui/PopupPanelBase.h"

namespace varnholt {

class AnnoucementPanel : public PopupPanelBase {
public:
    static constexpr int W = 900;
    static constexpr int H = 584;

    AnnoucementPanel();
};

}  // namespace varnholt
