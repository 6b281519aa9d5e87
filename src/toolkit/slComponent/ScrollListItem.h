#pragma once
// A container that makes any content one row of a scroll list; onShown() does nothing.
#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace varnholt {

class ScrollListItem : public engine::Sprite, public IScrollListItem {
public:
    ScrollListItem() = default;
    void onShown() override {}
};

}  // namespace varnholt
