// The collection manual against the loopback game server: the three cell
// states, the first entry deciding, bad entries, rows of seven, the counts of
// each tab, one request per tab per entry, the late hero reply, the offline
// grids, the taps on owned cells, and frames to look at.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/info/InfoTables.h"
#include "data/staticData/sds/ItemSDS.h"
#include "panelModules/gameManual/GameManualEquipItemView.h"
#include "panelModules/gameManual/GameManualHBox.h"
#include "panelModules/gameManual/GameManualHeroItemView.h"
#include "panelModules/gameManual/GameManualPanel.h"
#include "panelModules/heroInfo/HeroInfoFixture.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/components/infoPopup/ItemInfoPopup.h"
#include "ui/TopIndexLabBtn.h"
#include "ui/icon/Icons.h"

using namespace varnholt;
using nlohmann::json;

namespace {

// The tests open the manual by switching the panel state, then read cells, rows and count text
// back from the panel. Online tests register their replies before entering, because entering sends
// the hero request, and settle() lets the reply arrive. Without goOnline() the grid fills during
// the switch itself, so offline tests can read it at once. Expected counts and orders come from
// the loaded static tables, so most expectations follow the data. The last test needs no panel and
// works on a bare row.
const std::string kHeroPath = "/Manual/getAllHeroList";
const std::string kItemPath = "/Manual/getAllItemList";

// The helpers are static where they only read a panel or the tables. They look cells up by id, so
// a test does not depend on the place a hero or item has in the grid.
class Manual : public HeroInfoFixture {
protected:
    // Callers assert on the result, since it is null when the switch did not bring the panel up.
    std::shared_ptr<GameManualPanel> enterManual() {
        Q::setPanelState(Q::STATE_GAME_MANUAL);
        return shownManual();
    }
    static std::shared_ptr<GameManualPanel> shownManual() {
        if (!Q::hasPanel(Q::PANEL_GAME_MANUAL)) return nullptr;
        // The cast also gives null if another kind of panel is registered under this id.
        return std::dynamic_pointer_cast<GameManualPanel>(Q::getPanel(Q::PANEL_GAME_MANUAL));
    }
    // The cells of a tab's grid, row by row.
    static std::vector<std::vector<std::shared_ptr<GameManualItemView>>> rows(const GameManualPanel& panel, int tab) {
        // The result is a snapshot of shared pointers. Cells taken before a scroll are the same
        // objects after it, which the lazy-building test relies on.
        std::vector<std::vector<std::shared_ptr<GameManualItemView>>> out;
        for (const auto& item : panel.list(tab)->items()) {
            auto row = std::dynamic_pointer_cast<GameManualHBox>(item);
            EXPECT_TRUE(row);
            // A list item of the wrong type has already failed the expectation above; skipping it
            // keeps the helper from dereferencing null.
            if (!row) continue;
            out.emplace_back();
            for (const auto& cell : row->items())
                out.back().push_back(std::dynamic_pointer_cast<GameManualItemView>(cell));
        }
        return out;
    }
    // Both casts are tried on each cell, so one helper serves the hero tab and the treasure tab.
    // An id without a cell gives null.
    static std::shared_ptr<GameManualItemView> cell(const GameManualPanel& panel, int tab, int id) {
        for (const auto& row : rows(panel, tab))
            for (const auto& c : row) {
                const auto hero = std::dynamic_pointer_cast<GameManualHeroItemView>(c);
                const auto item = std::dynamic_pointer_cast<GameManualEquipItemView>(c);
                if ((hero && hero->heroID() == id) || (item && item->itemID() == id)) return c;
            }
        return nullptr;
    }
    // This uses the panel class's own sort, so comparing the grid with it cannot reveal a wrong
    // order. The tests therefore also check the order pair by pair against the tables.
    static std::vector<int> heroIds() { return GameManualPanel::sortedHeroIDs(StaticData::getGameManulHeroIDs()); }
    static std::vector<int> itemIds() { return GameManualPanel::sortedItemIDs(StaticData::getAllItemIDs()); }
    // The count text when everything is owned: 40 ids give "40/40".
    static std::string all(const std::vector<int>& ids) {
        return std::to_string(ids.size()) + "/" + std::to_string(ids.size());
    }
    // The two kinds of icon take taps differently: a hero icon counts as tappable when it has a
    // frame button, an item icon when it is touchable itself. A missing icon, or one of neither
    // kind, gives false.
    static bool tappable(const GameManualItemView& c) {
        const auto hero = std::dynamic_pointer_cast<HeroIcon>(c.icon());
        return hero ? hero->frameBtn() != nullptr : c.icon() && c.icon()->touchable() &&
                                                        std::dynamic_pointer_cast<ItemIcon>(c.icon()) != nullptr;
    }
};

}  // namespace

