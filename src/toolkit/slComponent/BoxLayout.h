#pragma once
// A grid of vCount rows of hCount items: one VBox of HBox rows. Items beyond
// hCount × vCount stay in `items` but are not shown; every change re-flows the
// grid from the first item.
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"

namespace varnholt {

class HBox;
class VBox;

class BoxLayout : public engine::Sprite {
public:
    using Items = std::vector<std::shared_ptr<engine::DisplayObject>>;

    explicit BoxLayout(int hCount = 2, int vCount = 2, int layoutType = 0);

    void addItem(const std::shared_ptr<engine::DisplayObject>& object);
    void addItems(const Items& objects);
    // Nothing changes for an object that is not an item (the grid is laid out again).
    void removeItem(const std::shared_ptr<engine::DisplayObject>& object);
    // Items beyond the grid are not children and are not disposed.
    void removeAll(bool dispose = false);

    // The rows' spacing becomes value × scale (each row scales once more).
    void setHSpace(double value);
    void setVSpace(double value);
    [[nodiscard]] const Items& items() const { return _items; }
    [[nodiscard]] const std::vector<std::shared_ptr<HBox>>& rows() const { return _hboxes; }

    void dispose() override;

private:
    void layoutGrid();

    int _hCount, _vCount, _layoutType;
    std::shared_ptr<VBox> _vbox;
    std::vector<std::shared_ptr<HBox>> _hboxes;
    Items _items;
};

}  // namespace varnholt
