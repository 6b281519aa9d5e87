// The activity hub: its tabs from the server's list, the first selection, the
// title area by type, the dots, the arrow scroll, the offline list and the
// hub without tabs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/info/event/MyEvent.h"
#include "engine/core/Runtime.h"
#include "engine/display/Image.h"
#include "panelModules/gameEvent/GameEventIndexBtn.h"
#include "panelModules/gameEvent/GameEventPanel.h"
#include "panelModules/gameEvent/GameEventSubPanel.h"
#include "panelModules/mainMenu/MainMenuBtn.h"
#include "panelModules/mainMenu/MainMenuBtns.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/VScrollContainer.h"

using namespace varnholt;
using nlohmann::json;
using Q = QelPanelManager;

namespace {

// The tests go in through the panel manager, as the game does, so they cover the list handed over
// in the state data as well as the panel. The offline tests skip enter and rely on ISNET being
// false at their start.
class GameEvent : public MenuFixture {
protected:
    // Gives null when the manager's current hub is not a GameEventPanel, so each caller asserts
    // the result before using it. Leaving index out means that no activity was asked for, which is
    // not the same as asking for one the list lacks.
    std::shared_ptr<GameEventPanel> enter(const json& titles, std::optional<int> index = std::nullopt) {
        // Online against the loopback server; every activity's own request is
        // answered with an empty state.
        goOnline();
        // Has to be registered before the state changes: opening the hub also opens the selected
        // activity, which may send its request at once.
        server.onAny(vtest::LoopbackServer::reply(R"({"status":200,"data":{}})"));
        Q::setPanelState(Q::STATE_GAME_EVENT, GameEventStateData{std::make_shared<const json>(titles), index});
        settle();  // the open activity's spinner down
        return std::dynamic_pointer_cast<GameEventPanel>(Q::getPanel(Q::PANEL_GAME_EVENT));
    }
    static std::vector<int> tabIds(const GameEventPanel& hub) {
        std::vector<int> ids;
        for (const auto& tab : hub.indexBtns()) ids.push_back(tab->id());
        return ids;
    }
    // Turns the selected position into an activity id, so a test can name what is open whatever
    // the tab order. With tabs {7, 1}, index 1 gives 1. The negative check comes first because a
    // cast of -1 to size_t would index far past the end.
    static int selectedId(const GameEventPanel& hub) {
        return hub.index() < 0 ? -1 : hub.indexBtns()[std::size_t(hub.index())]->id();
    }
    // Looks at the part's own flag and its direct parent only; a hidden ancestor further up would
    // go unnoticed. A null part counts as not on screen.
    static bool onScreen(const std::shared_ptr<engine::DisplayObject>& part) {
        return part && part->parent() && part->visible();
    }
    // ISNET is static and outlives the fixture, so a test left online would change what the next
    // one sees.
    void TearDown() override { ConfigInfo::ISNET = false; }
    // Turns the loop until one more frame has run.
    void nextFrame() {
        // Advances in the smallest steps and stops as soon as the counter moves, so exactly one
        // scroll step can be checked at a time. After 100 steps without a frame it returns anyway,
        // and the caller's expectation fails instead of the test hanging.
        const auto frames = hs.runtime().frameCount();
        for (int i = 0; i < 100 && hs.runtime().frameCount() == frames; ++i) hs.runtime().advance(1);
    }
};

// Id 4 is listed between the two others and marked new, yet gets no tab. Positions in the hub
// therefore differ from positions here: id 1 is entry 2 of the list but tab 1.
const json kTitles = json::parse(R"([{"id":7,"isNew":1},{"id":4,"isNew":1},{"id":1,"isNew":0}])");

TEST_F(GameEvent, TabsInServerOrderWithoutQuestsAndTheFirstSelected) {
    auto hub = enter(kTitles);
    ASSERT_TRUE(hub);
    EXPECT_EQ(tabIds(*hub), (std::vector<int>{7, 1}));
    EXPECT_EQ(hub->index(), 0);
    EXPECT_TRUE(hub->indexBtns()[0]->selected());
    EXPECT_FALSE(hub->indexBtns()[1]->selected());
    EXPECT_TRUE(hub->indexBtns()[0]->newMark()->visible());
    EXPECT_FALSE(hub->indexBtns()[1]->newMark()->visible());
    EXPECT_EQ(hub->indexBtns()[0]->nameLab()->text(), "祭拜武侯");
    EXPECT_EQ(hub->titleLab()->text(), "祭拜武侯");
    EXPECT_EQ(hub->indexBtns()[0]->hideTipEventName(), MyEvent::HAS_WORSHIP);
    EXPECT_EQ(hub->indexBtns()[1]->hideTipEventName(), MyEvent::HAS_GET_ALL_LOGIN_REWARD);
    // Goes back to the menu so that the next enter is a new visit and not a change within the open
    // one.
    Q::setToMain();

    // Pairs of the id asked for and the id then selected. Id 9 is not in the list, so the first
    // tab, 7, opens just as it does when nothing is asked for.
    const std::vector<std::pair<std::optional<int>, int>> cases = {{1, 1}, {9, 7}, {std::nullopt, 7}, {7, 7}};
    for (const auto& [index, selected] : cases) {
        hub = enter(kTitles, index);
        ASSERT_TRUE(hub);
        EXPECT_EQ(selectedId(*hub), selected) << index.value_or(-1);
        Q::setToMain();
    }
}

// Opened from a main-menu shortcut the pointer rests over the tab column: only
// the selected tab shows the down look, a hovered one stays up until pressed.
TEST_F(GameEvent, OnlyTheSelectedTabLooksDownWhileThePointerRestsOnAnother) {
    auto hub = enter(kTitles, 1);
    ASSERT_TRUE(hub);
    ASSERT_EQ(hub->index(), 1);
    // Compares the texture drawn now with the tab's down texture, so it reports the look itself
    // and not the selected flag. The ids come in tab order.
    const auto looksDown = [&] {
        std::vector<int> ids;
        for (const auto& tab : hub->indexBtns())
            if (tab->background()->texture() == tab->downState()) ids.push_back(tab->id());
        return ids;
    };
    EXPECT_EQ(looksDown(), (std::vector<int>{1}));
    const auto [x, y] = vtest::centreOf(*hub->indexBtns()[0]);
    touch.hover(x, y);
    EXPECT_EQ(looksDown(), (std::vector<int>{1}));
    // A press still shows on the pressed tab, and its release selects it.
    touch.down(x, y);
    // Between press and release two tabs look down: 1 is still the selected one and 7 is held. The
    // selection moves only on release, after which 7 alone remains.
    EXPECT_EQ(looksDown(), (std::vector<int>{7, 1}));
    touch.up(x, y);
    EXPECT_EQ(hub->index(), 0);
    touch.hover(x, y);
    EXPECT_EQ(looksDown(), (std::vector<int>{7}));
}

// Of seven entries two survive. The text id "5", the entry without an id and the bare 3 have no
// numeric id; 999 and 0 are numbers but give no tab. The tab 5 comes from the later entry with the
// number 5.
TEST_F(GameEvent, BadEntriesAreSkippedAndUnknownIdsGiveNoTab) {
    vtest::TraceCapture traces;
    auto hub = enter(json::parse(R"([{"id":"5"},{"isNew":1},3,{"id":999,"isNew":1},{"id":0},{"id":5,"isNew":"x"},
                                     {"id":3,"isNew":2}])"));
    ASSERT_TRUE(hub);
    EXPECT_EQ(tabIds(*hub), (std::vector<int>{5, 3}));
    // An isNew that is not a number reads as not new and does not cost the entry its tab, while 2
    // shows the mark just as 1 does.
    EXPECT_FALSE(hub->indexBtns()[0]->newMark()->visible());
    EXPECT_TRUE(hub->indexBtns()[1]->newMark()->visible());
    EXPECT_TRUE(traces.contains("without a numeric id"));
}

TEST_F(GameEvent, ReTapDoesNothingAndAReturnRebuildsTheActivity) {
    auto hub = enter(kTitles);
    ASSERT_TRUE(hub);
    // The hub makes a new title label whenever it builds an activity, so comparing pointers shows
    // whether a rebuild took place. Holding the old label keeps it alive, so its parent can still
    // be checked and a new label cannot reuse its address.
    const auto title = hub->titleLab();
    tap(*hub->indexBtns()[0]);
    EXPECT_EQ(hub->titleLab(), title) << "the selected tab ignores taps";
    tap(*hub->indexBtns()[1]);
    settle();  // the check-in's spinner takes every touch until its reply
    EXPECT_EQ(hub->index(), 1);
    EXPECT_EQ(hub->titleLab()->text(), "每日登陆");
    EXPECT_FALSE(title->parent()) << "the earlier name title went";
    tap(*hub->indexBtns()[0]);
    EXPECT_EQ(hub->index(), 0);
    EXPECT_NE(hub->titleLab(), title) << "a fresh title and panel";
}

// Three cases in turn: activity 2 shows neither name nor bars, activity 1 shows all of them, and
// activity 13 keeps the board's bar but not the name. Going from 1 to 13 also proves that the
// earlier name is taken away.
TEST_F(GameEvent, TitleAreaByType) {
    auto hub = enter(json::parse(R"([{"id":2},{"id":1},{"id":13},{"id":8}])"));
    ASSERT_TRUE(hub);
    EXPECT_FALSE(onScreen(hub->titleLab()));
    EXPECT_FALSE(onScreen(hub->eventTitleBar()));
    EXPECT_FALSE(hub->boardTitleBar()->visible());
    EXPECT_FALSE(hub->boardTitleBarRed()->visible());
    // setIndex takes the position of a tab, not an activity id: 1 is the second entry, which here
    // happens to be activity 1 as well.
    hub->setIndex(1);
    EXPECT_TRUE(onScreen(hub->titleLab()));
    EXPECT_TRUE(onScreen(hub->eventTitleBar()));
    EXPECT_TRUE(hub->boardTitleBar()->visible());
    EXPECT_TRUE(hub->boardTitleBarRed()->visible());
    hub->setIndex(2);
    EXPECT_FALSE(onScreen(hub->titleLab())) << "the gift exchange draws its own title";
    EXPECT_FALSE(onScreen(hub->eventTitleBar()));
    EXPECT_TRUE(hub->boardTitleBar()->visible());
    // The last child is drawn over its siblings, so the back button has to stay last after
    // activities have been switched, or a panel could cover it.
    EXPECT_EQ(hub->backBtn()->parent()->getChildIndex(hub->backBtn().get()),
              hub->backBtn()->parent()->numChildren() - 1);
}

TEST_F(GameEvent, ADotHiddenByItsEventStaysHidden) {
    // The keys are activity ids as text. The dots are set before the hub opens, and this data is
    // not changed afterwards, so a dot that goes out later was hidden by the event and not by new
    // data.
    MainMenuTips::initServerData(json::parse(R"({"activity":{"1":1,"7":1}})"));
    auto hub = enter(kTitles);
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->indexBtns()[0]->tipShown());
    EXPECT_TRUE(hub->indexBtns()[1]->tipShown());
    // This is the event that tab 1 names as its hideTipEventName; tab 0 listens for a different
    // one and keeps its dot.
    GameUtils::myInfo().dispatchEventWith(MyEvent::HAS_GET_ALL_LOGIN_REWARD);
    EXPECT_TRUE(hub->indexBtns()[0]->tipShown());
    EXPECT_FALSE(hub->indexBtns()[1]->tipShown());
    // Switching away and back rebuilds the activity, the moment at which a dot could be read again
    // from the unchanged data.
    hub->setIndex(1);
    hub->setIndex(0);
    EXPECT_FALSE(hub->indexBtns()[1]->tipShown()) << "no dot comes back during the visit";
}