TEST_F(Manual, EachCellShowsItsStateAndTheFirstEntryOfAnIdDecides) {
    const auto ids = heroIds();
    ASSERT_GE(ids.size(), 6u);
    // The first id is deliberately left out of the reply below, which is how a hero becomes "not
    // met".
    const int unmet = ids[0], seen = ids[1], owned = ids[2], ownedText = ids[3], twice = ids[4];
    goOnline();
    // Flag 1 is owned and flag 2 is seen. The reply mixes good entries with an id and flag sent as
    // strings, a repeated id, an id outside the manual and three malformed entries. The inner
    // brace pairs become JSON objects because each pair starts with a string.
    answer(kHeroPath, json::array({{{"heroId", seen}, {"flag", 2}},
                                   {{"heroId", owned}, {"flag", 1}},
                                   {{"heroId", std::to_string(ownedText)}, {"flag", "1"}},
                                   {{"heroId", twice}, {"flag", 2}},
                                   {{"heroId", twice}, {"flag", 1}},
                                   {{"heroId", 99999}, {"flag", 1}},
                                   "not an entry",
                                   {{"heroId", "刘备"}, {"flag", 1}},
                                   {{"heroId", 10001.5}, {"flag", 1}}})
                          .dump());
    // Capturing starts before the screen opens, so the lines written while the reply is read are
    // included.
    vtest::TraceCapture trace;
    auto panel = enterManual();
    ASSERT_TRUE(panel);
    // Nothing has been settled yet, so these checks see the screen while its request is still out.
    EXPECT_FALSE(LoadingSpinner::isShown()) << "the hero list is asked for without the spinner";
    EXPECT_FALSE(panel->list(0)->visible()) << "hidden until the reply";
    EXPECT_EQ(panel->countLab()->text(), "");
    settle();
    EXPECT_TRUE(panel->list(0)->visible());

    // Cells are looked up only now, after the reply has been handled and the list shown.
    const auto u = cell(*panel, 0, unmet), s = cell(*panel, 0, seen), o = cell(*panel, 0, owned),
               t = cell(*panel, 0, ownedText), d = cell(*panel, 0, twice);
    ASSERT_TRUE(u && s && o && t && d);
    EXPECT_FALSE(u->nameLab()->visible()) << "not met: no name";
    EXPECT_FALSE(std::dynamic_pointer_cast<HeroIcon>(u->icon())) << "the unknown picture";
    EXPECT_TRUE(s->nameLab()->visible());
    EXPECT_EQ(s->nameLab()->text(), StaticData::getHero(seen)->name().value_or(""));
    EXPECT_FALSE(s->icon()->touchable()) << "seen: darkened, no tap";
    // The entry with numbers and the entry with strings must end in the same state.
    for (const auto& c : {o, t}) {
        EXPECT_EQ(c->state(), GameManualItemView::STATE_HAVED);
        EXPECT_TRUE(c->nameLab()->visible());
        EXPECT_TRUE(tappable(*c));
    }
    EXPECT_EQ(d->state(), GameManualItemView::STATE_SEEN) << "the first entry decides";
    // Only the ids with flags 1 and "1" count as owned. The repeated id keeps its first flag, 2,
    // and the id 99999 adds nothing to either number.
    EXPECT_EQ(panel->countLab()->text(), "2/" + std::to_string(ids.size()));
    int skipped = 0;
    // Id 99999 is not among the three: it is a well-formed entry, so it leaves no such line
    // although it has no effect on the count.
    for (const auto& line : trace.lines())
        if (line.find("is skipped") != std::string::npos) ++skipped;
    EXPECT_EQ(skipped, 3) << "no object, a word, a fraction";

    // An owned hero: the details of a fresh copy, not the player's.
    tap(*std::dynamic_pointer_cast<HeroIcon>(o->icon())->frameBtn());
    // The tap has to go through the icon's frame button, and the switch must have happened by the
    // time it returns.
    ASSERT_EQ(Q::curState(), Q::STATE_HERO_INFO);
    auto details = shownDetails();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->hero()->id(), owned);
    // A sid of 0 and grade 0 tell this copy from a hero the player holds, and isSelf() is false
    // for it.
    EXPECT_EQ(details->hero()->sid(), 0);
    EXPECT_EQ(details->hero()->grade(), 0);
    EXPECT_FALSE(details->isSelf());
    // None of these three buttons may be on screen for a hero that is not the player's.
    EXPECT_FALSE(onScreen(details->evoBtn().get()));
    EXPECT_FALSE(onScreen(details->mainHeroBtn().get()));
    EXPECT_FALSE(onScreen(details->changeBtn().get()));
    Q::setToLastState();
    EXPECT_EQ(Q::curState(), Q::STATE_GAME_MANUAL);
}

