// The home screen against the loopback game server: what each show asks and
// applies, the tutorial's part, the story roll, the first-entry announcements
// and the strip of working heroes.
#include <gtest/gtest.h>

#include <vector>

#include "data/info/HeroPool.h"
#include "data/info/event/MyEvent.h"
#include "data/record/RecordInfo.h"
#include "engine/display/DisplayEvent.h"
#include "panelModules/heroList/HeroListPanel.h"
#include "panelModules/mainMenu/AnnoucementPanel.h"
#include "panelModules/mainMenu/MainMenuBtn.h"
#include "panelModules/mainMenu/MainMenuBtns.h"
#include "panelModules/mainMenu/MainMenuHeroList.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "panelModules/mainMenu/ServerAnnTip.h"
#include "panelModules/mainMenu/worldMap/WorldMap.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/sound/SoundManager.h"
#include "ui/SettingPanel.h"
#include "ui/TextMovie.h"

using namespace varnholt;
using Q = QelPanelManager;

namespace {

// Enters the home screen through the panel manager and checks what each entry asks of the server,
// applies to the player state and leaves on screen. The usual path is goOnline(), the answers,
// enterMenu() and settle(), after which the results are read from the shared player state and from
// the panel. MainMenuPanel::_isFirstIn decides whether the announcements are still due and
// TutorialLogic::curServerStep what is requested and applied; both belong to the process, so a
// test sets them before the entry they should affect. The hero strip is also tested without the
// panel, where its fold is read at construction.
constexpr const char* kMainInfo =
    R"({"qbLeftTime":120,"jade":777,"money":4321,"ts":1700000000,"ap":33,"apTs":600,)"
    R"("dongBeginLeft":3600,"mengBeginLeft":7200,"remind":{"store":1,"quest":0,"friend":0,"newSrvReward":0,"activity":{"3":1}}})";

// Records the player-state events in the order they come.
class EventProbe {
public:
    // A probe has to exist before the change it should record, since it hears only events sent
    // after this point.
    EventProbe() {
        for (const char* type : {MyEvent::GOLD_CHANGE, MyEvent::DIAMOND_CHANGE, MyEvent::AP_CHANGE,
                                 MyEvent::AP_TS_CHANGE})
            _handles.push_back(GameUtils::myInfo().addEventListener(
                type, [this, type](engine::Event&) { events.emplace_back(type); }));
    }
    // The player state outlives the probe and the listeners capture this, so one left registered
    // would write into a destroyed vector.
    ~EventProbe() {
        for (const auto& h : _handles) GameUtils::myInfo().removeEventListener(h);
    }
    std::vector<std::string> events;

private:
    std::vector<engine::ListenerHandle> _handles;
};

class MainMenuPanelTest : public MenuFixture {
protected:
    // Runs before the fixture's own destructor, so the menu's music is stopped before the shared
    // state is reset.
    ~MainMenuPanelTest() override { SoundManager::stopBGM(); }
    static MyInfo& my() { return GameUtils::myInfo(); }
};

}  // namespace