// Ids 3 and 31 share type 3. What belongs to the single activity (tab, name, icon) goes by id,
// while the event that hides the dot goes by type, so both answer to HAS_DRINK.
TEST_F(GameEvent, TwoActivitiesOfOneTypeGiveTwoTabs) {
    vtest::TraceCapture traces;  // the second drink has no icon of its own
    StaticData::initMap([] {
        // Static because the lambda returns a reference to it, which has to stay valid after the
        // lambda ends. The reset empties it, so running the test again in one process does not
        // double the rows.
        static pugi::xml_document doc;
        doc.reset();
        auto root = doc.append_child("root");
        for (const auto& [id, type, name] : std::vector<std::tuple<int, int, std::string>>{
                 {0, 0, ""}, {3, 3, "唯有杜康"}, {31, 3, "再饮一杯"}}) {
            auto row = root.append_child("row");
            row.append_child("id").text().set(id);
            if (type) row.append_child("type").text().set(type);
            row.append_child("name").text().set(name.c_str());
        }
        return std::cref(doc);
    }(), "activity");
    auto hub = enter(json::parse(R"([{"id":3},{"id":31}])"), 31);
    ASSERT_TRUE(hub);
    EXPECT_EQ(tabIds(*hub), (std::vector<int>{3, 31}));
    EXPECT_TRUE(traces.contains("ICON_ACT_31"));
    EXPECT_EQ(hub->titleLab()->text(), "再饮一杯");
    EXPECT_EQ(hub->indexBtns()[1]->hideTipEventName(), MyEvent::HAS_DRINK);
}

