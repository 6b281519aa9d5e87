// The hero screen: which tab it opens on, its way back, the tab-0 labels with
// the fight capacity, and nothing left running after it is hidden.
#include <gtest/gtest.h>

#include "data/info/event/MyEvent.h"
#include "panelModules/heroList/HeroListFixture.h"
#include "panelModules/heroList/WorkingHeroListContainer.h"
#include "panelModules/selectHeroInList/SelectHeroInListPanel.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/LeftIndexLabBtn.h"
#include "ui/TextAlert.h"

using namespace varnholt;
using Q = QelPanelManager;

namespace {

// Two heroes are owned but just the first is at work, so the roster has two rows while the line-up
// counts one. At level 12 two deputy slots are open, both free.
class HeroListEntry : public HeroListFixture {
protected:
    HeroListEntry() {
        setLevel(12);
        own(10001, 1, 0);
        own(10002, 2);
    }
    // A screen above the hero screen, opened and closed again.
    int aboveAndBack() {
        // Entered without data, since just the way back matters. The wait lets the tab be built,
        // and -1 stands for a hero screen that is not there, so a test fails on the number instead
        // of on a null pointer.
        Q::setPanelState(Q::STATE_HERO_INFO);
        Q::setToLastState();
        hs.runtime().advance(150);
        auto panel = shownHeroList();
        return panel ? panel->index() : -1;
    }
};

}  // namespace

// The tab given on entry is cleared once it has been used. Coming back, the screen therefore finds
// no request and shows the tab chosen last.
TEST_F(HeroListEntry, FromTheMenusHeroStripATabChosenComesBack) {
    enterMenu();
    auto panel = enterHeroList(0);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->index(), HeroListPanel::TAB_WORKING);
    EXPECT_FALSE(Q::curData().has_value()) << "the menu's tab is asked once";
    chooseTab(*panel, HeroListPanel::TAB_SOULS);
    EXPECT_EQ(aboveAndBack(), HeroListPanel::TAB_SOULS);
}

// The same steps with the wall screen below end differently: the souls tab was chosen, but the
// return shows the line-up again.
TEST_F(HeroListEntry, FromTheWallScreenTheLineUpComesBack) {
    enterMenu();
    Q::setPanelState(Q::STATE_WALL_LEVELUP);
    auto panel = enterHeroList(0);
    ASSERT_TRUE(panel);
    chooseTab(*panel, HeroListPanel::TAB_SOULS);
    EXPECT_EQ(aboveAndBack(), HeroListPanel::TAB_WORKING);
}

TEST_F(HeroListEntry, WithoutATabTheLastOneShowsAndTheFirstVisitTheLineUp) {
    enterMenu();
    auto panel = enterHeroList();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->index(), HeroListPanel::TAB_WORKING);
    chooseTab(*panel, HeroListPanel::TAB_AWAKE);
    Q::setToMain();
    // The chosen tab is kept in a static member, so it outlives the released panel. The fixture
    // sets it to 0 before and after each test to keep tests apart.
    EXPECT_EQ(HeroListPanel::_curIndex, HeroListPanel::TAB_AWAKE);
    EXPECT_FALSE(shownHeroList()) << "hidden, the screen is gone";
    panel = enterHeroList();
    EXPECT_EQ(panel->index(), HeroListPanel::TAB_AWAKE);
    Q::setToMain();
    // The picker's return and any other data than a whole tab number count as none.
    for (const std::any& data : {std::any(std::string("STATE_SELECT_HERO_IN_LIST")), std::any(2.0), std::any(7),
                                 std::any(nlohmann::json{{"index", 1}})}) {
        // None of these may move the screen off the awake tab: a string, a double, an int that
        // names no tab, and a JSON object. Going back to the menu makes each turn a new entry.
        panel = enterHeroList(data);
        EXPECT_EQ(panel->index(), HeroListPanel::TAB_AWAKE);
        Q::setToMain();
    }
}