TEST_F(MainMenuPanelTest, ShowAsksForTheMainInfoAndAppliesItInTheTablesOrder) {
    goOnline();
    answerMenu();
    // Takes the place of the bare reply that answerMenu() registered for this path.
    answer("/Interface/getMainInfo", kMainInfo);
    EventProbe probe;
    auto menu = enterMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent("/Interface/getMainInfo"), 1);
    EXPECT_EQ(my().quickBattleSec, 120);
    EXPECT_DOUBLE_EQ(my().diamond(), 777);
    EXPECT_DOUBLE_EQ(my().gold(), 4321);
    EXPECT_DOUBLE_EQ(my().ts(), 1700000000);
    EXPECT_EQ(my().curAP(), 33);
    EXPECT_EQ(my().APTs(), 600);
    EXPECT_EQ(my().dongBeginLeft, 3600);
    // The reply's mengBeginLeft ends up in southManBeginLeft.
    EXPECT_EQ(my().southManBeginLeft, 7200);
    EXPECT_TRUE(MainMenuTips::isShopTips());
    // jade, then gold, then stamina: the reply's order.
    const std::vector<std::string> order(probe.events.begin(), probe.events.begin() + 3);
    // The probe also listens for AP_TS_CHANGE, so only the first three events are compared.
    EXPECT_EQ(order, (std::vector<std::string>{MyEvent::DIAMOND_CHANGE, MyEvent::GOLD_CHANGE, MyEvent::AP_CHANGE}));
    EXPECT_TRUE(menu->btns()->shopBtn()->tipShown());
    // The activity dot comes from the entry "3":1 in the reply's remind object. The test never
    // calls updateTips(); the panel redraws the dots when the reply is applied.
    EXPECT_TRUE(menu->btns()->activityBtn()->tipShown());
    // The first entry online, outside the tutorial, opens the announcements once.
    EXPECT_TRUE(shownPopup<AnnoucementPanel>());
    EXPECT_FALSE(MainMenuPanel::_isFirstIn);
    EXPECT_NE(SoundManager::getInstance().urlBGM().find("qel_menu.mp3"), std::string::npos);
}

TEST_F(MainMenuPanelTest, AMissingOrMistypedFieldIsSkippedWithOneLineNamingIt) {
    my().setGold(50);
    my().setCurAP(7);
    vtest::TraceCapture trace;
    // Called without a panel or a server. The text in money and the null in ts are skipped, while
    // the valid ap between them still goes through: gold stays 50 and stamina goes from 7 to 12.
    MainMenuPanel::applyMainInfo(nlohmann::json::parse(R"({"money":"lots","ap":12,"ts":null})"));
    EXPECT_DOUBLE_EQ(my().gold(), 50);
    EXPECT_EQ(my().curAP(), 12);
    int lines = 0;
    for (const auto& l : trace.lines())
        if (l.find("[main menu] the main info") != std::string::npos) {
            ++lines;
            EXPECT_NE(l.find("money"), std::string::npos);
            EXPECT_NE(l.find("ts"), std::string::npos);
            // A field that is absent altogether is named as well, not just those of the wrong
            // type.
            EXPECT_NE(l.find("remind"), std::string::npos);
        }
    // All the bad fields share one line; a line for each would make this count higher.
    EXPECT_EQ(lines, 1);
}

TEST_F(MainMenuPanelTest, TutorialStepFiveSendsNothingAndShowsNoNoticeBarStepTwelveKeepsJadeAndGold) {
    goOnline();
    answerMenu();
    answer("/Interface/getMainInfo", kMainInfo);
    answer("/Activity/getActivityInfo", "[]");
    TutorialLogic::initServerStep(5);
    ASSERT_NE(TutorialLogic::curStep, 0);
    // Values unlike the reply's 4321 and 777, so the later checks can tell kept amounts from
    // applied ones.
    my().setGold(100);
    my().setDiamond(10);
    auto menu = enterMenu();
    ASSERT_TRUE(settle());
    // An answer is registered for this path, so the zero shows that the menu did not ask.
    EXPECT_EQ(sent("/Interface/getMainInfo"), 0);
    EXPECT_EQ(menu->serverAnnTip(), nullptr);
    // Inside the tutorial the first entry shows the current row again and uses
    // up the announcements.
    ASSERT_TRUE(TutorialUI::instance());
    EXPECT_TRUE(TutorialUI::instance()->isShown());
    EXPECT_FALSE(shownPopup<AnnoucementPanel>());
    EXPECT_FALSE(MainMenuPanel::_isFirstIn);

    Q::setPanelState(Q::STATE_HERO_LIST);
    // The step is changed while another screen is up, so that the return to the menu is the show
    // that sees it.
    TutorialLogic::curServerStep = TutorialLogic::LAST_SERVER_STEP;
    Q::setToLastState();
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent("/Interface/getMainInfo"), 1);
    EXPECT_DOUBLE_EQ(my().gold(), 100);
    EXPECT_DOUBLE_EQ(my().diamond(), 10);
    // The same reply that left gold and jade alone does set the stamina and the timestamp: the
    // last step skips two fields, not the whole reply.
    EXPECT_EQ(my().curAP(), 33);
    EXPECT_DOUBLE_EQ(my().ts(), 1700000000);

    // Out of the tutorial later in the run: still no announcement.
    TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
    Q::setPanelState(Q::STATE_HERO_LIST);
    Q::setToLastState();
    ASSERT_TRUE(settle());
    // The entry at step five already cleared _isFirstIn, so finishing the tutorial does not bring
    // the announcements back.
    EXPECT_FALSE(shownPopup<AnnoucementPanel>());
}

