// Row, column and grid layouts, and the vertical list's visibility window.
#include <gtest/gtest.h>

#include "engine/display/Quad.h"
#include "support/HeadlessStage.h"
#include "toolkit/slComponent/BoxLayout.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/ScrollBoxLayout.h"
#include "toolkit/slComponent/VBox.h"
#include "toolkit/slComponent/VScrollContainer.h"

using namespace varnholt;
using engine::Quad;

namespace {
std::shared_ptr<Quad> quad(double w, double h) { return std::make_shared<Quad>(w, h); }
}  // namespace

TEST(HBox, AlignmentAndSpacing) {
    struct Case {
        int type;
        double y40, y60;
    };
    // The type picks the vertical place within the tallest item, here 60 high: type 2 puts the
    // 40-high quad at the top (0), type 1 at the bottom (60 - 40 = 20), type 0 in the middle (20 /
    // 2 = 10).
    for (const Case c : {Case{2, 0, 0}, Case{1, 20, 0}, Case{0, 10, 0}}) {
        SCOPED_TRACE(c.type);
        HBox box(c.type);
        auto a = quad(10, 40), b = quad(10, 60);
        box.add(b);
        box.add(a);
        EXPECT_DOUBLE_EQ(a->y(), c.y40);
        EXPECT_DOUBLE_EQ(b->y(), c.y60);
    }
    HBox row;
    row.setSpacing(12);
    auto a = quad(50, 10), b = quad(70, 10), c = quad(30, 10);
    // Each x is the sum of the widths and gaps before it: 50 + 12 = 62, then 62 + 70 + 12 = 144.
    row.add(a, b, c);
    EXPECT_DOUBLE_EQ(b->x(), 62);
    EXPECT_DOUBLE_EQ(c->x(), 144);
    // The 500 is a marker: a layout pass would write it back to 0.
    a->setX(500);
    row.removeItems({});
    EXPECT_DOUBLE_EQ(a->x(), 500);  // an empty removal lays nothing out
    auto f1 = quad(5, 10), f2 = quad(5, 10);
    // The arguments go to the front one after the other, so the last one ends up first: f2 at 0,
    // f1 at 5 + 12 = 17.
    row.addAtFront(f1, f2);
    EXPECT_EQ(row.items().front(), f2);
    EXPECT_DOUBLE_EQ(f1->x(), 17);
}

TEST(VBox, CurrentPosWaitsForTheNextLayout) {
    VBox col;
    auto a = quad(10, 20), b = quad(10, 30);
    col.add(a, b);
    // The new origin is only stored here; setSpacing runs the layout that uses it, which puts a at
    // (5, 7) and b at 7 + 20 + 3 = 30.
    col.setCurrentPos({5, 7});
    EXPECT_DOUBLE_EQ(a->y(), 0);
    col.setSpacing(3);
    EXPECT_DOUBLE_EQ(a->x(), 5);
    EXPECT_DOUBLE_EQ(b->y(), 30);
    // With b now first at 7, a follows at 7 + 30 + 3 = 40.
    col.changeItemIndex(b, 0);
    EXPECT_DOUBLE_EQ(a->y(), 40);
}

TEST(BoxLayout, ItemsBeyondTheGridStayListedButHidden) {
    BoxLayout grid(5, 2);
    std::vector<std::shared_ptr<engine::DisplayObject>> items;
    for (int i = 0; i < 12; ++i) items.push_back(quad(10, 10));
    // Five columns by two rows hold ten items, so items 10 and 11 get no parent but still count in
    // items().
    grid.addItems(items);
    EXPECT_EQ(grid.items().size(), 12u);
    EXPECT_EQ(grid.rows()[0]->numChildren(), 5);
    EXPECT_EQ(grid.rows()[1]->numChildren(), 5);
    EXPECT_EQ(items[10]->parent(), nullptr);
    EXPECT_EQ(items[11]->parent(), nullptr);
    grid.removeItem(items[0]);  // re-flows from the first item
    EXPECT_EQ(items[10]->parent(), grid.rows()[1].get());
    EXPECT_EQ(items[5]->parent(), grid.rows()[0].get());
    // Removing an item the grid does not hold changes nothing: the count stays at the 11 left by
    // the removal above.
    grid.removeItem(quad(1, 1));
    EXPECT_EQ(grid.items().size(), 11u);
    grid.removeAll(true);
    EXPECT_TRUE(grid.items().empty());

    BoxLayout small(3, 2);
    for (int i = 0; i < 4; ++i) small.addItem(quad(10, 10));
    EXPECT_EQ(small.rows()[0]->numChildren(), 3);
    EXPECT_EQ(small.rows()[1]->numChildren(), 1);
    EXPECT_DOUBLE_EQ(small.rows()[1]->y(), 10);
}