TEST_F(HeroListEntry, InTheTutorialTheLineUpWithTheListsFixed) {
    // Set before the screen is entered. Tab 2 is then asked for but the line-up is shown.
    TutorialLogic::curServerStep = 5;
    auto panel = enterHeroList(2);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->index(), HeroListPanel::TAB_WORKING);
    EXPECT_EQ(panel->heroList()->verticalScrollPolicy(), engine::ScrollPolicy::OFF);
    EXPECT_EQ(panel->soulList()->verticalScrollPolicy(), engine::ScrollPolicy::OFF);
    // The step is static and would otherwise put the tests that follow into the tutorial.
    TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
}

TEST_F(HeroListEntry, WithTheBagBelowTheRosterTabLeavesAGap) {
    // The roster is made the remembered tab before the entry, because its button is hidden in this
    // case and cannot be tapped.
    HeroListPanel::_curIndex = HeroListPanel::TAB_HEROS;
    enterMenu();
    Q::setPanelState(Q::STATE_ITEM_LIST);
    auto panel = enterHeroList();
    ASSERT_TRUE(panel);
    const auto& tabs = panel->indexBtns();
    EXPECT_FALSE(tabs[1]->visible());
    // If the lower tabs closed up, tab 2 would stand directly under tab 0. More than two tab
    // heights between them shows that the place of tab 1 is kept.
    EXPECT_GT(tabs[2]->y(), tabs[0]->y() + 2 * tabs[0]->height()) << "its place stays empty";
    EXPECT_EQ(panel->index(), HeroListPanel::TAB_HEROS);
    EXPECT_TRUE(panel->heroList()->parent()) << "a remembered roster tab still shows the roster";
    EXPECT_EQ(panel->heroRows().size(), 2u);
}

TEST_F(HeroListEntry, ConfirmLeadsToTheLevelSelectBelowOrElseToTheMenu) {
    enterMenu();
    enterHeroList();
    ASSERT_TRUE(shownHeroList()->backBtn());
    tap(*shownHeroList()->backBtn());
    // The whole stack is compared, so a hero screen left in it would show up as well.
    EXPECT_EQ(Q::states(), std::vector<std::string>{Q::STATE_MAIN_MENU});

    Q::setPanelState(Q::STATE_LEVEL_SELECTED);
    hs.runtime().advance(150);
    enterHeroList();
    tap(*shownHeroList()->backBtn());
    hs.runtime().advance(150);
    // With the level select below, the way back ends there and the menu stays beneath it.
    EXPECT_EQ(Q::states(), (std::vector<std::string>{Q::STATE_MAIN_MENU, Q::STATE_LEVEL_SELECTED}));
}

TEST_F(HeroListEntry, SettingTheDeputiesOpensThePickerForTheFreeSlots) {
    enterMenu();
    auto panel = enterHeroList(1);
    ASSERT_TRUE(panel->setWorkingBtn()->parent());
    tap(*panel->setWorkingBtn());
    hs.runtime().advance(150);  // the picker switches late
    EXPECT_EQ(Q::curState(), Q::STATE_SELECT_HERO_IN_LIST);
    const auto sent = std::any_cast<nlohmann::json>(Q::curData());
    // Level 12 has passed the steps at 3 and 10, which gives two deputy slots.
    EXPECT_EQ(sent, (nlohmann::json{{"count", 2}, {"flag", SelectHeroInListPanel::FU_HERO}}));
}

TEST_F(HeroListEntry, DotsFollowTheMenusRules) {
    setLevel(25);  // a free line-up slot
    souls(10095, 60);  // enough to recruit a hero not owned
    enterMenu();
    auto panel = enterHeroList();
    const auto& tabs = panel->indexBtns();
    // A tab may have no dot object at all, so a missing one counts as not shown.
    auto dot = [](const LeftIndexLabBtn& tab) { return tab.tip() && tab.tip()->visible(); };
    EXPECT_TRUE(dot(*tabs[0]));
    EXPECT_FALSE(dot(*tabs[1]));
    EXPECT_TRUE(dot(*tabs[2]));
    EXPECT_FALSE(dot(*tabs[3]));
    // The player still holds the 60 souls. The dot goes out on the event, not because the souls
    // are gone.
    MyEvent event(MyEvent::ALL_SOUL_EXCHANGED);
    my().dispatchEvent(event);
    EXPECT_FALSE(dot(*tabs[2]));
}

