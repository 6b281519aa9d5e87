/*
 * Places children in a row and places them again after each add, single or grouped remove, and
 * spacing change. The sprite's own child list decides the placing, while _items records the
 * objects given to the box. Both lists are changed together, so add and remove through the box to
 * keep them in step.
 */
#include "toolkit/slComponent/HBox.h"

#include <algorithm>

#include "toolkit/utils/DisplayUtils.h"

namespace varnholt {

HBox::HBox(int layoutType) : _layoutType(layoutType) {}

void HBox::addItems(const Items& objects) {
    for (auto& o : objects) {
        if (!o) continue;
        addChild(o);
        _items.push_back(o);
    }
    layout();
}

void HBox::addAtFrontItems(const Items& objects) {
    for (auto& o : objects) {
        if (!o) continue;
        addChildAt(o, 0);
        _items.insert(_items.begin(), o);
    }
    layout();
}

// Leaves the layout to its callers, so removeItems() places the rest once, however many objects
// go.
void HBox::removeOne(const std::shared_ptr<engine::DisplayObject>& object) {
    removeChild(object.get());
    auto it = std::find(_items.begin(), _items.end(), object);
    if (it != _items.end()) _items.erase(it);
}

void HBox::remove(const std::shared_ptr<engine::DisplayObject>& object) {
    removeOne(object);
    layout();
}

void HBox::removeItems(const Items& objects) {
    if (objects.empty()) return;
    for (auto& o : objects) removeOne(o);
    layout();
}

void HBox::removeAll(bool dispose) {
    removeChildren(0, -1, dispose);
    _items.clear();
}

void HBox::layout() {
    // Widths 30 and 50 with spacing 10 give x 0 and 40. In a box 40 high, a child 20 high gets y
    // 20 for type 1, 0 for type 2 and 10 otherwise.
    double x = 0;
    for (auto& child : children()) {
        child->setX(x);
        x += child->width() + _spacing;
        // The box's height as it stands when this child is placed.
        const double boxHeight = getBounds(this).height;
        const double h = child->height();
        if (_layoutType == 1)
            child->setY(boxHeight - h);
        else if (_layoutType == 2)
            child->setY(0);
        else
            child->setY((boxHeight - h) / 2);
    }
}

void HBox::setSpacing(double value) {
    _spacing = value * DisplayUtils::scale;
    layout();
}

void HBox::dispose() {
    _items.clear();
    engine::Sprite::dispose();
}

}  // namespace varnholt
