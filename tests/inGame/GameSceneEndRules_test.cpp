// The end rules on the battle driver (1/30 s frames, seed 5, fixture levels):
// the wood-man rule's order, hostages and the heart man, the protected ally,
// the arena's draw, the time limits of hard and tower battles, the endless
// routing, and the game-over latch.
#include <gtest/gtest.h>

#include <string>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/role/ABaseHeroRole.h"
#include "inGame/model/role/RoleProbes.h"
#include "support/BattleHarness.h"
#include "support/TraceCapture.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

using namespace varnholt;

namespace {

// SetUp writes a hero row under this id, and FAR_BOSS spells the same number in its text, so the
// two must change together.
constexpr int BOSS = 9301;
// The three level ids match the sceneLevel rows in SetUp: 1 carries the wood-man rule with a kill
// target of 3, 2 the protected ally, and 3 has no win condition.
constexpr int WOOD_LEVEL = 1;
constexpr int PROTECT_LEVEL = 2;
constexpr int PLAIN_LEVEL = 3;
// Not due within a test: keeps the pool (a boss keeps it in the arena too).
const std::string FAR_BOSS =
    "<enemy><time>350000</time><id>9301</id><level>1</level><formation>4</formation><wave>1*1</wave>"
    "<startLine>3</startLine></enemy>";

// A protected ally whose death has run to its end when told.
class TestNpc : public ABaseHeroRole {
public:
    TestNpc() : ABaseHeroRole(vtest::SOLDIER) {}
    [[nodiscard]] bool isNpc() const override { return true; }
    // Answers from the flag instead of playing a death, so a test can place the ally's end in an
    // exact frame.
    [[nodiscard]] bool isDeadEnd() const override { return deadEnd; }
    bool deadEnd = false;
};

// Tests here take options(), build a DriverHarness, start the driver, advance it by counted frames
// and read the calls the HUD recorded. Start already leaves the clock at 33 ms, so run(n) after it
// brings the clock to (n + 1) * 33. Much of the state is static, which is why SetUp and TearDown
// must stay in step.
class EndRules : public ::testing::Test {
protected:
    void SetUp() override {
        vtest::fillRows("hero", vtest::heroRow(vtest::SOLDIER, 1, 100) + vtest::heroRow(BOSS, 0, 100));
        vtest::fillRows("sceneLevel", "<r><id>1</id><winCondition>2</winCondition><killNumber>3</killNumber></r>"
                                      "<r><id>2</id><winCondition>4</winCondition></r><r><id>3</id></r>");
        // Builds a boss as a plain Monster from the order's hero id and row. The maker is global,
        // so TearDown has to reset it.
        MonsterFactory::setMaker(MonsterClass::Boss, [](const MonsterOrder& order) {
            return GameObject::create<Monster>(order.heroId, nullptr, order.row);
        });
        // With the tutorial finished, its steps neither hold the schedule nor pause the field, and
        // the frame counts below stay exact.
        TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
        ConfigInfo::ISNET = true;  // offline the wall never falls
    }
    void TearDown() override {
        ConfigInfo::ISNET = false;
        MonsterFactory::resetMakers();
        TutorialLogic::reset();
        // Drops the endless progress that the last test writes into the player's info.
        GameUtils::resetMyInfo();
    }

    // The default schedule keeps one boss waiting, so an empty field does not count as cleared.
    // Passing an empty schedule brings the win at once, during start().
    static BattleDriver::Options options(const std::string& type, int levelID, const std::string& enemys = FAR_BOSS) {
        BattleDriver::Options o;
        o.productTiming = false;  // the trimmed tables describe no art to time the roles by
        // 400000 lies beyond the 180000 and 300000 limits tested below, so the level's own time
        // cannot end those battles first. The wood-man cases replace it through prepare.
        o.levelText = "<xml><maxTime>400000</maxTime><enemys>" + enemys + "</enemys></xml>";
        o.levelFile = "fixture.xml";
        o.gameType = type;
        o.levelID = levelID;
        o.autoFire = false;
        return o;
    }
    // Sets a known positive value first, so that the zero is a real drop whatever the wall held
    // before. The result shows in the next frame, so callers run one more.
    static void wallFalls() { GameSceneUtil::myInfoDatas->setOrgCurHP(1000);
    GameSceneUtil::myInfoDatas->setOrgCurHP(0); }
};

}  // namespace

