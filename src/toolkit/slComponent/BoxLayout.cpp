/*
 * Keeps the full item list and rebuilds the rows from it: adding or removing an item edits _items,
 * then layoutGrid() empties the rows and refills them in order. The rows are created once, in the
 * constructor, so later calls never add one.
 */
#include "toolkit/slComponent/BoxLayout.h"

#include <algorithm>

#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/VBox.h"
#include "toolkit/utils/DisplayUtils.h"

namespace varnholt {

// At least one column is forced because layoutGrid() divides by _hCount; a negative row count
// becomes 0, which shows no items.
BoxLayout::BoxLayout(int hCount, int vCount, int layoutType)
    : _hCount(std::max(1, hCount)), _vCount(std::max(0, vCount)), _layoutType(layoutType), _vbox(std::make_shared<VBox>()) {
    for (int i = 0; i < _vCount; ++i) {
        auto row = std::make_shared<HBox>(_layoutType);
        _hboxes.push_back(row);
        _vbox->add(row);
    }
    addChild(_vbox);
}

void BoxLayout::addItem(const std::shared_ptr<engine::DisplayObject>& object) {
    if (!object) return;
    _items.push_back(object);
    layoutGrid();
}

void BoxLayout::addItems(const Items& objects) {
    for (auto& o : objects)
        if (o) _items.push_back(o);
    layoutGrid();
}

void BoxLayout::removeItem(const std::shared_ptr<engine::DisplayObject>& object) {
    auto it = std::find(_items.begin(), _items.end(), object);
    if (it != _items.end()) {
        // It may stand in a row; it leaves the grid with the re-flow below.
        if (object->parent()) object->removeFromParent();
        _items.erase(it);
    }
    layoutGrid();
}

void BoxLayout::removeAll(bool dispose) {
    for (auto& row : _hboxes) row->removeAll(dispose);
    _items.clear();
}

void BoxLayout::layoutGrid() {
    // The rows let go of the items without disposing them, since the same objects are added back
    // below.
    for (auto& row : _hboxes) row->removeAll(false);
    const std::size_t n = std::min(_items.size(), std::size_t(_hCount) * std::size_t(_vCount));
    // With 3 columns, 2 rows and 7 items, n is 6: index 4 goes to row 4 / 3 = 1, and index 6 stays
    // out.
    for (std::size_t i = 0; i < n; ++i) _hboxes[i / std::size_t(_hCount)]->add(_items[i]);
    _vbox->layout();
}

void BoxLayout::setHSpace(double value) {
    for (auto& row : _hboxes) row->setSpacing(value * DisplayUtils::scale);
}

void BoxLayout::setVSpace(double value) { _vbox->setSpacing(value * DisplayUtils::scale); }

void BoxLayout::dispose() {
    _hboxes.clear();
    _vbox.reset();
    _items.clear();
    engine::Sprite::dispose();
}

}  // namespace varnholt
