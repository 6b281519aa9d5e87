// Spawning on the battle driver (1/30 s frames, seed 5, fixture levels): when
// a group's warning, its boss bar and music come and when it enters, one
// action a frame, the tower's silent warnings, the tutorial's spawn hold and
// the first tutorial battle.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/role/RoleProbes.h"
#include "support/BattleHarness.h"
#include "utils/GameSceneUtil.h"
#include "data/info/MonsterManual.h"
#include "managers/TextureManager.h"
#include "support/TraceCapture.h"
#include "toolkit/sound/SoundManager.h"
#include "tutorial/TutorialLogic.h"
#include "tutorial/TutorialUI.h"

using namespace varnholt;

namespace {

constexpr int BOSS = 9301;
constexpr int SOLDIER = vtest::SOLDIER;

// One schedule entry of a fixture level (single monster, formation 4).
std::string enemy(int time, int id, int warning = 0, int row = 3) {
    return "<enemy><time>" + std::to_string(time) + "</time><id>" + std::to_string(id) +
           "</id><level>2</level><formation>4</formation><wave>1*1</wave><startLine>" + std::to_string(row) +
           "</startLine><warning>" + std::to_string(warning) + "</warning></enemy>";
}

std::string level(const std::string& enemys) {
    return "<xml><maxTime>60000</maxTime><discreteNum>0</discreteNum><defaultLevel>1</defaultLevel><enemys>" + enemys +
           "</enemys></xml>";
}

// The first battle time of a 33 ms frame that lies beyond t.
int firstFrameBeyond(int t) { return (t / 33 + 1) * 33; }

class Spawning : public ::testing::Test {
protected:
    void SetUp() override {
        vtest::fillRows("hero", vtest::heroRow(SOLDIER, 1, 100) + vtest::heroRow(BOSS, 0, 100));
        vtest::fillRows("sceneLevel", "<r><id>1</id></r>");
        // Bosses are plain monsters here (bosses have no maker yet).
        MonsterFactory::setMaker(MonsterClass::Boss, [](const MonsterOrder& order) {
            return GameObject::create<Monster>(order.heroId, nullptr, order.row);
        });
        TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
        TutorialLogic::curStep = 0;
    }
    void TearDown() override {
        MonsterFactory::resetMakers();
        TutorialLogic::reset();
        TutorialUI::reset();
    }

    static BattleDriver::Options options(const std::string& enemys, const std::string& type = "TYPE_NORMAL") {
        BattleDriver::Options o;
        o.productTiming = false;  // the trimmed tables describe no art to time the roles by
        o.levelText = level(enemys);
        o.levelFile = "fixture.xml";
        o.gameType = type;
        o.levelID = 1;
        o.seed = 5;
        o.autoFire = false;
        return o;
    }

    // The driver's log entries of that kind, in order.
    static std::vector<BattleDriver::Spawn> of(const BattleDriver& driver, const std::string& what) {
        std::vector<BattleDriver::Spawn> out;
        for (const auto& s : driver.spawns())
            if (s.what == what) out.push_back(s);
        return out;
    }
};

}  // namespace

TEST_F(Spawning, ABossWarnsWithItsBarAndMusicPast6500AndEntersPast10000) {
    vtest::DriverHarness battle(options(enemy(10000, BOSS)));
    ASSERT_TRUE(battle.driver().start());
    battle.driver().run(firstFrameBeyond(6500) / 33 - 2);  // from 33 to the frame before
    EXPECT_EQ(battle.hud().count("showMonsterBornWarning"), 0);
    battle.driver().run(1);
    ASSERT_EQ(battle.hud().count("showMonsterBornWarning"), 1);
    EXPECT_EQ(battle.hud().last("showMonsterBornWarning")->timeMs, firstFrameBeyond(6500));
    EXPECT_EQ(battle.hud().last("showMonsterBornWarning")->args, "1 boss 1");
    EXPECT_EQ(battle.hud().last("addBossHPBar")->timeMs, firstFrameBeyond(6500));
    EXPECT_NE(SoundManager::getInstance().urlBGM().find("qel_boss.mp3"), std::string::npos);
    battle.driver().run(firstFrameBeyond(10000) / 33 - battle.scene().gameTime() / 33);
    const auto entered = of(battle.driver(), "enter");
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].timeMs, firstFrameBeyond(10000));
    EXPECT_EQ(entered[0].ids, std::vector<int>{BOSS});
    EXPECT_EQ(entered[0].rows, std::vector<int>{3});
}

