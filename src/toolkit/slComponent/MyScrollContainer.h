#pragma once
// The toolkit's scroll container: the controls kit's ScrollContainer with a list
// of rows, a page size and a relayout hook. Rows added through add() beyond the
// page size start hidden; the first page gets onShown() at once. A plain one
// (page size 0) scrolls a single content object added to it directly.
#include <memory>
#include <vector>

#include "engine/controls/ScrollContainer.h"
#include "engine/display/Point.h"

namespace varnholt {

class IScrollListItem;

class MyScrollContainer : public engine::ScrollContainer {
public:
    using Items = std::vector<std::shared_ptr<IScrollListItem>>;

    MyScrollContainer();
    ~MyScrollContainer() override;

    template <class... T>
    void add(const std::shared_ptr<T>&... rows) {
        addItems(Items{rows...});
    }
    void addItems(const Items& rows);
    void remove(const std::shared_ptr<IScrollListItem>& row);
    void removeItems(const Items& rows);
    // No relayout.
    virtual void removeAll(bool dispose = false);
    // Places the rows; nothing here.
    virtual void reLayout() {}
    // Runs the scroll handler without an event.
    void forceUpdate() { scroller_scrollHandler(nullptr); }
    // Nothing for a negative index, an object not in the content or an unchanged index.
    void changeItemIndex(const std::shared_ptr<engine::DisplayObject>& object, int index);

    [[nodiscard]] const Items& items() const { return _items; }
    [[nodiscard]] double spacing() const { return _spacing; }
    void setSpacing(double value);
    // Takes effect at the next reLayout().
    void setCurrentPos(engine::Point p) { _currentPos = p; }

    void dispose() override;

    [[nodiscard]] static std::shared_ptr<engine::DisplayObject> viewOf(const std::shared_ptr<IScrollListItem>& row);

protected:
    // Every change of the scroll position (null when forced).
    virtual void scroller_scrollHandler(const engine::Event* event) { (void)event; }
    void addRows(const Items& rows);
    void removeRow(const std::shared_ptr<IScrollListItem>& row);

    int _numPerPage = 0;
    double _spacing = 0;
    Items _items;
    engine::Point _currentPos{0, 0};

private:
    engine::ListenerHandle _scrollListener;
};

}  // namespace varnholt
