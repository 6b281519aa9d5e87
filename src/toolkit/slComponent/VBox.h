#pragma once
// A column: children top to bottom from `currentPos` with `spacing` between
// them, left-aligned at the x of `currentPos`.
#include <memory>
#include <vector>

#include "engine/display/Point.h"
#include "engine/display/Sprite.h"

namespace varnholt {

class VBox : public engine::Sprite {
public:
    using Items = std::vector<std::shared_ptr<engine::DisplayObject>>;

    VBox() = default;

    template <class... T>
    void add(const std::shared_ptr<T>&... objects) {
        addItems(Items{objects...});
    }
    void addItems(const Items& objects);
    void remove(const std::shared_ptr<engine::DisplayObject>& object);
    // No layout.
    void removeAll(bool dispose = false);
    void layout();
    // Nothing for a negative index, a non-child or an unchanged index.
    void changeItemIndex(const std::shared_ptr<engine::DisplayObject>& object, int index);

    [[nodiscard]] double spacing() const { return _spacing; }
    void setSpacing(double value);
    // Takes effect at the next layout.
    void setCurrentPos(engine::Point p) { _currentPos = p; }
    [[nodiscard]] const Items& items() const { return _items; }

    void dispose() override;

private:
    double _spacing = 0;
    engine::Point _currentPos{0, 0};
    Items _items;
};

}  // namespace varnholt