TEST_F(Spawning, AWarnedGroupAtTimeZeroWarnsFirstAndEntersTheNextFrame) {
    vtest::DriverHarness battle(options(enemy(0, SOLDIER, 2)));
    ASSERT_TRUE(battle.driver().start());
    battle.driver().run(2);
    ASSERT_EQ(battle.driver().spawns().size(), 2u);
    EXPECT_EQ(battle.driver().spawns()[0].what, "warn");
    EXPECT_EQ(battle.hud().last("showMonsterBornWarning")->args, "2 1");
    EXPECT_EQ(battle.driver().spawns()[1].what, "enter");
    EXPECT_EQ(battle.driver().spawns()[1].timeMs, battle.driver().spawns()[0].timeMs + 33);
}

TEST_F(Spawning, GroupsDueTogetherEnterOnSuccessiveFramesEarliestFirst) {
    vtest::DriverHarness battle(options(enemy(5010, SOLDIER, 0, 1) + enemy(5000, SOLDIER, 0, 5)));
    ASSERT_TRUE(battle.driver().start());
    MonsterManual::addMonster(SOLDIER);  // met before: no new-enemy popup pauses the battle
    battle.driver().run(5100 / 33);
    const auto entered = of(battle.driver(), "enter");
    ASSERT_EQ(entered.size(), 2u);
    EXPECT_EQ(entered[0].timeMs, firstFrameBeyond(5010));
    EXPECT_EQ(entered[0].rows, std::vector<int>{5}) << "the 5000 group first";
    EXPECT_EQ(entered[1].timeMs, entered[0].timeMs + 33);
    EXPECT_EQ(entered[1].rows, std::vector<int>{1});
}

TEST_F(Spawning, ATowerConsumesOrdinaryWarningsSilentlyAndShowsTheBosss) {
    auto o = options(enemy(4000, SOLDIER, 1) + enemy(8000, BOSS), LevelConst::TYPE_TOWER);
    o.prepare = [](GameSceneVO& vo) { vo.timeLimit = GameSceneVO::TOWER_HARD_TIME_LIMIT; };
    vtest::TraceCapture traces;  // a level-file tower reads no floor row
    vtest::DriverHarness battle(o);
    ASSERT_TRUE(battle.driver().start());
    EXPECT_TRUE(traces.contains("endless data (id =0) not found"));
    MonsterManual::addMonster(SOLDIER);
    battle.driver().run(firstFrameBeyond(4500) / 33);
    const auto warned = of(battle.driver(), "warn");
    ASSERT_EQ(warned.size(), 2u);
    EXPECT_EQ(warned[0].timeMs, firstFrameBeyond(500)) << "consumed 3500 ms before its time";
    EXPECT_EQ(warned[1].timeMs, firstFrameBeyond(4500));
    ASSERT_EQ(battle.hud().count("showMonsterBornWarning"), 1) << "only the boss's banner";
    EXPECT_EQ(battle.hud().last("showMonsterBornWarning")->args, "1 boss 1");
    ASSERT_EQ(of(battle.driver(), "enter").size(), 1u);
    EXPECT_EQ(of(battle.driver(), "enter")[0].timeMs, firstFrameBeyond(4000));
}