TEST_F(Manual, RowsHoldSevenAndBuildTheirCellsWhenShown) {
    const auto ids = heroIds();
    auto panel = enterManual();  // offline: every hero owned
    const auto grid = rows(*panel, 0);
    // Adding 6 before dividing by 7 rounds up: 14 heroes give 20 / 7 = 2 rows, 15 give 21 / 7 = 3.
    ASSERT_EQ(grid.size(), (ids.size() + 6) / 7);
    // Writing r + 1 < size rather than r < size - 1 avoids unsigned wrap-around if the grid were
    // empty.
    for (std::size_t r = 0; r + 1 < grid.size(); ++r) EXPECT_EQ(grid[r].size(), 7u);
    // A remainder of 0 means the last row is full, not empty.
    EXPECT_EQ(grid.back().size(), ids.size() % 7 == 0 ? 7 : ids.size() % 7);
    // The grid follows the order: quality, higher first, then id.
    std::vector<int> shown;
    for (const auto& row : grid)
        for (const auto& c : row) shown.push_back(std::dynamic_pointer_cast<GameManualHeroItemView>(c)->heroID());
    EXPECT_EQ(shown, ids);
    // Comparing neighbours is enough to prove the whole order. The id comparison is strict, so a
    // repeated id would fail too.
    for (std::size_t i = 1; i < ids.size(); ++i) {
        const int qa = StaticData::getHero(ids[i - 1])->quality(), qb = StaticData::getHero(ids[i])->quality();
        EXPECT_TRUE(qa > qb || (qa == qb && ids[i - 1] < ids[i])) << ids[i - 1] << " " << ids[i];
    }
    // Cells stand 111.875 apart; rows 102 apart, each 112 high.
    EXPECT_DOUBLE_EQ(grid[0][1]->x(), GameManualPanel::SPACING);
    // The seventh cell lies six steps from the first, so an error in the step would show here six
    // times enlarged.
    EXPECT_DOUBLE_EQ(grid[0][6]->x(), 6 * GameManualPanel::SPACING);
    // This needs a second row, so the table must hold more than seven heroes.
    const auto row1 = std::dynamic_pointer_cast<GameManualHBox>(panel->list(0)->items()[1]);
    // With rows 112 high but 102 apart, neighbouring rows overlap by 10.
    EXPECT_DOUBLE_EQ(row1->y(), 102);
    EXPECT_DOUBLE_EQ(row1->height(), 112);
    // All cell objects exist from the start; built() tells whether a cell has made its contents
    // yet.
    EXPECT_TRUE(grid[0][0]->built());
    EXPECT_FALSE(grid.back().front()->built()) << "below the first page";
    // Scrolling to the end brings the last row into view, and that alone must build its cells.
    panel->list(0)->throwToVPos(panel->list(0)->maxVerticalScrollPosition());
    EXPECT_TRUE(grid.back().front()->built());
}