TEST_F(GameEvent, AHeldArrowScrollsTenPixelsAFrameUntilReleased) {
    // Twenty-four entries, each id twice, make the column much longer than its view. Repeated ids
    // are not merged, and 4 is left out because it gives no tab.
    json titles = json::array();
    for (int round = 0; round < 2; ++round)
        for (int id : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}) titles.push_back({{"id", id}});
    auto hub = enter(titles);
    ASSERT_TRUE(hub);
    auto& list = *hub->indexBtnContainer();
    const double max = list.maxVerticalScrollPosition();
    // Leaves room for the exact steps checked below; with a short range the end of the list would
    // cut them off.
    ASSERT_GT(max, 100);
    const auto [x, y] = vtest::centreOf(*hub->bottomBoardArrow());
    touch.down(x, y);
    EXPECT_EQ(list.verticalScrollPosition(), 10) << "one step at once";
    EXPECT_TRUE(hub->scrolling());
    nextFrame();
    nextFrame();
    // 10 from the press itself and 10 for each of the two frames.
    EXPECT_EQ(list.verticalScrollPosition(), 30);
    // 400 frames of ten pixels could cover 4000, so the list has met its end long before the loop
    // does. The two bounds ask only that it stops less than one step short of the maximum and
    // never beyond it.
    for (int i = 0; i < 400; ++i) nextFrame();
    EXPECT_LE(list.verticalScrollPosition(), max);
    EXPECT_GT(list.verticalScrollPosition(), max - 10);
    touch.up(x, y);
    EXPECT_FALSE(hub->scrolling());
    const double held = list.verticalScrollPosition();

    const auto [tx, ty] = vtest::centreOf(*hub->topBoardArrow());
    touch.down(tx, ty);
    nextFrame();
    touch.up(tx, ty);
    // One step on the press and one in the single frame before the release, so 20 and not 10.
    EXPECT_EQ(list.verticalScrollPosition(), held - 20);
    nextFrame();
    EXPECT_EQ(list.verticalScrollPosition(), held - 20) << "the handler went with the release";
    // Left pressed on purpose: the hub is closed in mid-scroll, and the test still holds the
    // pointer to ask it afterwards.
    touch.down(tx, ty);
    EXPECT_TRUE(hub->scrolling());
    Q::setToMain();
    EXPECT_FALSE(hub->scrolling()) << "disposal removes the handler";
}