namespace {

// The tip art (the guide's portrait and frame), as the shell holds it.
void loadTipArt(BattleDriver& driver) {
    int loaded = 0;
    TextureManager::initMainUI([&loaded] { ++loaded; });
    TextureManager::initTutorial([&loaded] { ++loaded; });
    for (int i = 0; i < 200 && loaded < 2; ++i) driver.sim().runtime().step();
    ASSERT_EQ(loaded, 2);
}

// Rows 1 … last of server step 1; those listed show a tip.
std::string tutorialRows(int last, const std::set<int>& tips) {
    std::string rows;
    for (int id = 1; id <= last; ++id)
        rows += "<r><id>" + std::to_string(id) + "</id><serverStep>1</serverStep><tip>" +
                (tips.count(id) ? "tip " + std::to_string(id) : "") + "</tip></r>";
    return rows;
}

// What the player's touch on a tip does: the overlay goes, its completion
// runs and the tutorial moves on.
void dismissTip() {
    TutorialUI::hide();
    TutorialLogic::showNextStep();
}

}  // namespace

TEST_F(Spawning, TheStep11HoldFreezesTheScheduleUntilTheThirdKill) {
    vtest::fillRows("tutorial", tutorialRows(12, {12}));
    TutorialLogic::curServerStep = 2;
    TutorialLogic::curStep = 11;
    vtest::DriverHarness battle(options(enemy(1000, SOLDIER)));
    loadTipArt(battle.driver());
    ASSERT_TRUE(battle.driver().start());
    battle.driver().run(60);  // to 2013 ms, held since it fell due
    EXPECT_TRUE(of(battle.driver(), "enter").empty());
    EXPECT_GT(MonsterFactory::monsterPool.front()->time, 1900) << "moved on with the clock";
    GameScene::killCount = 2;
    battle.driver().run(10);
    EXPECT_TRUE(of(battle.driver(), "enter").empty());
    const int heldSince = battle.scene().gameTime();
    GameScene::killCount = 3;
    battle.driver().run(40);
    const auto entered = of(battle.driver(), "enter");
    ASSERT_EQ(entered.size(), 1u);
    // Each held frame moved the schedule by the 33 ms the clock gained: the
    // group, due when the hold began, enters in the first frame after it.
    EXPECT_EQ(entered[0].timeMs, heldSince + 33);
    // The same frame's third kill ends the step: the field waits on the next tip.
    EXPECT_EQ(TutorialLogic::curStep, 12);
    EXPECT_TRUE(battle.scene().isPaused());
    EXPECT_EQ(TutorialLogic::tempTime, heldSince + 33);
}

TEST_F(Spawning, TheFirstTutorialBattleGivesNoWarningAndShowsALostWallAsAWin) {
    // The start tip, a silent stretch, and the tip the battle's end shows.
    vtest::fillRows("tutorial",
                    "<r><id>1</id><serverStep>1</serverStep><tip>a</tip></r>"
                    "<r><id>2</id><serverStep>1</serverStep><tip>b</tip></r>"
                    "<r><id>3</id><serverStep>1</serverStep><tip></tip></r>"
                    "<r><id>4</id><serverStep>1</serverStep><tip>c</tip></r>");
    TutorialLogic::curServerStep = 1;
    TutorialLogic::curStep = 1;
    ConfigInfo::ISNET = true;  // offline the wall never falls
    // The tip's guide.
    vtest::fillRows("hero",
                    vtest::heroRow(SOLDIER, 1, 100) + vtest::heroRow(BOSS, 0, 100) + vtest::heroRow(10132, 1, 100));
    vtest::DriverHarness battle(options(enemy(0, BOSS) + enemy(500, SOLDIER, 1)));
    loadTipArt(battle.driver());
    ASSERT_TRUE(battle.driver().start());
    // The fight waits for the start tip.
    EXPECT_EQ(TutorialLogic::curStep, 2);
    EXPECT_TRUE(battle.scene().isPaused());
    battle.driver().run(10);
    EXPECT_EQ(battle.scene().gameTime(), 0);
    dismissTip();
    EXPECT_FALSE(battle.scene().isPaused());
    EXPECT_EQ(TutorialLogic::curStep, 3);
    battle.driver().run(30);
    EXPECT_EQ(battle.hud().count("showMonsterBornWarning"), 0);
    EXPECT_EQ(battle.hud().count("addBossHPBar"), 0);
    const auto entered = of(battle.driver(), "enter");
    ASSERT_EQ(entered.size(), 2u);
    EXPECT_EQ(entered[0].timeMs, 33);
    EXPECT_EQ(entered[1].timeMs, firstFrameBeyond(500));

    GameSceneUtil::myInfoDatas->setOrgCurHP(1000);
    GameSceneUtil::myInfoDatas->setOrgCurHP(0);
    battle.driver().run(1);
    EXPECT_TRUE(battle.scene().isGameOver());
    EXPECT_EQ(TutorialLogic::curStep, 4) << "the tutorial's next tip";
    EXPECT_EQ(battle.hud().count("showGameResult"), 0) << "the tutorial's tip comes first";
    TutorialUI::hide();  // the tip is dismissed
    ASSERT_EQ(battle.hud().count("showGameResult"), 1);
    EXPECT_EQ(battle.hud().last("showGameResult")->args, "win 0");
    ConfigInfo::ISNET = false;
}

