/*
 * Stacks its children by their heights, in child order. Adding, removing, moving or changing the
 * spacing runs layout() again, while removeAll() only empties the column.
 */
#include "toolkit/slComponent/VBox.h"

#include <algorithm>

#include "toolkit/utils/DisplayUtils.h"

namespace varnholt {

void VBox::addItems(const Items& objects) {
    for (auto& o : objects) {
        if (!o) continue;
        addChild(o);
        _items.push_back(o);
    }
    // One layout after all additions, rather than one per item.
    layout();
}

void VBox::remove(const std::shared_ptr<engine::DisplayObject>& object) {
    removeChild(object.get());
    auto it = std::find(_items.begin(), _items.end(), object);
    if (it != _items.end()) _items.erase(it);
    layout();
}

void VBox::removeAll(bool dispose) {
    removeChildren(0, -1, dispose);
    _items.clear();
}

void VBox::layout() {
    double y = _currentPos.y;
    for (auto& child : children()) {
        child->setPos(_currentPos.x, y);
        // Heights 10 and 20 with spacing 5 from y = 0 put the children at 0 and 15, and a third at
        // 40.
        y += child->height() + _spacing;
    }
}

void VBox::changeItemIndex(const std::shared_ptr<engine::DisplayObject>& object, int index) {
    const int old = getChildIndex(object.get());
    if (index < 0 || old < 0 || old == index) return;
    setChildIndex(object.get(), index);
    layout();
}

void VBox::setSpacing(double value) {
    _spacing = value * DisplayUtils::scale;
    layout();
}

void VBox::dispose() {
    _items.clear();
    engine::Sprite::dispose();
}

}  // namespace varnholt
