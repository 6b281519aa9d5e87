// Whole battles of the shipped data on the product's role views, run by the
// battle driver at seed 6 with the art the launcher loads: a sea level (its
// monsters on rafts), a chapter boss that clones itself, and the training
// level's wood men, and a strike of each world-boss raid (the boss at its
// level's full HP, past 2^31 for the second raid's level 12, retreats once
// its strikes bring the wall down, which ends the battle once, held still
// for good), and an arena fight against the configuration's opponents, who
// march onto the field and fight while the player's heroes cast (a frame of
// it kept as screenshots/battle/arena.png). Each runs to its end without a
// missing picture or a role view's complaint in the trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/gameConst/LevelConst.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/RaidMengSDS.h"
#include "data/staticData/sds/RaidSDS.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/GameFactory.h"
#include "data/gameConst/HitConst.h"
#include "inGame/model/role/monsters/Boss.h"
#include "inGame/model/role/monsters/BossMirror.h"
#include "inGame/model/role/monsters/PvpBoss.h"
#include "inGame/model/role/monsters/RaidBoss.h"
#include "inGame/model/role/monsters/WoodMan.h"
#include "engine/display/Renderer.h"
#include "engine/display/Stage.h"
#include "inGame/view/role/MonsterView.h"
#include "support/BattleHarness.h"
#include "support/NotFoundRule.h"
#include "support/ShippedTables.h"
#include "support/TraceCapture.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"
#include "TestPaths.h"

using namespace varnholt;

namespace {

class RealViewBattles : public vtest::ShippedBattleTest {
protected:
    // A crossbow strong enough to bring a chapter boss to half its HP.
    static void strongCrossbow() {
        auto& player = GameUtils::myInfo();
        player.setCurBowLevel(10);
        player.setBowAtkLv(60);
        player.setBowSpdLv(30);
    }