TEST_F(Manual, OfflineEveryoneIsOwnedAndAnOwnedItemOpensItsPopupWithoutButtons) {
    auto panel = enterManual();
    EXPECT_EQ(panel->countLab()->text(), all(heroIds()));
    tap(*panel->tabs()[1]);
    EXPECT_EQ(panel->index(), 1);
    EXPECT_EQ(panel->countLab()->text(), all(itemIds()));
    // Both tabs have been opened by now, and neither may have sent a request while offline.
    EXPECT_EQ(sent(kHeroPath) + sent(kItemPath), 0);
    tap(*panel->tabs()[0]);
    EXPECT_EQ(panel->countLab()->text(), all(heroIds()));

    // The treasures: quality, higher first, then weapon, armour, ring, then id.
    const auto ids = itemIds();
    // The key has three parts, and a later part decides only when the earlier ones are equal.
    // Quality falls while type and id rise.
    for (std::size_t i = 1; i < ids.size(); ++i) {
        const auto a = StaticData::getItem(ids[i - 1]), b = StaticData::getItem(ids[i]);
        EXPECT_TRUE(a->quality() > b->quality() ||
                    (a->quality() == b->quality() &&
                     (a->type() < b->type() || (a->type() == b->type() && ids[i - 1] < ids[i]))));
    }
    // The hero tab is on view after the earlier switch back, so the treasures are opened again
    // before a cell is tapped.
    tap(*panel->tabs()[1]);
    const auto first = cell(*panel, 1, ids[0]);
    ASSERT_TRUE(first);
    // The handler is called directly, without going through a touch on the icon.
    first->onTap();
    auto popup = shownPopup<ItemInfoPopup>();
    ASSERT_TRUE(popup);
    // A button may be absent or merely off screen; both pass.
    EXPECT_FALSE(popup->changeBtn() && onScreen(popup->changeBtn().get()));
    EXPECT_FALSE(popup->sellBtn() && onScreen(popup->sellBtn().get()));
    EXPECT_FALSE(popup->improveBtn() && onScreen(popup->improveBtn().get()));
    // The popup has to go first, or the last check of this test would find it still showing.
    popup->hide();
    GameManualEquipItemView none(0, GameManualItemView::STATE_HAVED);
    none.onTap();
    EXPECT_FALSE(shownPopup<ItemInfoPopup>()) << "item id 0 opens nothing";
}