TEST_F(MainMenuPanelTest, AReplyAfterLeavingIsStillApplied) {
    goOnline();
    answerMenu();
    answer("/Interface/getMainInfo", kMainInfo);
    MainMenuPanel::_isFirstIn = false;
    auto menu = enterMenu();
    // The clock is not advanced between entering and leaving, so the request is still open here.
    Q::setPanelState(Q::STATE_FRIENDS);  // before the reply comes
    // The panel drops its notice bar and map on leaving, although the test still holds the panel
    // itself.
    EXPECT_EQ(menu->serverAnnTip(), nullptr);
    EXPECT_EQ(menu->worldMap(), nullptr);
    ASSERT_TRUE(settle());
    EXPECT_DOUBLE_EQ(my().gold(), 4321);
    // The dots are redrawn on the panel while it is off screen, so its buttons have to outlive the
    // leaving.
    EXPECT_TRUE(menu->btns()->shopBtn()->tipShown());
}

TEST_F(MainMenuPanelTest, AStoryRollsFirstAndNotAgainOnComingBack) {
    MainMenuPanel::_isFirstIn = true;
    // The literal holds a backslash followed by the letter n, not a line break.
    auto menu = enterMenu(MainMenuStateData{"第一章\\n风起"});
    ASSERT_TRUE(menu->textMovie());
    // The story is taken out of the state data on entry; if it stayed there, coming back would
    // roll it again.
    EXPECT_FALSE(Q::curData().has_value());
    EXPECT_TRUE(MainMenuPanel::_isFirstIn);  // the check waits for the roll
    menu->textMovie()->skip();
    // Skipping runs the delayed first-entry check within the same call; no time is advanced.
    EXPECT_FALSE(MainMenuPanel::_isFirstIn);
    EXPECT_EQ(menu->textMovie(), nullptr);
    Q::setPanelState(Q::STATE_RANK_LIST);
    Q::setToLastState();
    EXPECT_EQ(menu->textMovie(), nullptr);
}

TEST_F(MainMenuPanelTest, TheMapIsRebuiltOnEachEntryAndAChosenCityOpensItsChapter) {
    auto menu = enterMenu();
    // Holding the old map keeps its address in use, so the inequality below cannot be upset by a
    // new map placed in the same memory.
    auto first = menu->worldMap();
    ASSERT_TRUE(first);
    // Index 0 is the bottom of the display list: the map lies under everything else on the panel,
    // after a rebuild too.
    EXPECT_EQ(menu->getChildIndex(first.get()), 0);
    // The event carries the city's number, 3, which has to come out as the sceneID of the next
    // state.
    first->dispatchEvent(engine::Event(WorldMap::MAP_GROUP_SELECTED, false, 3));
    hs.runtime().advance(200);
    ASSERT_EQ(Q::curState(), Q::STATE_LEVEL_SELECTED);
    EXPECT_EQ(std::any_cast<LevelSelectedStateData>(Q::curData()).sceneID, 3);
    Q::setToLastState();
    ASSERT_TRUE(menu->worldMap());
    EXPECT_NE(menu->worldMap(), first);
    EXPECT_EQ(menu->getChildIndex(menu->worldMap().get()), 0);
}