// Neither listed id gives a tab, and asking for 4 does not bring one back. With nothing to select
// the index stays -1 and no activity panel is built, but the way back to the menu must still work.
TEST_F(GameEvent, NoTabLeftShowsTheBoardAndSelectsNothing) {
    auto hub = enter(json::parse(R"([{"id":4},{"id":0}])"), 4);
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->indexBtns().empty());
    EXPECT_EQ(hub->index(), -1);
    EXPECT_FALSE(hub->subPanel());
    EXPECT_TRUE(hub->boardTitleBar()->visible());
    EXPECT_TRUE(hub->backBtn());
    tap(*hub->backBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
}

TEST_F(GameEvent, OfflineTheBuiltInListWhateverTheTitles) {
    // The same pairs as online, but the fallback is now 3, the first built-in tab. Asking for 9
    // gives 3, and none of the ids in kTitles appears.
    const std::vector<std::pair<std::optional<int>, int>> cases = {{6, 6}, {9, 3}, {std::nullopt, 3}, {5, 5}};
    for (const auto& [index, selected] : cases) {
        Q::setPanelState(Q::STATE_GAME_EVENT,
                         GameEventStateData{std::make_shared<const json>(kTitles), index});
        auto hub = std::dynamic_pointer_cast<GameEventPanel>(Q::getPanel(Q::PANEL_GAME_EVENT));
        ASSERT_TRUE(hub);
        EXPECT_EQ(tabIds(*hub), (std::vector<int>{3, 5, 6}));
        EXPECT_EQ(selectedId(*hub), selected);
        for (const auto& tab : hub->indexBtns()) EXPECT_FALSE(tab->newMark()->visible());
        Q::setToMain();
    }
}

// Nothing here goes online, so the tabs are the built-in ones and the first is activity 3.
TEST_F(GameEvent, TheMenuActivityButtonOpensTheHubOnItsFirstTab) {
    MainMenuPanel::_isFirstIn = false;
    auto menu = enterMenu();
    ASSERT_TRUE(menu);
    tap(*menu->btns()->activityBtn());
    ASSERT_EQ(Q::curState(), Q::STATE_GAME_EVENT);
    auto hub = std::dynamic_pointer_cast<GameEventPanel>(Q::getPanel(Q::PANEL_GAME_EVENT));
    ASSERT_TRUE(hub);
    EXPECT_EQ(selectedId(*hub), 3);
    EXPECT_EQ(hub->titleLab()->text(), "唯有杜康");
    // Starts away from tab 0, which is already selected, and comes back to it last, so every tap
    // has to change the selection.
    for (int i : {1, 2, 0}) {
        tap(*hub->indexBtns()[std::size_t(i)]);
        EXPECT_EQ(hub->index(), i);
    }
}

}  // namespace
