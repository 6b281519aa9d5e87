#pragma once
// A BoxLayout grid that is one row of a scroll list (the level grid of a chapter);
// onShown() does nothing.
#include "toolkit/slComponent/BoxLayout.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace varnholt {

class ScrollBoxLayout : public BoxLayout, public IScrollListItem {
public:
    explicit ScrollBoxLayout(int hCount = 2, int vCount = 2, int layoutType = 0) : BoxLayout(hCount, vCount, layoutType) {}
    void onShown() override {}
};

}  // namespace varnholt
