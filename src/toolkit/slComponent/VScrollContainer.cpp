/*
 * Lays rows out in a column and keeps only those near the visible part shown. reLayout() records
 * where each row ends, and the scroll handler searches that list to find the few rows to check.
 * The list must therefore match the current rows.
 */
#include "toolkit/slComponent/VScrollContainer.h"

#include <algorithm>

#include "toolkit/slComponent/IScrollListItem.h"

namespace varnholt {

VScrollContainer::VScrollContainer(int numPerPage, int itemHeight) : _itemHeight(itemHeight) {
    _numPerPage = numPerPage;
    setVerticalScrollPolicy(engine::ScrollPolicy::ON);
    setHorizontalScrollPolicy(engine::ScrollPolicy::OFF);
}

void VScrollContainer::reLayout() {
    double y = _currentPos.y;
    _rowBottoms.clear();
    for (auto& child : viewPort()->children()) {
        child->setPos(_currentPos.x, y);
        y += child->height() + _spacing;
        // Each entry includes the spacing: two rows of 100 with spacing 10 give 110 and 220.
        _rowBottoms.push_back(y);
    }
}

void VScrollContainer::removeAll(bool dispose) {
    MyScrollContainer::removeAll(dispose);
    setVerticalScrollPosition(0);
    _rowBottoms.clear();
}

void VScrollContainer::scrollToMax() {
    // The maximum is measured now, with every row laid out, so it already shows the last row.
    const double max = maxVerticalScrollPosition();
    if (max != 0) setVerticalScrollPosition(max);
}

void VScrollContainer::scroller_scrollHandler(const engine::Event*) {
    const double p = verticalScrollPosition();
    const int n = int(_items.size());
    const int page = _numPerPage;
    auto first = std::upper_bound(_rowBottoms.begin(), _rowBottoms.end(), p);
    // Row bottoms only grow, so the first one greater than p is found by bisection.
    const int g = first == _rowBottoms.end() ? int(_rowBottoms.size()) : int(first - _rowBottoms.begin()) - 1;
    // Starts up to two rows before the one found. For bottoms 110, 220, 330, 440 and p = 350 the
    // search finds index 3, so g = 2 and begin = 1.
    const int begin = g > 0 ? g - 1 : 0;
    const int end = std::min(begin + page + 2, n);
    // Hides the previous window first, so a row that stays in range is shown again below and gets
    // onShown() each time. The limit n covers a list that has become shorter.
    for (int i = _lastBegin; i < std::min(_lastBegin + page + 2, n); ++i)
        if (auto v = viewOf(_items[std::size_t(i)])) v->setVisible(false);
    const double low = p - _itemHeight, high = p + page * (_itemHeight + _spacing);
    for (int i = begin; i < end; ++i) {
        auto& row = _items[std::size_t(i)];
        auto v = viewOf(row);
        if (!v) continue;
        const bool inRange = v->y() >= low && v->y() <= high;
        if (!v->visible() && inRange) {
            v->setVisible(true);
            row->onShown();
        } else if (v->visible() && !inRange) {
            v->setVisible(false);
        }
    }
    _lastBegin = begin;
}

}  // namespace varnholt
