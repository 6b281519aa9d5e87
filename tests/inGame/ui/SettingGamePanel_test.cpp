// The pre-battle placement's start: the begin request of each game type
// against a loopback game server (path, fields in order, the key of the
// reply), the tower's floor and run payment, the starts without a request,
// the stamina, a refused begin, the stored cells, the back button, the
// training tip, the tutorial's first drag and the development auto-start.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/gameConst/LevelConst.h"
#include "data/info/TowerGameInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/record/RecordInfo.h"
#include "engine/storage/LocalRecord.h"
#include "inGame/MonsterFactory.h"
#include "inGame/ui/PlacementFixture.h"
#include "inGame/ui/SettingGamePanel.h"
#include "inGame/view/role/ARoleView.h"
#include "net/UrlLoaderService.h"
#include "support/GameServer.h"
#include "support/ShippedTables.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameLab.h"

using namespace varnholt;
using Fields = std::vector<std::pair<std::string, std::string>>;

namespace {

// Drives the pre-battle panel from opening to the running fight, or to a refusal. A test starts a
// battle of one game type, goes online if a request is expected, opens the panel, drags figures
// and calls playTheGame(). Online, most starts wait for the reply, whose key is put into the
// scene's data; raids, the arena and offline starts run at once. Stamina, cells and the local
// record change only when the start succeeds, so the tests read them on both sides of the press.
double cx(int column) { return MonsterFactory::getPosxByGridX(column); }
double cy(int row) { return MonsterFactory::getPosyByGridY(row); }

// Holds the loopback server beside the placement fixture's battle. The server is optional: a test
// that does not call online() plays offline.
class SettingGame : public vtest::PlacementFixture {
protected:
    // The server is built on the battle's runtime, so start() must have run before.
    void online() {
        server.emplace(battle->runtime());
        server->goOnline();
    }
    // The fight has begun: the panel is gone and the scene runs its frames.
    [[nodiscard]] static bool fighting() {
        // The scene pointer is tested first, so the check also answers false when no battle
        // exists.
        return GameFactory::gameScene && GameFactory::gameScene->frameHandlerAttached() &&
               !GameFactory::gameScene->isPaused();
    }
    // Replaces the first tower entry with a fresh one that has 3 runs left and makes it the
    // current tower. Earlier payments therefore do not carry over into the next case.
    static void tower(int completed, int status) {
        auto& my = GameUtils::myInfo();
        my.towerGameInfos[0] = std::make_shared<TowerGameInfo>(1, 0, completed, 3, std::vector<int>{}, status, 0);
        my.setCurTowerGameID(1);
    }
    // Reads the record anew on each call. If no cells were ever stored the result is null, which
    // the tests tell apart from an array.
    static nlohmann::json storedCells() {
        engine::LocalRecord record(RecordInfo::RECORD_NAME);
        return record.data().value(RecordInfo::KEY_HERO_POS, nlohmann::json());
    }

    std::optional<vtest::GameServer> server;
};

}  // namespace

