// Spawning on the battle driver (1/30 s frames, seed 5, fixture levels): when
// a group's warning, its boss bar and music come and when it enters, one
// action a frame, the tower's silent warnings, the tutorial's spawn hold and
// the first tutorial battle.
#include <gtest/gtest.h>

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

TEST_F(Spawning, TheStep11HoldFreezesTheScheduleUntilTheThirdKill) {
    TutorialLogic::curServerStep = 2;
    TutorialLogic::curStep = 11;
    vtest::DriverHarness battle(options(enemy(1000, SOLDIER)));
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
}

TEST_F(Spawning, TheFirstTutorialBattleGivesNoWarningAndShowsALostWallAsAWin) {
    // Two tip rows of the first server step: the battle's end shows the second.
    vtest::fillRows("tutorial", "<r><id>1</id><serverStep>1</serverStep><next>2</next><tip>a</tip></r>"
                                "<r><id>2</id><serverStep>1</serverStep><next>3</next><tip>b</tip></r>");
    TutorialLogic::curServerStep = 1;
    TutorialLogic::curStep = 1;
    ConfigInfo::ISNET = true;  // offline the wall never falls
    // The tip's guide.
    vtest::fillRows("hero", vtest::heroRow(SOLDIER, 1, 100) + vtest::heroRow(BOSS, 0, 100) +
                                vtest::heroRow(10132, 1, 100));
    vtest::DriverHarness battle(options(enemy(0, BOSS) + enemy(500, SOLDIER, 1)));
    ASSERT_TRUE(battle.driver().start());
    battle.driver().run(30);
    EXPECT_EQ(battle.hud().count("showMonsterBornWarning"), 0);
    EXPECT_EQ(battle.hud().count("addBossHPBar"), 0);
    const auto entered = of(battle.driver(), "enter");
    ASSERT_EQ(entered.size(), 2u);
    EXPECT_EQ(entered[0].timeMs, 33);
    EXPECT_EQ(entered[1].timeMs, firstFrameBeyond(500));

    // The tip's art: the guide's portrait and frame.
    int loaded = 0;
    TextureManager::initMainUI([&loaded] { ++loaded; });
    TextureManager::initTutorial([&loaded] { ++loaded; });
    for (int i = 0; i < 200 && loaded < 2; ++i) battle.driver().sim().runtime().step();
    ASSERT_EQ(loaded, 2);
    GameSceneUtil::myInfoDatas->setOrgCurHP(1000);
    GameSceneUtil::myInfoDatas->setOrgCurHP(0);
    battle.driver().run(1);
    EXPECT_TRUE(battle.scene().isGameOver());
    EXPECT_EQ(TutorialLogic::curStep, 2) << "the tutorial's next tip";
    EXPECT_EQ(battle.hud().count("showGameResult"), 0) << "the tutorial's tip comes first";
    TutorialUI::hide();  // the tip is dismissed
    ASSERT_EQ(battle.hud().count("showGameResult"), 1);
    EXPECT_EQ(battle.hud().last("showGameResult")->args, "win 0");
    ConfigInfo::ISNET = false;
}
