#pragma once
// A vertical list that shows only the rows near the view: on every scroll event
// it hides the rows of its last window and shows (calling onShown()) the rows
// of the new window that lie within one row height above the position and one
// page below it. Rows are stacked in content order from `currentPos`.
#include <vector>

#include "toolkit/slComponent/MyScrollContainer.h"

namespace varnholt {

class VScrollContainer : public MyScrollContainer {
public:
    VScrollContainer(int numPerPage, int itemHeight);

    void reLayout() override;
    // Also back to position 0, and the row bottoms emptied; the last window start stays.
    void removeAll(bool dispose = false) override;
    // To the maximum vertical position, when there is one.
    void scrollToMax();
    void throwToVPos(double position) { setVerticalScrollPosition(position); }
    [[nodiscard]] int itemsHeight() const { return int(_items.size()) * _itemHeight; }

    [[nodiscard]] const std::vector<double>& rowBottoms() const { return _rowBottoms; }

protected:
    void scroller_scrollHandler(const engine::Event* event) override;

private:
    int _itemHeight;
    int _lastBegin = 0;
    std::vector<double> _rowBottoms;
};

}  // namespace varnholt
