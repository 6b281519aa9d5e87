/*
 * Drives the static panel navigator on a headless stage and checks its state stack, the panels and
 * backdrop on screen, the popups and the start of battles. Many tests register a probe under a
 * panel's name, request states, then read both the stack and the probe's counters. The navigator
 * and the battle launcher keep their data in static fields, so the fixture empties the navigator
 * before a test, and the tests that start battles clear the launcher's fields themselves. The
 * tests advance the runtime by hand, which lets them look at the moment before a delayed switch.
 */
#include "managers/QelPanelManager.h"

#include <gtest/gtest.h>

#include "app/GameMain.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "support/HeadlessStage.h"
#include "support/Seams.h"
#include "support/ShellReset.h"
#include "support/TouchSim.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/IPopupable.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/slComponent/UIMananger.h"
#include "ui/ConfirmPanel.h"
#include "ui/GamePrompts.h"
#include "ui/LoadingSpinner.h"
#include "data/gameConst/LevelConst.h"
#include "data/vo/GameSceneVO.h"
#include "utils/GameSceneUtil.h"
#include "toolkit/slComponent/GameBtn.h"
#include "ui/PlaceholderPanel.h"

using namespace varnholt;
using Q = QelPanelManager;

namespace {

// A panel that notes what the navigator does with it.
struct ProbePanel : AppPanel {
    explicit ProbePanel(const std::string& name) : AppPanel(name) {}
    // Records the data without calling the base version, so nothing is built from it.
    void initData(const std::any& data) override {
        ++inits;
        lastData = data;
    }
    void show() override {
        // The count is taken first and the base call still runs, so the probe goes on and off the
        // screen like a normal panel. The same holds for hide().
        ++shows;
        AppPanel::show();
    }
    void hide() override {
        ++hides;
        AppPanel::hide();
    }
    int inits = 0, shows = 0, hides = 0;
    // Empty before the first initData and also after one that passed an empty value, so a check
    // for emptiness needs the inits count beside it.
    std::any lastData;
};

// Counts the calls to its own show and hide and does nothing else. A popup that has left the
// manager with ownHides still 0 was therefore removed without being asked to close itself.
struct TestPopup : engine::Sprite, IPopupable {
    bool overlap() const override { return false; }
    bool overlapMask() const override { return true; }
    void show() override { ++ownShows; }
    void hide() override { ++ownHides; }
    int ownShows = 0, ownHides = 0;
};

// The navigator over a display root, its stack emptied.
class Navigator : public testing::Test {
protected:
    // The order matters. The login probe has to be registered before the root is built, because
    // the root shows that screen as it starts. Q::reset() forgets the panels but leaves them on
    // screen, so removeAll has to follow it to give an empty display.
    void SetUp() override {
        probe(Q::PANEL_LOGIN);  // the root starts on a login screen that loads nothing
        root = std::make_shared<GameMain>();
        stage.stage().addChild(root);
        stage.runtime().advance(200);  // the start settles
        Q::reset();
        UIMananger::removeAll(true);
    }
    std::shared_ptr<ProbePanel> probe(const std::string& panelName) {
        auto panel = std::make_shared<ProbePanel>(panelName);
        // The factory hands out the same instance at each call, so the counters keep adding up
        // even if the navigator asks for the panel again. Register the probe before its state is
        // requested, since the navigator caches panels.
        Q::setPanelClass(panelName, [panel](const std::string&) { return panel; });
        return panel;
    }
    std::any data(int v) { return v; }

    // Members are destroyed in reverse order: the root reference goes first, then the stage, and
    // the reset object last.
    vtest::ShellReset reset;
    vtest::HeadlessStage stage{960, 640};
    std::shared_ptr<GameMain> root;
};

}  // namespace

TEST_F(Navigator, ConstantsKeepTheirTexts) {
    EXPECT_EQ(Q::STATE_SHOP, "STATE_TRAVEN");
    EXPECT_EQ(Q::PANEL_SHOP, "PANEL_TRAVEN");
    EXPECT_EQ(Q::PANEL_LEVEL_SELECTE, "PANEL_LEVEL_SELECTE");
    EXPECT_EQ(Q::PANEL_RAID_SOUNTH_MAN, "PANEL_RAID_SOUNTH_MAN");
    // The class name cannot be derived from the panel name: SOUNTH turns into South and the ending
    // is Panl. Both spellings are pinned as they stand.
    EXPECT_EQ(Q::panelClassName(Q::PANEL_RAID_SOUNTH_MAN), "RaidSouthManPanl");
    // A name without a class gives an empty string, not an error.
    EXPECT_EQ(Q::panelClassName("PANEL_NONE"), "");
}