namespace {
// A list row that counts its onShown calls and records its disposal. The tests keep their own
// shared pointers to the rows, so both can still be read after the list has let go of them.
class Row : public engine::Sprite, public IScrollListItem {
public:
    explicit Row(double h = 92) { addChild(std::make_shared<Quad>(100, h)); }
    void onShown() override { ++shown; }
    void dispose() override {
        disposed = true;
        engine::Sprite::dispose();
    }
    int shown = 0;
    bool disposed = false;
};

std::vector<std::shared_ptr<Row>> fill(VScrollContainer& list, int n) {
    std::vector<std::shared_ptr<Row>> rows;
    MyScrollContainer::Items items;
    for (int i = 0; i < n; ++i) {
        rows.push_back(std::make_shared<Row>());
        items.push_back(rows.back());
    }
    list.addItems(items);
    return rows;
}
}  // namespace

TEST(VScrollContainer, ShowsTheRowsNearTheViewAndTellsThemEachTime) {
    vtest::HeadlessStage hs(400, 600);
    auto list = std::make_shared<VScrollContainer>(6, 92);
    // 552 is six rows of 92, so the first six fill the view exactly.
    list->setSize(300, 552);
    hs.stage().addChild(list);
    auto rows = fill(*list, 20);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->visible(), i < 6);
        EXPECT_EQ(rows[i]->shown, i < 6 ? 1 : 0);
        EXPECT_DOUBLE_EQ(rows[i]->y(), 92.0 * i);
    }
    // 460 is 5 × 92, so row 5 stands at the top and row 10 ends at 1012, the view's lower edge.
    // Row 4 ends at exactly 460 and is still visible: touching the edge is enough.
    list->throwToVPos(460);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->visible(), i >= 4 && i <= 10);
    }
    EXPECT_EQ(rows[4]->shown, 2);  // shown again: a row in view is told on every scroll event
    EXPECT_EQ(rows[10]->shown, 1);
    list->throwToVPos(0);
    // Row 6 starts at 552, right on the lower edge. It shows after a scroll event, while the fill
    // above showed just the first six.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(rows[i]->visible(), i <= 6) << i;

    list->throwToVPos(5000);  // beyond the last row: only it could show, and it is out of range
    EXPECT_FALSE(rows[19]->visible());
    EXPECT_EQ(list->itemsHeight(), 20 * 92);

    list->removeAll(true);
    EXPECT_TRUE(rows[0]->disposed);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 0);
    auto fresh = fill(*list, 8);
    EXPECT_TRUE(fresh[5]->visible());
    EXPECT_FALSE(fresh[6]->visible());

    list->setSpacing(10);
    // A row's bottom includes the gap below it: 2 × (92 + 10) = 204.
    EXPECT_DOUBLE_EQ(list->rowBottoms()[1], 204);
    // The largest position leaves out the gap after the last row: 714 + 92 - 552 = 254.
    list->scrollToMax();
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 7 * 102 + 92 - 552);  // the last row's bottom at the view's

    list->dispose();
    for (auto& r : fresh) EXPECT_TRUE(r->disposed);
}

TEST(VScrollContainer, AGridCanBeTheOnlyRow) {
    VScrollContainer list(1, 300);
    auto grid = std::make_shared<ScrollBoxLayout>(5, 3);
    for (int i = 0; i < 12; ++i) grid->addItem(quad(60, 60));
    // To the list the whole grid is one item, whatever it holds, and it is visible without any
    // scroll event.
    list.add(grid);
    EXPECT_TRUE(grid->visible());
    EXPECT_EQ(list.items().size(), 1u);
}