TEST_F(SettingGame, EachGameTypeSendsItsBeginRequestAndTheKeyOfTheReplySignsTheBattle) {
    struct Case {
        std::string type;
        int levelID;
        std::string path;
        Fields fields;  // after the token
    };
    // The level field of the endless and tower cases comes from the player's progress set in the
    // loop, not from levelID, which is 0 there. The tower has 20 floors done and asks for 20, not
    // 21. The hard battle is the one with an assisting hero, and its unionId is 7 where the normal
    // battle sends 0.
    const Case cases[] = {
        {LevelConst::TYPE_NORMAL, 1003, "/Mission/beginMissionBattle", {{"groupId", "1"}, {"missionId", "1003"}, {"unionId", "0"}}},
        {LevelConst::TYPE_HARD, 1001003, "/Mission/beginMissionBattle",
         {{"groupId", "1"}, {"missionId", "1001003"}, {"unionId", "7"}}},
        {LevelConst::TYPE_INSTANCE, 10001, "/Copy/begin", {{"sceneLevel", "10001"}}},
        {LevelConst::TYPE_ENDLESS, 0, "/Endless/endlessLevelStart", {{"level", "4"}}},
        {LevelConst::TYPE_TOWER, 0, "/Tower/beginLevel", {{"level", "20"}}},
        {LevelConst::TYPE_WOODMAN, 2013, "/Trial/beginTrial", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        start(c.type, c.levelID, {{10001, 2, 2}});
        if (c.type == LevelConst::TYPE_HARD) assist(10020, 4, 4);
        if (c.type == LevelConst::TYPE_ENDLESS) GameUtils::myInfo().setCurEndlessLevel(4);
        if (c.type == LevelConst::TYPE_TOWER) tower(20, TowerGameInfo::STATE_PROCE);
        online();
        // The raw strings join around the type: for a type T the body is {"key":"key-T"}. A
        // different key per type shows that the key came from this reply and not from the battle
        // before.
        server->answer(c.path, R"({"key":"key-)" + c.type + R"("})");
        const int ap = GameUtils::myInfo().curAP();
        auto panel = SettingGamePanel::open();
        // The training battle opens with its tip on top, which is put away before the press.
        if (c.type == LevelConst::TYPE_WOODMAN) TutorialUI::hide();
        panel->playTheGame();
        // The spinner covers the wait between the press and the reply; settle() then lets the
        // exchange finish.
        EXPECT_TRUE(LoadingSpinner::isShown());
        ASSERT_TRUE(server->settle());
        const auto requests = server->server.requests();
        ASSERT_EQ(requests.size(), 1u);
        // answer() takes the path without the /game prefix, while the recorded request carries it.
        EXPECT_EQ(requests[0].path, "/game" + c.path);
        // The comparison covers order as well as content: the token goes first, then the fields of
        // the case. The training battle sends the token alone.
        Fields expected{{"token", UrlLoaderService::token}};
        expected.insert(expected.end(), c.fields.begin(), c.fields.end());
        EXPECT_EQ(requests[0].fields, expected);
        EXPECT_EQ(GameSceneUtil::vo->key, "key-" + c.type);
        EXPECT_FALSE(LoadingSpinner::isShown());
        EXPECT_TRUE(panel->isDisposed());
        EXPECT_TRUE(fighting());
        // Stamina goes only in story battles.
        const bool story = c.type == LevelConst::TYPE_NORMAL || c.type == LevelConst::TYPE_HARD;
        // The level's cost is looked up only for story battles; the other types need no row in
        // that table and must leave the stamina as it was.
        EXPECT_EQ(GameUtils::myInfo().curAP(), ap - (story ? StaticData::getSceneLevel(c.levelID)->apCost() : 0));
        // The server was built on this battle's runtime, so it goes before the battle is finished
        // and the next pass builds both again.
        server.reset();
        finish();
    }
}

TEST_F(SettingGame, TheTowerAsksForItsNextFloorWithinOneToTwentyAndPaysOnlyANewRun) {
    struct Case {
        int completed;
        int status;
        int floor;
        int countLeft;  // after the reply (3 before)
        int statusAfter;
    };
    // The floor is the completed count plus one, held within 1 to 20: 20 gives 21 and is cut to
    // 20, 0 gives 1, -3 gives -2 and is raised to 1, 7 gives 8. A run not yet started costs one of
    // the 3 counts and becomes a running one; a run already in progress keeps all 3.
    const Case cases[] = {
        {20, TowerGameInfo::STATE_PRE_START, 20, 2, TowerGameInfo::STATE_PROCE},
        {0, TowerGameInfo::STATE_PRE_START, 1, 2, TowerGameInfo::STATE_PROCE},
        {-3, TowerGameInfo::STATE_PRE_START, 1, 2, TowerGameInfo::STATE_PROCE},
        {7, TowerGameInfo::STATE_PROCE, 8, 3, TowerGameInfo::STATE_PROCE},
    };
    start(LevelConst::TYPE_TOWER, 0, {{10001, 2, 2}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.completed);
        tower(c.completed, c.status);
        EXPECT_EQ(SettingGamePanel::towerFloor(), c.floor);
        // The panel is created without being opened and is handed the reply directly, so the
        // payment is tested apart from the request and the fight.
        auto panel = SettingGamePanel::create();
        panel->onLevelBegin(nlohmann::json{{"key", "t"}});
        const auto run = GameUtils::myInfo().getCurTowerInfo();
        EXPECT_EQ(run->countLeft, c.countLeft);
        EXPECT_EQ(run->currStatus, c.statusAfter);
    }
}

TEST_F(SettingGame, RaidsAndTheArenaStartAtThePressWithTheKeyOfTheirScreen) {
    for (const auto& type : {LevelConst::TYPE_RAID_BOSS, LevelConst::TYPE_RAID_SOUTH_MAN_BOSS, LevelConst::TYPE_PVP}) {
        SCOPED_TRACE(type);
        start(type, 0, {{10001, 2, 2}});
        // Set before the panel opens, as the screen that leads to such a battle would have done;
        // the start must leave it alone.
        GameSceneUtil::vo->key = "screen-key";
        // Going online matters here: offline no request could be expected anyway, so the count of
        // 0 below would prove nothing.
        online();
        auto panel = SettingGamePanel::open();
        EXPECT_FALSE(panel->backBtn());
        panel->playTheGame();
        EXPECT_EQ(server->server.requestCount(), 0u);
        EXPECT_FALSE(LoadingSpinner::isShown());
        EXPECT_EQ(GameSceneUtil::vo->key, "screen-key");
        EXPECT_TRUE(fighting());
        server.reset();
        finish();
    }
}

TEST_F(SettingGame, OfflineNothingIsSentAndAStoryLevelStillTakesItsStamina) {
    // No online() follows, so the press has to start the fight without a reply.
    start(LevelConst::TYPE_NORMAL, 1003, {{10001, 2, 2}});
    const int ap = GameUtils::myInfo().curAP();
    GameSceneUtil::vo->key = "";
    auto panel = SettingGamePanel::open();
    drag(cx(2), cy(2), cx(3), cy(4));
    panel->playTheGame();
    // Level 1003 costs 6 stamina.
    EXPECT_EQ(GameUtils::myInfo().curAP(), ap - 6);
    EXPECT_TRUE(fighting());
    EXPECT_TRUE(GameSceneUtil::vo->key.empty());
    // The cells reach the heroes and the local record.
    const auto& hero = GameSceneUtil::myInfoDatas->workingHeroList()[0];
    EXPECT_EQ(std::make_pair(hero->inGamePosX, hero->inGamePosY), std::make_pair(3, 4));
    const auto cells = storedCells();
    ASSERT_TRUE(cells.is_array());
    ASSERT_EQ(cells.size(), 1u);
    // The record names the hero by sid, not by hero id: 101 is the first hero of the line-up.
    EXPECT_EQ(cells[0], (nlohmann::json{{"sid", 101}, {"x", 3}, {"y", 4}}));
}

// The start button lies over the bottom row's middle cells: a hero dropped
// there, name and all, stands under it, and a tap on the button's middle
// starts the fight.
TEST_F(SettingGame, TheStartButtonAnswersAboveAHeroDroppedUnderIt) {
    start(LevelConst::TYPE_NORMAL, 1003, {{10001, 2, 2}, {10002, 3, 5}});
    auto panel = SettingGamePanel::open();
    const auto& button = panel->playBtn();
    ASSERT_TRUE(button);
    // The button's box and the figure's boxes below are all taken with a null target space, so
    // they can be compared with each other and with the tap's point.
    const auto box = button->getBounds(nullptr);
    const double midX = box.x + box.width / 2, midY = box.y + box.height / 2;
    // The cell that holds the button's middle.
    const int column = MonsterFactory::getCurGridXByPosx(midX + 35), row = MonsterFactory::getCurGridYByPosy(midY);
    EXPECT_EQ(row, 6) << "the button's middle lies on the bottom row";
    // The target cell is computed from the button, so the overlap holds for whichever column the
    // button's middle falls in.
    drag(cx(2), cy(2), cx(column), cy(row));
    const auto& figure = panel->heroViewVec()[0];
    ASSERT_EQ(cellOf(*figure), std::make_pair(column, row));
    // The overlap is proven before the tap: were the hero not under the point, a started fight
    // would say nothing about which of the two answers first.
    EXPECT_TRUE(figure->touchSquare()->getBounds(nullptr).contains(midX, midY)) << "the hero stands under the middle";
    EXPECT_FALSE(figure->view()->nameLabel()->getBounds(nullptr).intersection(box).isEmpty())
        << "and its name under the button";
    touch().tap(midX, midY);
    EXPECT_TRUE(fighting());
    EXPECT_TRUE(panel->isDisposed());
    const auto& hero = GameSceneUtil::myInfoDatas->workingHeroList()[0];
    EXPECT_EQ(std::make_pair(hero->inGamePosX, hero->inGamePosY), std::make_pair(column, row));
}

TEST_F(SettingGame, ARefusedBeginKeepsThePanelAndTakesAndStoresNothing) {
    start(LevelConst::TYPE_NORMAL, 1003, {{10001, 2, 2}});
    online();
    // Registered on the inner server, so the path is given in full with /game. The reply carries a
    // status and a message but no key.
    server->server.on("/game/Mission/beginMissionBattle",
                      vtest::LoopbackServer::reply(R"({"status":31,"keep":"1","msg":"体力不足"})"));
    const int ap = GameUtils::myInfo().curAP();
    auto panel = SettingGamePanel::open();
    // The figure is moved before the press, so that a refusal that stored the cells too early
    // would show up as (5, 5) below.
    drag(cx(2), cy(2), cx(5), cy(5));
    panel->playTheGame();
    ASSERT_TRUE(server->settle());
    EXPECT_EQ(server->server.requestCount(), 1u);
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_FALSE(panel->isDisposed());
    // The panel must still be in the popup layer as well, not merely undisposed, for the player to
    // go on.
    EXPECT_TRUE(PopupManager::contain(panel));
    EXPECT_FALSE(fighting());
    EXPECT_EQ(GameUtils::myInfo().curAP(), ap);
    const auto& hero = GameSceneUtil::myInfoDatas->workingHeroList()[0];
    // The hero's info still has the cell from the start, although the figure already stands at (5,
    // 5).
    EXPECT_EQ(std::make_pair(hero->inGamePosX, hero->inGamePosY), std::make_pair(2, 2));
    EXPECT_TRUE(storedCells().is_null());
    // The player can press again.
    server->answer("/Mission/beginMissionBattle", R"({"key":"second"})");
    panel->playTheGame();
    ASSERT_TRUE(server->settle());
    EXPECT_EQ(GameSceneUtil::vo->key, "second");
    EXPECT_TRUE(fighting());
    // No second drag was made: the figure kept its cell through the refusal, and the accepted
    // start writes it to the hero.
    EXPECT_EQ(std::make_pair(hero->inGamePosX, hero->inGamePosY), std::make_pair(5, 5));
}

TEST_F(SettingGame, TheAssistingHeroStartsOnTheCellWhereItsFigureWasLeft) {
    start(LevelConst::TYPE_NORMAL, 1001, {{10001, 2, 2}});
    assist(10020, 4, 4);
    auto panel = SettingGamePanel::open();
    ASSERT_EQ(panel->heroViewVec().size(), 2u);
    // The assisting hero's figure comes after those of the line-up, here at index 1 behind the
    // single hero.
    EXPECT_TRUE(panel->heroViewVec()[1]->_isAssist);
    drag(cx(4), cy(4), cx(6), cy(1));
    panel->playTheGame();
    // The cell goes to the assisting player's main hero, not into the working hero list of the
    // player.
    const auto& mainHero = GameSceneUtil::vo->assistInfo->mainHero;
    EXPECT_EQ(std::make_pair(mainHero->inGamePosX, mainHero->inGamePosY), std::make_pair(6, 1));
}

TEST_F(SettingGame, BackLeavesOnlyStoryEndlessAndTowerBattlesAndIsGreyedInTheTutorial) {
    struct Case {
        std::string type;
        int levelID;
        bool back;
    };
    const Case cases[] = {{LevelConst::TYPE_NORMAL, 1001, true},   {LevelConst::TYPE_HARD, 1001001, true},
                          {LevelConst::TYPE_ENDLESS, 0, true},     {LevelConst::TYPE_TOWER, 0, true},
                          {LevelConst::TYPE_WOODMAN, 2013, false}, {LevelConst::TYPE_INSTANCE, 10001, false},
                          {LevelConst::TYPE_PVP, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        start(c.type, c.levelID, {{10001, 2, 2}});
        auto panel = SettingGamePanel::open();
        // A battle type that cannot be left has no button object at all, in contrast to the
        // tutorial below, where it exists but is disabled.
        EXPECT_EQ(static_cast<bool>(panel->backBtn()), c.back);
        if (c.back) {
            EXPECT_TRUE(panel->backBtn()->touchable());
            // Read before leaving, since going back must not cost the stamina of a start.
            const int ap = GameUtils::myInfo().curAP();
            panel->onBack();
            EXPECT_TRUE(panel->isDisposed());
            EXPECT_FALSE(GameFactory::gameScene);  // the battle is torn down
            EXPECT_EQ(GameUtils::myInfo().curAP(), ap);
        }
        // The training battle's tip would otherwise stay up into the next pass.
        TutorialUI::hide();
        finish();
    }
    // Inside the tutorial the back button is there, greyed and untouchable.
    vtest::loadShippedTable("tutorial");
    start(LevelConst::TYPE_NORMAL, 1001, {{10001, 2, 2}});
    // The step has to be set before open(), because the panel decides on the button's state while
    // it is built.
    TutorialLogic::initServerStep(2);
    auto panel = SettingGamePanel::open();
    ASSERT_TRUE(panel->backBtn());
    EXPECT_FALSE(panel->backBtn()->touchable());
    // The grey look is a filter on the button.
    EXPECT_TRUE(panel->backBtn()->filter());
}

TEST_F(SettingGame, TheTrainingTipShowsOncePerRunAndNeverInTheTutorial) {
    start(LevelConst::TYPE_WOODMAN, 2013, {{10001, 2, 2}});
    auto first = SettingGamePanel::open();
    ASSERT_TRUE(TutorialUI::instance());
    EXPECT_TRUE(TutorialUI::instance()->isShown());
    // The flag is set by the first showing and is what holds the tip back afterwards.
    EXPECT_TRUE(TutorialLogic::firstWoodMan);
    TutorialUI::hide();
    first->hide();
    auto second = SettingGamePanel::open();
    // The overlay object survives hide(), so it is its shown state that is checked and not its
    // presence.
    EXPECT_FALSE(TutorialUI::instance()->isShown());
    second->hide();
    // Clearing the flag would allow the tip again, so that only the tutorial can be the reason for
    // its absence in the third panel.
    TutorialLogic::firstWoodMan = false;
    vtest::loadShippedTable("tutorial");
    TutorialLogic::initServerStep(3);
    // Taken after the server step is set, as that places the tutorial on its first local step.
    const int step = TutorialLogic::curStep;
    auto third = SettingGamePanel::open();
    EXPECT_FALSE(TutorialLogic::firstWoodMan);
    EXPECT_EQ(TutorialLogic::curStep, step + 1);  // the tutorial's own next step instead
}

TEST_F(SettingGame, TheTutorialsFirstDragMustEndInTheMarkedCells) {
    vtest::loadShippedTable("tutorial");
    start(LevelConst::TYPE_NORMAL, 1001, {{10001, 5, 5}});
    TutorialLogic::initServerStep(1);
    auto panel = SettingGamePanel::open();
    const auto& figure = *panel->heroViewVec().front();
    // The step after opening is the base for both drags below.
    const int shown = TutorialLogic::curStep;
    // (The overlay's hole lies over the marked cells; here it lets every touch through.)
    const auto letThrough = [] {
        // The overlay may be absent, hence the check. The call is repeated before each drag, since
        // a step of the tutorial can change the overlay in between.
        if (auto overlay = TutorialUI::instance()) overlay->setTouchable(false);
    };
    letThrough();
    // Outside columns 1–3 and rows 2–4, on an allowed cell: back, and the tutorial steps back.
    drag(cx(5), cy(5), cx(6), cy(3));
    EXPECT_EQ(cellOf(figure), std::make_pair(5, 5));
    EXPECT_EQ(TutorialLogic::curStep, shown);
    letThrough();
    // Inside: it lands and the tutorial moves on twice (the grab and the drop).
    drag(cx(5), cy(5), cx(2), cy(3));
    // The same start cell works again only because the refused drop returned the figure to (5, 5).
    EXPECT_EQ(cellOf(figure), std::make_pair(2, 3));
    EXPECT_EQ(TutorialLogic::curStep, shown + 2);
    // Inside the tutorial nothing is sent and nothing is kept in the record.
    panel->playTheGame();
    EXPECT_FALSE(fighting()) << "the first tutorial battle waits on its opening tip";
    // Closing the tip is what lets the battle run.
    TutorialUI::hide();
    EXPECT_TRUE(fighting());
    EXPECT_TRUE(storedCells().is_null());
}

TEST_F(SettingGame, ADevelopmentBuildInAutoBattleStartsByItselfAfterASecond) {
    start(LevelConst::TYPE_NORMAL, 1001, {{10001, 2, 2}});
    // Both switches are set before open(), where the panel chooses between waiting for a press and
    // starting by itself.
    ConfigInfo::RELEASE = false;
    GameScene::setAutoBattleSwitch(true);
    auto panel = SettingGamePanel::open();
    ASSERT_TRUE(panel->playBtn());
    // The button exists but is hidden, as no press is needed.
    EXPECT_FALSE(panel->playBtn()->visible());
    // 900 ms is short of the second and 900 + 200 = 1100 ms is past it, so the delay is pinned
    // between the two.
    battle->runtime().advance(900);
    EXPECT_FALSE(panel->isDisposed());
    battle->runtime().advance(200);
    EXPECT_TRUE(panel->isDisposed());
    EXPECT_TRUE(fighting());
}