TEST_F(Navigator, EnteringAStateShowsItsPanelWithItsData) {
    auto menu = probe(Q::PANEL_MAIN_MENU);
    auto shop = probe(Q::PANEL_SHOP);
    Q::setPanelState(Q::STATE_MAIN_MENU, data(7));
    EXPECT_EQ(menu->inits, 1);
    EXPECT_EQ(std::any_cast<int>(menu->lastData), 7);
    EXPECT_TRUE(UIMananger::contains(menu.get()));
    // The first half guards the case where no backdrop has been made yet, as get() would then give
    // null.
    EXPECT_FALSE(Q::baseBG() && UIMananger::contains(Q::baseBG().get())) << "the main menu has no backdrop";

    Q::setPanelState(Q::STATE_SHOP);
    EXPECT_EQ(menu->hides, 1);
    EXPECT_FALSE(UIMananger::contains(menu.get()));
    ASSERT_TRUE(Q::baseBG());
    EXPECT_EQ(UIMananger::getBaseContainer()->getChildIndex(Q::baseBG().get()), 0) << "the backdrop lies under the panel";
    EXPECT_TRUE(UIMananger::contains(shop.get()));
    // The last state is the entry just below the top of the stack, and lastData is the data stored
    // with that same entry.
    EXPECT_EQ(Q::lastState(), Q::STATE_MAIN_MENU);
    EXPECT_EQ(std::any_cast<int>(Q::lastData()), 7);
}

TEST_F(Navigator, TheCurrentStateAgainIsIgnoredAlsoWithOtherData) {
    auto menu = probe(Q::PANEL_MAIN_MENU);
    Q::setPanelState(Q::STATE_MAIN_MENU, data(1));
    // Only the state is compared with the current one. The data 2 is dropped: it neither replaces
    // the stored 1 nor reaches the panel.
    Q::setPanelState(Q::STATE_MAIN_MENU, data(2));
    EXPECT_EQ(Q::states().size(), 1u);
    EXPECT_EQ(menu->inits, 1);
    EXPECT_EQ(std::any_cast<int>(Q::curData()), 1);
}

TEST_F(Navigator, GoingBackShowsThePreviousScreenWithItsStoredData) {
    auto menu = probe(Q::PANEL_MAIN_MENU);
    Q::setPanelState(Q::STATE_MAIN_MENU, data(5));
    // This overwrites the data kept in the top stack entry, so the 5 is gone before the next state
    // is pushed on top.
    Q::setCurData({});  // the menu clears its one-shot data
    Q::setPanelState(Q::STATE_HERO_LIST, data(2));
    Q::setToLastState();
    EXPECT_EQ(Q::states(), std::vector<std::string>{Q::STATE_MAIN_MENU});
    // Going back runs initData a second time on the same panel, this time with the emptied value.
    // Without the count, an empty lastData could also mean that no call was made.
    EXPECT_EQ(menu->inits, 2);
    EXPECT_FALSE(menu->lastData.has_value());
}

TEST_F(Navigator, BackWithFewerThanTwoEntriesEmptiesTheStackAndTheNextRequestStartsAnew) {
    Q::setToLastState();
    EXPECT_TRUE(Q::states().empty());
    Q::setPanelState(Q::STATE_MAIN_MENU);
    // A single entry has nothing below it to return to, so it is dropped and no state takes its
    // place. The current state is then nullopt, which differs from an empty text.
    Q::setToLastState();
    EXPECT_TRUE(Q::states().empty());
    EXPECT_EQ(Q::curState(), std::nullopt);
    EXPECT_FALSE(Q::curData().has_value());
    Q::setPanelState(Q::STATE_SHOP);
    EXPECT_EQ(Q::states(), std::vector<std::string>{Q::STATE_SHOP});
}

TEST_F(Navigator, ToMainForgetsTheStack) {
    Q::setPanelState(Q::STATE_LOGIN, false);
    Q::setPanelState(Q::STATE_SHOP);
    Q::setPanelState(Q::STATE_HERO_LIST);
    Q::setToMain();
    EXPECT_EQ(Q::states(), std::vector<std::string>{Q::STATE_MAIN_MENU});
    // With one entry left there is no earlier state, so a step back cannot lead to the shop or the
    // login screen.
    EXPECT_EQ(Q::lastState(), std::nullopt);
}