    // Lines that tell of art or a view that is missing.
    static std::vector<std::string> complaints(const vtest::TraceCapture& trace) {
        std::vector<std::string> out;
        for (const auto& line : trace.lines())
            if (vtest::missingArtOrRow(line) || line.find("no view") != std::string::npos) out.push_back(line);
        return out;
    }
};

TEST_F(RealViewBattles, ASeaLevelPutsItsMonstersOnRafts) {
    vtest::TraceCapture trace;
    strongCrossbow();
    BattleDriver::Options o;
    o.levelFile = "res/data/level/3/3007.xml";
    o.levelID = 3007;
    o.groupID = 3;
    o.seed = 6;
    o.realViews = true;
    vtest::DriverHarness battle(o);
    ASSERT_TRUE(battle.driver().start());
    ASSERT_TRUE(GameSceneUtil::vo->isSeaBattle);
    bool rafted = false;
    while (!battle.driver().result().ended && battle.driver().framesRun() < o.maxFrames) {
        battle.driver().frame();
        for (const auto& m : GameFactory::monsters)
            if (auto view = std::dynamic_pointer_cast<MonsterView>(m->roleView)) rafted = rafted || view->isBoat();
    }
    const auto result = battle.driver().result();
    EXPECT_TRUE(result.ended);
    EXPECT_TRUE(rafted) << "a sea level's monsters walk in on rafts";
    EXPECT_EQ(complaints(trace), std::vector<std::string>{});
}

TEST_F(RealViewBattles, AChapterBossClonesItselfOnItsViews) {
    vtest::TraceCapture trace;
    strongCrossbow();
    BattleDriver::Options o;
    o.levelFile = "res/data/level/1/1015.xml";
    o.levelID = 1015;
    o.groupID = 1;
    o.seed = 6;
    o.realViews = true;
    // Offline arrows fell anything at one hit: the crossbow rests while the
    // boss, wounded below half its HP by hand when it enters, splits; then it
    // clears the field.
    o.autoFire = false;
    vtest::DriverHarness battle(o);
    ASSERT_TRUE(battle.driver().start());
    EXPECT_GT(GameSceneUtil::myInfoDatas->maxHP(), 0) << "the wall can fall";
    std::shared_ptr<Boss> boss;
    int clones = 0;
    while (!battle.driver().result().ended && battle.driver().framesRun() < o.maxFrames) {
        battle.driver().frame();
        for (const auto& m : GameFactory::monsters) {
            if (!boss)
                if ((boss = std::dynamic_pointer_cast<Boss>(m))) {
                    ASSERT_TRUE(std::dynamic_pointer_cast<BossView>(m->roleView));
                    boss->beHitted(boss->maxHP() * 0.6, HitConst::TYPE_SKILL, 0, false, true);
                }
            if (std::dynamic_pointer_cast<BossMirror>(m)) {
                EXPECT_TRUE(std::dynamic_pointer_cast<BossMirrorView>(m->roleView));
                if (clones++ == 0) battle.driver().setAutoFire(true);
            }
        }
    }
    ASSERT_TRUE(boss);
    EXPECT_TRUE(battle.driver().result().ended);
    EXPECT_GT(clones, 0) << "张角 splits below half his HP";
    EXPECT_EQ(complaints(trace), std::vector<std::string>{});
}

TEST_F(RealViewBattles, TheTrainingLevelRunsOutItsTimeOnTheWoodMen) {
    vtest::TraceCapture trace;
    strongCrossbow();
    BattleDriver::Options o;
    o.gameType = LevelConst::TYPE_WOODMAN;
    o.levelID = 20001;
    o.groupID = 0;
    o.seed = 6;
    o.realViews = true;
    vtest::DriverHarness battle(o);
    ASSERT_TRUE(battle.driver().start());
    bool woodMen = false;
    while (!battle.driver().result().ended && battle.driver().framesRun() < o.maxFrames) {
        battle.driver().frame();
        for (const auto& m : GameFactory::monsters)
            if (std::dynamic_pointer_cast<WoodMan>(m))
                woodMen = woodMen || std::dynamic_pointer_cast<WoodManView>(m->roleView);
    }
    EXPECT_TRUE(battle.driver().result().ended);
    EXPECT_TRUE(woodMen);
    EXPECT_EQ(complaints(trace), std::vector<std::string>{});
}

TEST_F(RealViewBattles, EachRaidStrikeEndsOnceWithTheBossRetreat) {
    struct Case {
        std::string type;
        int lv;
    };
    for (const Case& c : {Case{LevelConst::TYPE_RAID_BOSS, 3}, Case{LevelConst::TYPE_RAID_SOUTH_MAN_BOSS, 12}}) {
        SCOPED_TRACE(c.type);
        vtest::TraceCapture trace;
        strongCrossbow();
        const double full = c.type == LevelConst::TYPE_RAID_BOSS ? StaticData::getRaid(c.lv)->hp()
                                                                 : StaticData::getRaidMeng(c.lv)->hp();
        BattleDriver::Options o;
        o.gameType = c.type;
        o.raidLv = c.lv;
        o.seed = 6;
        o.realViews = true;
        o.prepare = [full](GameSceneVO& vo) { vo.raidBossHP = full; };
        vtest::DriverHarness battle(o);
        ASSERT_TRUE(battle.driver().start());
        std::shared_ptr<RaidBoss> boss;
        while (!battle.driver().result().ended && battle.driver().framesRun() < o.maxFrames) {
            battle.driver().frame();
            for (const auto& m : GameFactory::monsters)
                if (!boss) boss = std::dynamic_pointer_cast<RaidBoss>(m);
        }
        ASSERT_TRUE(boss);
        EXPECT_TRUE(std::dynamic_pointer_cast<RaidBossView>(boss->roleView));
        EXPECT_DOUBLE_EQ(boss->maxHP(), full);
        const auto result = battle.driver().result();
        ASSERT_TRUE(result.ended);
        EXPECT_EQ(result.end, "showRaidEnd");
        EXPECT_GT(RaidBoss::totalDamage, 0);
        EXPECT_TRUE(battle.scene().isPaused()) << "the end popup stands over a still battle";
        const double damage = RaidBoss::totalDamage;
        battle.driver().run(60);
        EXPECT_DOUBLE_EQ(RaidBoss::totalDamage, damage);
        EXPECT_EQ(battle.hud().count("showRaidEnd"), 1);
        EXPECT_EQ(complaints(trace), std::vector<std::string>{});
    }
}

TEST_F(RealViewBattles, TheArenasOpponentsMarchOntoTheFieldAndFight) {
    vtest::TraceCapture trace;
    BattleDriver::seatStarterPlayer();
    BattleDriver::Options o;
    o.gameType = LevelConst::TYPE_PVP;
    o.seed = 3;
    o.realViews = true;
    o.tapSkills = true;
    vtest::DriverHarness battle(o);
    ASSERT_TRUE(battle.driver().start());
    // Until all five stand on the field, their names whole (a name is 110 px
    // wide, centred on its role).
    const auto opponents = [] {
        std::vector<std::shared_ptr<PvpBoss>> out;
        for (const auto& m : GameFactory::monsters)
            if (auto b = std::dynamic_pointer_cast<PvpBoss>(m); b && !b->isDead) out.push_back(b);
        return out;
    };
    const auto allIn = [&] {
        const auto on = opponents();
        return on.size() == 5 && std::all_of(on.begin(), on.end(), [](const auto& b) { return b->x() < 905; });
    };
    while (!allIn() && !battle.driver().result().ended && battle.driver().framesRun() < 30 * 60) battle.driver().frame();
    ASSERT_TRUE(allIn()) << "the five opponents walk in";
    EXPECT_EQ(GameFactory::heros.size(), 3u) << "against the starter heroes";
    for (const auto& b : opponents()) EXPECT_TRUE(std::dynamic_pointer_cast<PvpBossView>(b->roleView));
    battle.headless().frame();
    const auto out = std::filesystem::path(VARNHOLT_TEST_SHOT_DIR) / "battle" / "arena.png";
    std::filesystem::create_directories(out.parent_path());
    EXPECT_TRUE(battle.headless().stage().renderer()->savePng(out));
    battle.driver().run();
    const auto result = battle.driver().result();
    ASSERT_TRUE(result.ended);
    int struck = 0;
    for (const auto& role : result.roles)
        if (!role.playerSide && role.heroId >= 10001 && role.heroId < 20000) struck += role.attacks + role.casts;
    EXPECT_GT(struck, 0) << "the opponents strike and cast";
    EXPECT_EQ(complaints(trace), std::vector<std::string>{});
}

}  // namespace