TEST_F(Manual, EachTabAsksOnceAndALateHeroReplyLeavesTheTreasureCount) {
    goOnline();
    const auto heroes = heroIds();
    // One owned hero and two owned treasures give different counts, so a count written to the
    // wrong tab cannot go unnoticed.
    answer(kHeroPath, json::array({{{"heroId", heroes[0]}, {"flag", 1}}}).dump());
    answer(kItemPath, json::array({{{"equipId", itemIds()[0]}, {"flag", 1}}, {{"equipId", itemIds()[1]}, {"flag", 1}}}).dump());
    auto panel = enterManual();
    // To the treasures while the hero reply is out.
    panel->setIndex(1);
    // The hero request runs without the spinner, so a spinner showing here belongs to the treasure
    // request.
    EXPECT_TRUE(LoadingSpinner::isShown()) << "the treasure request keeps the spinner";
    // Both replies arrive in this settle(), with the treasure tab on view.
    settle();
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_EQ(panel->countLab()->text(), "2/" + std::to_string(itemIds().size()));
    // The hero count is kept per tab: it must not replace the label on view, and it is shown when
    // the tab comes back.
    EXPECT_EQ(panel->countText(0), "1/" + std::to_string(heroes.size())) << "stored for the hero tab";
    panel->setIndex(1);  // the tab on view: nothing
    panel->setIndex(0);
    EXPECT_EQ(panel->countLab()->text(), "1/" + std::to_string(heroes.size()));
    panel->setIndex(1);
    settle();
    // By now each tab has been opened more than once within the same entry, yet each path was
    // requested once.
    EXPECT_EQ(sent(kHeroPath), 1);
    EXPECT_EQ(sent(kItemPath), 1);

    // A new entry asks again.
    Q::setPanelState(Q::STATE_MAIN_MENU);
    answerMenu();
    settle();
    enterManual();
    settle();
    // The replies are remembered by the panel of one entry only, so entering again raises the hero
    // requests from 1 to 2.
    EXPECT_EQ(sent(kHeroPath), 2);
}

TEST_F(Manual, BadRepliesAndLateRepliesBuildNothingWrong) {
    goOnline();
    // Valid JSON, but an object where the panel expects an array.
    answer(kHeroPath, R"({"heroId":10001})");
    vtest::TraceCapture trace;
    auto panel = enterManual();
    settle();
    EXPECT_TRUE(trace.contains("no list"));
    EXPECT_EQ(panel->countLab()->text(), "0/" + std::to_string(heroIds().size())) << "nothing counts as met";
    // A reply without a list still gives the full grid, with the same rounding up to rows of
    // seven.
    EXPECT_EQ(rows(*panel, 0).size(), (heroIds().size() + 6) / 7);

    // A reply after the screen went away changes nothing.
    answer(kItemPath, "[]");
    // Opening the treasure tab sends its request, and the screen is left before settle() can
    // deliver the reply.
    panel->setIndex(1);
    Q::setPanelState(Q::STATE_MAIN_MENU);
    answerMenu();
    // The panel is already unregistered while the reply is still out. The test's own pointer keeps
    // the object alive until the end.
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_GAME_MANUAL));
    settle();
    EXPECT_FALSE(LoadingSpinner::isShown()) << "the shared handling took the spinner down";
}

TEST_F(Manual, AnEmptyListGivesNoRowsAndNoneOfNone) {
    vtest::TraceCapture trace;  // the status bar's hero rows are gone too
    // The table has to be emptied before the screen opens, since the grid and its count are made
    // from it on entry.
    vtest::fillTable("hero", "");
    auto panel = enterManual();
    EXPECT_TRUE(panel->list(0)->items().empty());
    EXPECT_EQ(panel->countLab()->text(), "0/0");
}

TEST(ManualRow, ReadsTallWhateverItHoldsAndSpacesItsCellsByTheirWidths) {
    // A bare row has its height before it holds a cell, and adding cells must not change it.
    GameManualHBox row;
    EXPECT_DOUBLE_EQ(row.height(), 112);
    // These cells have not been built, so they have no width yet. The second one therefore stands
    // at 0 + 10 = 10.
    auto a = std::make_shared<GameManualEquipItemView>(0, 5), b = std::make_shared<GameManualEquipItemView>(0, 5);
    row.setSpacing(10);
    row.add(a, b);
    EXPECT_DOUBLE_EQ(b->x(), 10) << "empty cells: the spacing alone";
    EXPECT_DOUBLE_EQ(row.height(), 112);
    EXPECT_DOUBLE_EQ(a->y(), 0);
}