// The stack is menu 0, hero list 1, shop 2, hero list 3, wall 4. Removing the hero list takes the
// entry with data 3; had the lower one gone, the order left would be menu, shop, hero list, wall.
TEST_F(Navigator, RemoveStateDropsTheTopmostEntryOfThatStateWithoutASwitch) {
    Q::setPanelState(Q::STATE_MAIN_MENU, data(0));
    Q::setPanelState(Q::STATE_HERO_LIST, data(1));
    Q::setPanelState(Q::STATE_SHOP, data(2));
    Q::setPanelState(Q::STATE_HERO_LIST, data(3));
    Q::setPanelState(Q::STATE_WALL_LEVELUP, data(4));
    Q::removeState(Q::STATE_CASH_SHOP);  // not on the stack
    EXPECT_EQ(Q::states().size(), 5u);
    Q::removeState(Q::STATE_HERO_LIST);
    EXPECT_EQ(Q::states(), (std::vector<std::string>{Q::STATE_MAIN_MENU, Q::STATE_HERO_LIST, Q::STATE_SHOP,
                                                     Q::STATE_WALL_LEVELUP}));
    EXPECT_EQ(Q::curState(), Q::STATE_WALL_LEVELUP);
    // The wall entry leaves the stack and the shop below it is entered with its own data 2.
    Q::setToLastState();  // back skips the removed entry
    EXPECT_EQ(Q::curState(), Q::STATE_SHOP);
    EXPECT_EQ(std::any_cast<int>(Q::curData()), 2);
}

TEST_F(Navigator, TheChapterScreenSwitchesBehindTheSpinnerAndASecondRequestIsDropped) {
    Q::setPanelState(Q::STATE_MAIN_MENU);
    Q::setPanelState(Q::STATE_LEVEL_SELECTED, data(1));
    EXPECT_TRUE(LoadingSpinner::isShown());
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU) << "the switch waits 0.1 s";
    // The current state is still the main menu, so the check for a repeated state cannot catch
    // this request. It is dropped because a switch is already waiting, and the data 1 of the first
    // request wins.
    Q::setPanelState(Q::STATE_LEVEL_SELECTED, data(2));
    stage.runtime().advance(150);
    EXPECT_EQ(Q::states(), (std::vector<std::string>{Q::STATE_MAIN_MENU, Q::STATE_LEVEL_SELECTED}))
        << "pushed once";
    EXPECT_EQ(std::any_cast<int>(Q::curData()), 1);
    EXPECT_FALSE(LoadingSpinner::isShown());

    // Back from a screen over the chapter screen goes through the delay again.
    Q::setPanelState(Q::STATE_SHOP);
    // Back takes off both the shop and the chapter entry, then requests the chapter again. As that
    // request is delayed, the stack holds just the main menu until the 0.1 s are over.
    Q::setToLastState();
    EXPECT_TRUE(LoadingSpinner::isShown());
    EXPECT_EQ(Q::states(), std::vector<std::string>{Q::STATE_MAIN_MENU}) << "two entries shorter meanwhile";
    stage.runtime().advance(150);
    EXPECT_EQ(Q::curState(), Q::STATE_LEVEL_SELECTED);
    EXPECT_FALSE(LoadingSpinner::isShown());
}

TEST_F(Navigator, TheManualEndsWithTheSpinnerHiddenAndAStateSwitchClearsThePopups) {
    auto popup = std::make_shared<TestPopup>();
    PopupManager::show(popup);
    LoadingSpinner::show();
    Q::setPanelState(Q::STATE_GAME_MANUAL);
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_FALSE(PopupManager::contain(popup));
    // The switch takes the popup out of the manager directly, so code in a popup's hide() must not
    // be relied on for cleaning up after a change of state.
    EXPECT_EQ(popup->ownHides, 0) << "the popup's own closing does not run";
}