// ---- tab 0 labels and the fight capacity ----

TEST_F(HeroListEntry, TheLineUpCountAndOfflineTheFigureBeingComputed) {
    // Three is the main hero plus the two deputies that level 10 allows. The count on the label
    // includes the main hero too, hence 1/3 with no deputy.
    setLevel(10);  // three heroes allowed
    enterMenu();
    auto panel = enterHeroList(0);
    EXPECT_EQ(panel->workingLab()->text(), "上阵武将:1/3");
    own(10003, 3, 1);
    // Leaving and entering again has the label built anew with the second hero in it.
    Q::setToMain();
    panel = enterHeroList(0);
    EXPECT_EQ(panel->workingLab()->text(), "上阵武将:2/3");
    EXPECT_EQ(panel->fightLab()->text(), "战斗力:计算中");
    EXPECT_TRUE(panel->indexBtns()[0]->tip() && panel->indexBtns()[0]->tip()->visible());
}

TEST_F(HeroListEntry, OnlineTheServersFigureEachTimeTheLineUpIsBuiltAndARefusalIsSilent) {
    enterMenu();
    goOnline();
    answer("/Rank/getFightCapacity", R"({"fightCapacity":12345})");
    auto panel = enterHeroList(0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(panel->fightLab()->text(), "战斗力:12345");
    // Changing tabs and back builds the line-up a second time, and each build asks the server: one
    // request on entry and one here make the two counted below.
    chooseTab(*panel, 1);
    chooseTab(*panel, 0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent("/Rank/getFightCapacity"), 2);

    server.on("/game/Rank/getFightCapacity",
              vtest::LoopbackServer::reply(R"({"status":3,"data":{},"msg":"no"})"));
    // Cleared first, so that a text found later can only come from the refused request.
    TextAlert::clear();
    chooseTab(*panel, 1);
    chooseTab(*panel, 0);
    ASSERT_TRUE(settle());
    hs.runtime().advance(100);
    // The label returns to its waiting text and does not keep the 12345 of the earlier answer.
    EXPECT_EQ(panel->fightLab()->text(), "战斗力:计算中");
    EXPECT_TRUE(TextAlert::recentTexts().empty()) << "no message for a refusal";
}

TEST_F(HeroListEntry, AReplyOrABuildAfterHideDoesNothing) {
    enterMenu();
    goOnline();
    answer("/Rank/getFightCapacity", R"({"fightCapacity":99})");
    // The state is set directly because enterHeroList would wait 150 ms and so run past the
    // pending build that is checked next.
    Q::setPanelState(Q::STATE_HERO_LIST, 0);
    // A weak pointer, so that the test itself does not keep the screen alive and expired() can
    // tell whether anything else does.
    std::weak_ptr<HeroListPanel> gone = shownHeroList();
    ASSERT_TRUE(gone.lock()->buildPending());
    hs.runtime().advance(150);  // built: the request is on its way
    auto panel = gone.lock();
    panel->setIndex(1);  // a second build waits
    ASSERT_TRUE(panel->buildPending());
    // The strong reference has to go before the screen is hidden, or the release checked below
    // could not happen.
    panel.reset();
    Q::setToMain();
    EXPECT_TRUE(gone.expired()) << "hidden, the screen is released";
    EXPECT_FALSE(LoadingSpinner::isShown()) << "the dropped build's spinner goes with it";
    // The reply arrives when the screen no longer exists, and the wait after it outlasts the
    // second build's delay. Neither may touch the released panel or bring it back.
    ASSERT_TRUE(settle());
    hs.runtime().advance(300);  // the delay passes too
    EXPECT_FALSE(shownHeroList());
}