// The paired cases show the order: three kills win even when the time limit or the third lost
// heart falls in the same frame.
TEST_F(EndRules, TheWoodManRuleTakesKillsBeforeTheTimeAndTheHearts) {
    struct Case {
        const char* name;
        int heartsLost;
        int kills;
        int maxTime;
        const char* end;
    };
    // The expected text is the HUD's recorded arguments: the outcome and its reason, 3 for the
    // time limit and 4 for the lost hostages.
    const Case cases[] = {
        {"kills and the time limit in one frame", 0, 3, 990, "win 0"},
        {"the time limit alone", 0, 2, 990, "lose 3"},
        {"three hostages", 3, 0, 60000, "lose 4"},
        {"three hostages and the kills in one frame", 3, 3, 60000, "win 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = options(LevelConst::TYPE_WOODMAN, WOOD_LEVEL);
        // 990 is 30 frames of 33 ms. After run(28) the clock stands at 957, and the next frame
        // lands exactly on the limit, which already counts as reached.
        o.prepare = [&c](GameSceneVO& vo) { vo.maxTime = c.maxTime; };
        vtest::DriverHarness battle(o);
        ASSERT_TRUE(battle.driver().start());
        battle.driver().run(28);  // the clock at 957
        ASSERT_FALSE(battle.scene().isGameOver());
        // Hearts and kills change between two frames, so a single frame judges both and the order
        // of the rules decides.
        for (int i = 0; i < c.heartsLost; ++i) battle.scene().decHeart();
        battle.scene().woodKillAdd(c.kills);
        battle.driver().run(1);
        // The count is asserted before last() is dereferenced, and it also shows that one frame
        // gives one result.
        ASSERT_EQ(battle.hud().count("showGameResult"), 1);
        EXPECT_EQ(battle.hud().last("showGameResult")->args, c.end);
    }
}

TEST_F(EndRules, AHostageHitWarnsForTwoSecondsAndTheHeartManRefills) {
    vtest::DriverHarness battle(options(LevelConst::TYPE_WOODMAN, WOOD_LEVEL));
    ASSERT_TRUE(battle.driver().start());
    battle.scene().decHeart();
    battle.scene().decHeart();
    EXPECT_EQ(GameScene::heartCount, 1);
    EXPECT_EQ(battle.hud().last("showHPWaring")->args, "1");
    // 61 frames of 1/30 s make about 2.03 s, just past the two seconds of the warning.
    battle.driver().run(61);  // 2 s on the global juggler
    EXPECT_EQ(battle.hud().last("showHPWaring")->args, "0");
    battle.scene().fullHeart();
    EXPECT_EQ(GameScene::heartCount, 3);
    // Two losses and one refill give three updates.
    EXPECT_EQ(battle.hud().count("updateHeart"), 3);
    // This is the third loss in total, but it comes after the refill and leaves two hearts.
    // Without the refill it would end the battle as in the three-hostage case.
    battle.scene().decHeart();
    battle.driver().run(1);
    EXPECT_FALSE(battle.scene().isGameOver());
}

TEST_F(EndRules, AProtectedAllyDyingAsTheWallFallsLosesByTheAlly) {
    vtest::DriverHarness battle(options(LevelConst::TYPE_NORMAL, PROTECT_LEVEL));
    ASSERT_TRUE(battle.driver().start());
    auto npc = GameObject::create<TestNpc>();
    npc->addToScene();
    battle.driver().run(1);
    // The ally is added by hand, so the test sets this flag itself, after a frame with the ally on
    // the field.
    battle.scene().setNpcInited(true);
    // The ally's end and the wall's fall are both set before the same frame. Reason 2 wins over
    // reason 1, the wall's own.
    npc->deadEnd = true;
    wallFalls();
    battle.driver().run(1);
    ASSERT_EQ(battle.hud().count("showGameResult"), 1);
    EXPECT_EQ(battle.hud().last("showGameResult")->args, "lose 2");
}

TEST_F(EndRules, TheWallAndAClearedFieldEndAPlainLevel) {
    {
        // No frame is run here: the result is already recorded when start() returns. The block
        // ends this battle before the second one is built.
        vtest::DriverHarness battle(options(LevelConst::TYPE_NORMAL, PLAIN_LEVEL, ""));
        ASSERT_TRUE(battle.driver().start());
        EXPECT_EQ(battle.hud().last("showGameResult")->args, "win 0") << "nothing scheduled, nothing on the field";
    }
    vtest::DriverHarness battle(options(LevelConst::TYPE_NORMAL, PLAIN_LEVEL));
    ASSERT_TRUE(battle.driver().start());
    wallFalls();
    battle.driver().run(1);
    EXPECT_EQ(battle.hud().last("showGameResult")->args, "lose 1");
    // Asks for a win after the loss. The count stays at 1 because the first result holds.
    battle.scene().gameOver(true, 0);  // a development key after the end
    EXPECT_EQ(battle.hud().count("showGameResult"), 1);
}

TEST_F(EndRules, AnArenaWithMonstersLeftAt180000IsADrawWithoutTheLatch) {
    auto o = options(LevelConst::TYPE_PVP, 0);
    o.prepare = [](GameSceneVO& vo) { vo.timeLimit = GameSceneVO::PVP_TIME_LIMIT; };
    vtest::DriverHarness battle(o);
    ASSERT_TRUE(battle.driver().start());
    // 180000 / 33 is 5454, and start() accounts for one of those frames. The clock therefore stops
    // at 179982, and the next frame reaches 180015.
    battle.driver().run(180000 / 33 - 1);  // the clock at 179982
    EXPECT_EQ(battle.hud().count("showGameDraw"), 0);
    battle.driver().run(1);
    EXPECT_EQ(battle.hud().count("showGameDraw"), 1);
    // A draw sets the driver's reason but leaves the scene's game-over state unset, unlike the
    // wins and losses above.
    EXPECT_FALSE(battle.scene().isGameOver());
    EXPECT_EQ(battle.driver().result().reason, LevelConst::LOSE_REASON_DRAW);
}

TEST_F(EndRules, HardAndTowerBattlesAreLostAt300000) {
    for (const std::string& type : {LevelConst::TYPE_HARD, LevelConst::TYPE_TOWER}) {
        SCOPED_TRACE(type);
        // The hard battle needs a level row and takes the plain one; the tower runs with id 0.
        auto o = options(type, type == LevelConst::TYPE_HARD ? PLAIN_LEVEL : 0);
        o.prepare = [](GameSceneVO& vo) { vo.timeLimit = GameSceneVO::TOWER_HARD_TIME_LIMIT; };
        // Must exist before start(), which writes the trace checked below. The tower has to leave
        // it and the hard battle must not.
        vtest::TraceCapture traces;  // a level-file tower reads no floor row
        vtest::DriverHarness battle(o);
        ASSERT_TRUE(battle.driver().start());
        EXPECT_EQ(traces.contains("endless data (id =0) not found"), type == LevelConst::TYPE_TOWER);
        // 9090 frames of 33 ms make 299970; one more gives 300003 and crosses the limit.
        battle.driver().run(300000 / 33 - 1);  // 299970
        EXPECT_FALSE(battle.scene().isGameOver());
        battle.driver().run(1);
        ASSERT_EQ(battle.hud().count("showGameResult"), 1);
        EXPECT_EQ(battle.hud().last("showGameResult")->args, "lose 5");
    }
}

TEST_F(EndRules, EndlessWinsOnItsPanelAndALossResetsTheProgress) {
    {
        vtest::DriverHarness battle(options(LevelConst::TYPE_ENDLESS, 0, ""));
        ASSERT_TRUE(battle.driver().start());
        EXPECT_EQ(battle.hud().count("showEndlessWin"), 1);
        EXPECT_EQ(battle.hud().count("showGameResult"), 0);
    }
    // Starts above 1 so that the reset to 1 can be seen.
    GameUtils::myInfo().setCurEndlessLevel(5);
    vtest::DriverHarness battle(options(LevelConst::TYPE_ENDLESS, 0));
    ASSERT_TRUE(battle.driver().start());
    wallFalls();
    battle.driver().run(1);
    EXPECT_EQ(battle.hud().last("showGameResult")->args, "lose 1");
    EXPECT_EQ(GameUtils::myInfo().curEndlessLevel(), 1);
    EXPECT_EQ(battle.hud().count("showEndlessWin"), 0);
}