TEST_F(Navigator, ABattleStateHidesThePanelsAndCallsTheLauncher) {
    auto menu = probe(Q::PANEL_MAIN_MENU);
    // The shop comes first so that a backdrop has been made before the battle state has to leave
    // the display empty.
    Q::setPanelState(Q::STATE_SHOP);
    Q::setPanelState(Q::STATE_MAIN_MENU);
    vtest::TraceCapture traces;
    // This loader never calls its callback, so the launch fills in its data and then stays waiting
    // for resources.
    GameSceneUtil::resourceLoader = [](const PreGameLoadingData&, std::function<void()>) {};
    // The fields are group 3, level 3002 and the flag for the hard type; the next test passes
    // false and gets the normal type.
    Q::setPanelState(Q::STATE_IN_GAME, InGameStateData{3, 3002, true, {}});
    EXPECT_EQ(menu->hides, 1);
    EXPECT_EQ(UIMananger::getNumChildren(), 0) << "no panel and no backdrop";
    EXPECT_TRUE(Q::hasPanel(Q::PANEL_MAIN_MENU)) << "the main menu stays cached";
    ASSERT_NE(GameSceneUtil::vo, nullptr);
    EXPECT_EQ(GameSceneUtil::vo->type, LevelConst::TYPE_HARD);
    EXPECT_EQ(GameSceneUtil::_groupID, 3);
    EXPECT_EQ(GameSceneUtil::_levelID, 3002);
    // Data of the wrong type leads to a trace line, not to an exception from the cast.
    Q::setPanelState(Q::STATE_RAID_GAME, std::string("not the raid's data"));
    EXPECT_TRUE(traces.contains("STATE_RAID_GAME without its battle data"));
    // These fields are static and would carry the loader and the battle data into the next test.
    GameSceneUtil::resourceLoader = nullptr;
    GameSceneUtil::hideGame();
    GameSceneUtil::vo = nullptr;
    GameSceneUtil::myInfoDatas = nullptr;
}

TEST_F(Navigator, EachBattleStateReachesItsLauncherEntry) {
    // The launches wait for resources that never come.
    GameSceneUtil::resourceLoader = [](const PreGameLoadingData&, std::function<void()>) {};
    vtest::TraceCapture traces;  // the tables are empty here
    const std::pair<std::string, std::any> states[] = {
        {Q::STATE_IN_GAME, InGameStateData{1, 1002, false, {}}},
        {Q::STATE_INSTANCE_GAME, InstanceStateData{10001}},
        {Q::STATE_WOODMAN_GAME, WoodManStateData{0, 20001}},
        {Q::STATE_ENDLESS_GAME, {}},
        {Q::STATE_TOWER_GAME, {}},
        {Q::STATE_RAID_GAME, RaidStateData{2, "key1", 5000}},
        {Q::STATE_RAID_SOUTH_GAME, RaidStateData{3, "key2", 6000}},
        {Q::STATE_PVP_GAME, PvpStateData{"key3", {}, {}, 4, 20}},
    };
    // Matched to the states above by index, so a new state needs its type at the same place in
    // this list.
    const std::string types[] = {LevelConst::TYPE_NORMAL, LevelConst::TYPE_INSTANCE, LevelConst::TYPE_WOODMAN,
                                 LevelConst::TYPE_ENDLESS, LevelConst::TYPE_TOWER, LevelConst::TYPE_RAID_BOSS,
                                 LevelConst::TYPE_RAID_SOUTH_MAN_BOSS, LevelConst::TYPE_PVP};
    for (std::size_t i = 0; i < std::size(states); ++i) {
        SCOPED_TRACE(states[i].first);
        Q::setPanelState(states[i].first, states[i].second);
        // From the second pass on, vo is already set by the pass before, so it is the type check
        // that shows the new launch arrived.
        ASSERT_NE(GameSceneUtil::vo, nullptr);
        EXPECT_EQ(GameSceneUtil::vo->type, types[i]);
    }
    // The PvP state is last in the list, so its key is the one left in vo.
    EXPECT_EQ(GameSceneUtil::vo->key, "key3");
    GameSceneUtil::resourceLoader = nullptr;
    GameSceneUtil::hideGame();
    GameSceneUtil::vo = nullptr;
    GameSceneUtil::myInfoDatas = nullptr;
}

TEST_F(Navigator, AStateWithoutAPanelYetShowsAPlaceholderNamingIt) {
    Q::setPanelState(Q::STATE_JUNJI, false);
    auto panel = std::dynamic_pointer_cast<PlaceholderPanel>(Q::getPanel(Q::PANEL_JUNJI));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->state(), Q::STATE_JUNJI);
    EXPECT_EQ(panel->className(), "JunjiPanel");
    // The data was false, yet it counts as data: a std::any holding false still has a value.
    EXPECT_TRUE(panel->hasData());
    EXPECT_TRUE(UIMananger::contains(panel.get()));

    vtest::TraceCapture traces;
    // A state the navigator does not know still goes on the stack and is traced, while the panel
    // shown before stays in place.
    Q::setPanelState("STATE_UNKNOWN");
    EXPECT_EQ(Q::curState(), "STATE_UNKNOWN");
    EXPECT_TRUE(traces.contains("[set panel state] STATE_UNKNOWN"));
    EXPECT_TRUE(UIMananger::contains(panel.get())) << "nothing else changes on screen";
}

