/*
 * Keeps a list of rows beside the scroll content and calls reLayout() after changes to rows or
 * spacing, so that a derived class can place them. The row helpers change the content and _items
 * together, without a relayout; the public operations add one relayout per call. Scroll events and
 * forceUpdate() both end in the virtual scroll handler.
 */
#include "toolkit/slComponent/MyScrollContainer.h"

#include <algorithm>

#include "toolkit/slComponent/IScrollListItem.h"
#include "toolkit/utils/DisplayUtils.h"

namespace varnholt {

MyScrollContainer::MyScrollContainer() {
    setTouchable(true);
    // The handler is virtual and runs through the lambda, so an override in a derived class gets
    // the later events.
    _scrollListener = addEventListener(SCROLL, [this](engine::Event& e) { scroller_scrollHandler(&e); });
}

MyScrollContainer::~MyScrollContainer() = default;

std::shared_ptr<engine::DisplayObject> MyScrollContainer::viewOf(const std::shared_ptr<IScrollListItem>& row) {
    return std::dynamic_pointer_cast<engine::DisplayObject>(row);
}

void MyScrollContainer::addRows(const Items& rows) {
    for (auto& row : rows) {
        auto view = viewOf(row);
        if (!view) continue;
        viewPort()->addChild(view);
        _items.push_back(row);
        // The count includes rows already there: with _numPerPage 3 and two rows present, the next
        // row is shown and the one after it starts hidden.
        if (int(_items.size()) > _numPerPage)
            view->setVisible(false);
        else
            row->onShown();
    }
}

void MyScrollContainer::addItems(const Items& rows) {
    addRows(rows);
    reLayout();
}

void MyScrollContainer::removeRow(const std::shared_ptr<IScrollListItem>& row) {
    if (auto view = viewOf(row)) viewPort()->removeChild(view.get());
    auto it = std::find(_items.begin(), _items.end(), row);
    if (it != _items.end()) _items.erase(it);
}

void MyScrollContainer::remove(const std::shared_ptr<IScrollListItem>& row) {
    removeRow(row);
    reLayout();
}

void MyScrollContainer::removeItems(const Items& rows) {
    for (auto& row : rows) removeRow(row);
    reLayout();
}

void MyScrollContainer::removeAll(bool dispose) {
    viewPort()->removeChildren(0, -1, dispose);
    _items.clear();
}

void MyScrollContainer::changeItemIndex(const std::shared_ptr<engine::DisplayObject>& object, int index) {
    const int old = viewPort()->getChildIndex(object.get());
    if (index < 0 || old < 0 || old == index) return;
    // Moves only the display child; the order of _items stays as it was.
    viewPort()->setChildIndex(object.get(), index);
    reLayout();
}

void MyScrollContainer::setSpacing(double value) {
    _spacing = value * DisplayUtils::scale;
    reLayout();
}

void MyScrollContainer::dispose() {
    stopScrolling();
    removeEventListener(_scrollListener);
    // The rows move to a local list first, so a row that calls back into the container while it is
    // disposed can't disturb the loop.
    auto rows = std::move(_items);
    _items.clear();
    for (auto& row : rows)
        if (auto v = viewOf(row)) v->dispose();
    engine::ScrollContainer::dispose();
}

}  // namespace varnholt
