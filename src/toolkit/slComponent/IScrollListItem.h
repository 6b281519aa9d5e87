#pragma once
// A row of a scroll list. Every implementation is also a display object (the
// list finds it through dynamic_cast): position, size, visibility and dispose()
// are the display object's. onShown() comes each time the list makes the row
// visible (often many times): rows build their content on the first call.
namespace varnholt {

class IScrollListItem {
public:
    virtual ~IScrollListItem() = default;
    virtual void onShown() = 0;
};

}  // namespace varnholt