TEST_F(Navigator, ResetForgetsStacksPanelsAndBackdrop) {
    Q::setPanelState(Q::STATE_SHOP);
    // Keeps its own reference, because the navigator gives up the backdrop in reset() and could
    // not be asked for it afterwards.
    auto bg = Q::baseBG();
    ASSERT_TRUE(bg);
    Q::reset();
    EXPECT_TRUE(Q::states().empty());
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_SHOP));
    EXPECT_FALSE(Q::baseBG());
    EXPECT_TRUE(UIMananger::contains(bg.get())) << "reset does not take it off the screen";
}

TEST_F(Navigator, WithTheMainUiAtlasTheBackdropHasTheWallTilesAndThePaperFrame) {
    // The atlas has to be loaded before the state is entered, as the tiles and the paper frame are
    // drawn from it.
    TextureManager::initMainUI([] {});
    stage.runtime().advance(200);
    auto shop = probe(Q::PANEL_SHOP);
    Q::setPanelState(Q::STATE_SHOP);
    ASSERT_TRUE(Q::baseBG());
    ASSERT_TRUE(Q::paperBG());
    const auto& base = *UIMananger::getBaseContainer();
    EXPECT_EQ(base.getChildIndex(Q::baseBG().get()), 0);
    EXPECT_EQ(base.getChildIndex(Q::paperBG().get()), 1);
    EXPECT_EQ(base.getChildIndex(shop.get()), 2);
    EXPECT_DOUBLE_EQ(Q::paperBG()->y(), 64);
    // The paper reaches the bottom of the stage: 64 + 576 = 640.
    EXPECT_DOUBLE_EQ(Q::paperBG()->height(), 576);
    EXPECT_GE(Q::baseBG()->getBounds(nullptr).width, 960) << "the tiles cover the stage";
    Q::showBasePaperBG(true, 500, 100);
    EXPECT_DOUBLE_EQ(Q::paperBG()->height(), 500);
    EXPECT_EQ(base.getChildIndex(Q::paperBG().get()), 1) << "already there: only height and y change";
}

TEST_F(Navigator, TheWallTilesOfTheBackdropJoinWithoutASeam) {
    TextureManager::initMainUI([] {});
    stage.runtime().advance(200);
    auto shop = probe(Q::PANEL_SHOP);
    Q::setPanelState(Q::STATE_SHOP);
    // Takes the paper frame away so that the wall tiles are not covered in the picture.
    Q::showBasePaperBG(false);
    ASSERT_TRUE(Q::baseBG());
    const auto frame = stage.frame();
    stage.keep("base-backdrop");
    // Tiles of 160 × 160 every 137 px, the first 23 px left of the stage.
    const int step = 160 - Q::BASE_BG_TILE_OVERLAP;
    // The second column starts at -23 + 137 = 114, which is also step minus overlap, so joints are
    // checked from x 114 on, every 137 px. The rows do not overlap, hence joints at y 160, 320 and
    // so on.
    vtest::expectNoSeams(frame, true, step - Q::BASE_BG_TILE_OVERLAP, step, 0, 640);
    vtest::expectNoSeams(frame, false, 160, 160, 0, 960);
}

TEST_F(Navigator, APlaceholderPanelGoesBackThroughItsBackButton) {
    TextureManager::initMainUI([] {});
    stage.runtime().advance(200);
    Q::setPanelState(Q::STATE_MAIN_MENU);
    Q::setPanelState(Q::STATE_FRIENDS);
    auto panel = std::dynamic_pointer_cast<PlaceholderPanel>(Q::getPanel(Q::PANEL_FRIENDS));
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->backBtn());
    const auto& btn = *panel->backBtn();
    EXPECT_DOUBLE_EQ(btn.x(), 960 - btn.width() - 5);
    EXPECT_DOUBLE_EQ(btn.y(), 5);
    vtest::TouchSim touch(stage.stage());
    // The button's x and y are used as stage coordinates, which counts on the panel not being
    // shifted on the stage.
    touch.tap(btn.x() + btn.width() / 2, btn.y() + btn.height() / 2);
    EXPECT_EQ(Q::states(), std::vector<std::string>{Q::STATE_MAIN_MENU});
}

TEST_F(Navigator, TheJadeOfferLeadsToTheCashShop) {
    GamePrompts::showDiamondNotEnough();
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "主公，勾玉不够啦，要去购买吗？");
    ConfirmPanel::tapConfirm();
    // The state is read after 200 ms, so the test does not depend on the switch happening inside
    // the tap.
    stage.runtime().advance(200);
    EXPECT_EQ(Q::curState(), Q::STATE_CASH_SHOP);
}