TEST_F(MainMenuPanelTest, SettingsButtonOpensTheFullSettingsAndTheNoticeBarStandsUnderTheStatusBar) {
    auto menu = enterMenu();
    ASSERT_TRUE(menu->serverAnnTip());
    EXPECT_DOUBLE_EQ(menu->serverAnnTip()->x(), 270);
    EXPECT_DOUBLE_EQ(menu->serverAnnTip()->y(), 65);
    tap(*menu->settingBtn());
    auto settings = shownPopup<SettingPanel>();
    ASSERT_TRUE(settings);
    EXPECT_NE(settings->annArea(), nullptr);
}

TEST_F(MainMenuPanelTest, SlotsFollowTheLevelAndRedrawOnlyOnTheNextShow) {
    // The level follows from the experience. At level 3 the strip has two heroes and three locked
    // slots; at level 10 the third slot is open.
    my().setExp(StaticData::getWholeLvExp(3));
    my().addHero(HeroPool::createNewHero(10001, 1));
    my().addHero(HeroPool::createNewHero(10002, 2));
    using S = MainMenuHeroList::Slot;
    auto menu = enterMenu();
    auto& strip = *menu->heroList();
    // The heroes came before the panel: built with it.
    EXPECT_EQ(strip.slotKinds(), (std::vector<S>{S::Hero, S::Hero, S::Locked, S::Locked, S::Locked}));
    my().setExp(StaticData::getWholeLvExp(10));
    // The strip only notes that it is out of date; the next show redraws it and clears the mark.
    EXPECT_TRUE(strip.changed());
    EXPECT_EQ(strip.slotKinds()[2], S::Locked);  // not while on screen
    Q::setPanelState(Q::STATE_ITEM_LIST);
    Q::setToLastState();
    EXPECT_EQ(strip.slotKinds(), (std::vector<S>{S::Hero, S::Hero, S::Open, S::Locked, S::Locked}));
    EXPECT_FALSE(strip.changed());

    tap(*strip.tapArea());
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_LIST);
    // The hero screen opens on the line-up and forgets the menu's tab, so a
    // return shows the tab used last.
    auto heroes = std::dynamic_pointer_cast<HeroListPanel>(Q::getPanel(Q::PANEL_HERO_LIST));
    ASSERT_TRUE(heroes);
    EXPECT_EQ(heroes->index(), HeroListPanel::TAB_WORKING);
    // The data is used up on entry, as with the story above.
    EXPECT_FALSE(Q::curData().has_value());
}

TEST_F(MainMenuPanelTest, TheFoldIsSavedAtOnceAndKeptAcrossARestartButInertInsideTheTutorial) {
    auto strip = std::make_shared<MainMenuHeroList>();
    // The strip is not on the stage, so the event stands in for a tap.
    strip->foldBtn()->dispatchEvent(engine::Event(engine::DisplayEvent::TRIGGERED));
    EXPECT_TRUE(strip->folded());
    EXPECT_TRUE(strip->unfoldBtn()->visible());
    // A new run reads the record.
    GameUtils::preferenceInfo().setHeroInforListIsClose(false);
    // The flag in memory was just set to false, so the true read back can only come from the
    // record written at the tap.
    RecordInfo::initRecordData();
    EXPECT_TRUE(GameUtils::preferenceInfo().heroInforListIsClose());
    auto again = std::make_shared<MainMenuHeroList>();
    EXPECT_TRUE(again->folded());
    TutorialLogic::curServerStep = 3;
    auto tutorial = std::make_shared<MainMenuHeroList>();
    // The stored fold is still true, but a strip built inside the tutorial ignores it and starts
    // open.
    EXPECT_FALSE(tutorial->folded());
    tutorial->foldBtn()->dispatchEvent(engine::Event(engine::DisplayEvent::TRIGGERED));
    EXPECT_FALSE(tutorial->folded());
    // These strips were never given to a parent, so the test disposes them itself.
    strip->dispose();
    again->dispose();
    tutorial->dispose();
}