TEST_F(Spawning, TheFirstTutorialBattleStopsForItsTipsAfterItsSilentStretches) {
    // The shipped shape: tips at 8, 10, 12 and 14, silent fighting at 9, 11 and 13.
    vtest::fillRows("tutorial", tutorialRows(14, {8, 10, 12, 14}));
    vtest::fillRows("hero",
                    vtest::heroRow(SOLDIER, 1, 100) + vtest::heroRow(BOSS, 0, 100) + vtest::heroRow(10132, 1, 100));
    TutorialLogic::curServerStep = 1;
    TutorialLogic::curStep = 7;
    vtest::DriverHarness battle(options(enemy(0, SOLDIER) + enemy(20000, SOLDIER)));
    loadTipArt(battle.driver());
    ASSERT_TRUE(battle.driver().start());
    ASSERT_EQ(TutorialLogic::curStep, 8);
    dismissTip();
    ASSERT_EQ(TutorialLogic::curStep, 9);

    // Step 9: the tip of step 10 in the first frame beyond 5500 ms.
    const auto runUntilPaused = [&] {
        for (int i = 0; i < 30 * 30 && !battle.scene().isPaused(); ++i) battle.driver().frame();
        return battle.scene().gameTime();
    };
    EXPECT_EQ(runUntilPaused(), firstFrameBeyond(5500));
    EXPECT_EQ(TutorialLogic::curStep, 10);
    battle.driver().run(20);
    EXPECT_EQ(battle.scene().gameTime(), firstFrameBeyond(5500)) << "held while the tip shows";
    dismissTip();

    // Step 11: the third kill brings the tip of 12 and stores the time.
    battle.driver().run(10);
    EXPECT_FALSE(battle.scene().isPaused());
    GameScene::killCount = 3;
    const int third = runUntilPaused();
    EXPECT_EQ(TutorialLogic::curStep, 12);
    ASSERT_TRUE(TutorialLogic::tempTime.has_value());
    EXPECT_EQ(*TutorialLogic::tempTime, third);
    dismissTip();

    // Step 13: 4.2 s after that, the tip of 14.
    EXPECT_EQ(runUntilPaused(), firstFrameBeyond(third + 4200));
    EXPECT_EQ(TutorialLogic::curStep, 14);
    dismissTip();
    battle.driver().run(30);
    EXPECT_FALSE(battle.scene().isPaused()) << "no hook past step 13";
}

TEST_F(Spawning, ATutorialStepWithoutItsTipLetsTheBattleGoOn) {
    // A short table: step 9 leads nowhere.
    vtest::fillRows("tutorial", "<r><id>9</id><serverStep>1</serverStep><next>10</next><tip></tip></r>");
    TutorialLogic::curServerStep = 2;
    TutorialLogic::curStep = 9;
    vtest::DriverHarness battle(options(enemy(0, SOLDIER) + enemy(20000, SOLDIER)));
    vtest::TraceCapture trace;
    ASSERT_TRUE(battle.driver().start());
    battle.driver().run(30 * 7);
    EXPECT_TRUE(trace.contains("tutorial step 10 shows no tip to wait for"));
    EXPECT_FALSE(battle.scene().isPaused());
    EXPECT_GT(battle.scene().gameTime(), 6500);
}
