#pragma once
// A row: children left to right with `spacing` between them, aligned by the
// layout type (1 bottom edges, 2 top edges, anything else centred). The layout
// walks every child; `items` holds those added through the box's operations.
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"

namespace varnholt {

class HBox : public engine::Sprite {
public:
    using Items = std::vector<std::shared_ptr<engine::DisplayObject>>;

    // The one argument is an alignment, never a spacing.
    explicit HBox(int layoutType = 0);

    template <class... T>
    void add(const std::shared_ptr<T>&... objects) {
        addItems(Items{objects...});
    }
    void addItems(const Items& objects);
    // Each to the front (with several, the last ends first).
    template <class... T>
    void addAtFront(const std::shared_ptr<T>&... objects) {
        addAtFrontItems(Items{objects...});
    }
    void addAtFrontItems(const Items& objects);
    void remove(const std::shared_ptr<engine::DisplayObject>& object);
    void removeItems(const Items& objects);
    // No layout.
    void removeAll(bool dispose = false);
    void layout();

    [[nodiscard]] double spacing() const { return _spacing; }
    // Stores value × scale and lays out.
    void setSpacing(double value);
    [[nodiscard]] const Items& items() const { return _items; }

    void dispose() override;

private:
    void removeOne(const std::shared_ptr<engine::DisplayObject>& object);

    int _layoutType;
    double _spacing = 0;
    Items _items;
};

}  // namespace varnholt
