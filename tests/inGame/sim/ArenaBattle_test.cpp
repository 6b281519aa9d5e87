// An arena fight on the battle driver (1/30 s, seed 17, the shipped tables):
// the opponent's heroes of types 3, 1 and 2, two of them carrying a type-1
// master skill of value 120; their order of entry, the master-skill factor,
// their icons, the pool drop once all have fallen, the loss at a fallen wall,
// the draw at 180000 ms, and the offline line-up of the configuration; and,
// on the whole shipped tables, the configuration's opponents against the
// starter heroes who cast when ready: they march in, every one of them strikes
// or casts, the fights are won and lost, and the player's heroes stand on
// their grid cells throughout, whatever their rows' speeds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/Trap.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/monsters/PvpBoss.h"
#include "support/BattleHarness.h"
#include "support/ShippedTables.h"
#include "support/TraceCapture.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

using namespace varnholt;

namespace {

constexpr int M_ATTACK = 10399;  // type 1, 120 %, every hero
constexpr int M_OTHER = 10398;   // type 7, no change

class ArenaBattle : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* table : {"hero", "skill", "buff", "pvpExp", "pvpParam", "heroEvolution", "heroExp", "skillExp",
                                  "bowLevel", "bowAtkLevel", "bowSpeedLevel", "bossDialog", "playerExp", "wallTalent"})
            vtest::loadShippedTable(table);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string("<root><row><id>10399</id><type>1</type><value>120</value></row>"
                                    "<row><id>10398</id><type>7</type><value>100</value></row></root>"));
        StaticData::initMap(doc, "mSkill");
        TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
        _isNet = ConfigInfo::ISNET;
        _testHeros = ConfigInfo::testHeros;
    }
    void TearDown() override {
        ConfigInfo::ISNET = _isNet;
        ConfigInfo::testHeros = _testHeros;
        TutorialLogic::reset();
        GameUtils::resetMyInfo();
    }

    static std::shared_ptr<HeroInfo> opponent(int heroId, int mSkill) {
        auto hero = std::make_shared<HeroInfo>(heroId, 0, mSkill);
        hero->forceNpcLevel(30);
        return hero;
    }
    static BattleDriver::Options options() {
        BattleDriver::Options o;
        o.gameType = LevelConst::TYPE_PVP;
        o.seed = 17;
        o.autoFire = false;
        // Types 3, 1, 2: 甘宁, 张飞, 蔡文姬.
        o.pvpBossList = {opponent(10022, M_ATTACK), opponent(10007, M_ATTACK), opponent(10214, M_OTHER)};
        return o;
    }
    static std::vector<std::shared_ptr<PvpBoss>> opponentsOnField() {
        std::vector<std::shared_ptr<PvpBoss>> out;
        for (const auto& monster : GameFactory::monsters)
            if (auto b = std::dynamic_pointer_cast<PvpBoss>(monster)) out.push_back(b);
        return out;
    }
    // The attack of a plain monster of that hero and level (the opponent's
    // before its master skill).
    static int baseAttack(int heroId, int level) {
        auto plain = GameObject::create<Monster>(heroId, nullptr, 0);
        plain->updateByLv(level);
        plain->initProps();
        return plain->atk();
    }

private:
    bool _isNet = false;
    std::vector<std::string> _testHeros;
};

TEST_F(ArenaBattle, OpponentsEnterWarriorFirstGreyAtDeathAndTheLastFallEmptiesThePool) {
    vtest::DriverHarness battle(options());
    ASSERT_TRUE(battle.driver().start());
    const auto& vo = *GameSceneUtil::vo;
    EXPECT_EQ(vo.pvpMSkill, M_ATTACK) << "the first hero's after the sort by type";
    EXPECT_EQ(vo.pvpMSkillCount, 2);
    for (int i = 0; i < 400 && opponentsOnField().size() < 3; ++i) battle.driver().frame();
    const auto opponents = opponentsOnField();
    ASSERT_EQ(opponents.size(), 3u);

    std::vector<int> order;
    int firstTime = 0;
    for (const auto& spawn : battle.driver().spawns()) {
        if (spawn.what != "enter" || spawn.ids.empty()) continue;
        const int id = spawn.ids.front();
        if (id != 10007 && id != 10022 && id != 10214) continue;
        if (order.empty()) firstTime = spawn.timeMs;
        order.push_back(id);
    }
    EXPECT_EQ(order, (std::vector<int>{10007, 10214, 10022})) << "by hero type";
    EXPECT_GE(firstTime, 1000);
    EXPECT_LE(firstTime, 1000 + 34);
    EXPECT_EQ(battle.hud().count("newPvpBossBorn"), 3);

    const double factor = std::pow(1.2, 1.5);
    for (const auto& b : opponents) {
        SCOPED_TRACE(b->heroSds()->id());
        EXPECT_DOUBLE_EQ(b->modifyDataByMSkill(1, 1), factor);
        EXPECT_EQ(b->atk(), static_cast<int>(baseAttack(b->heroSds()->id(), 30) * factor));
        EXPECT_TRUE(b->icon());
    }

    // Every opponent falls while soldiers are still to come.
    ASSERT_FALSE(MonsterFactory::monsterPool.empty());
    for (const auto& b : opponents) b->setCurHP(0);
    for (const int id : {10007, 10022, 10214}) EXPECT_TRUE(battle.hud().pvpIconDead(id)) << id;
    battle.driver().frame();
    EXPECT_TRUE(MonsterFactory::monsterPool.empty()) << "nothing more comes";
    EXPECT_FALSE(battle.scene().isGameOver());
    // The field clears: the fight is won.
    for (int i = 0; i < 120 && !battle.scene().isGameOver(); ++i) {
        for (const auto& monster : GameFactory::monsters)
            if (!monster->isDead) monster->setCurHP(0);
        battle.driver().frame();
    }
    ASSERT_TRUE(battle.driver().result().ended);
    EXPECT_TRUE(battle.driver().result().win);
}

TEST_F(ArenaBattle, AFallenWallLosesAndMonstersLeftAt180000Draw) {
    ConfigInfo::ISNET = true;  // offline the wall never falls
    {
        vtest::DriverHarness battle(options());
        ASSERT_TRUE(battle.driver().start());
        GameSceneUtil::myInfoDatas->setOrgCurHP(1000);
        GameSceneUtil::myInfoDatas->setOrgCurHP(0);
        // (A new kind's card may hold the battle for a moment.)
        for (int i = 0; i < 60 && !battle.driver().result().ended; ++i) battle.driver().frame();
        ASSERT_TRUE(battle.driver().result().ended);
        EXPECT_FALSE(battle.driver().result().win);
        EXPECT_EQ(battle.driver().result().reason, LevelConst::LOSE_REASON_WALL_HP_0);
    }
    ConfigInfo::ISNET = false;
    vtest::TraceCapture art;  // the opponents' skill pictures, which the driver does not load
    vtest::DriverHarness battle(options());
    ASSERT_TRUE(battle.driver().start());
    // The opponents' casts hold the clock now and then: run by the clock.
    const auto runTo = [&](int ms) {
        for (int i = 0; i < 30 * 400 && battle.scene().gameTime() < ms && !battle.driver().result().ended; ++i)
            battle.driver().frame();
    };
    runTo(GameSceneVO::PVP_TIME_LIMIT - 40);
    EXPECT_EQ(battle.hud().count("showGameDraw"), 0);
    runTo(GameSceneVO::PVP_TIME_LIMIT);
    EXPECT_EQ(battle.hud().count("showGameDraw"), 1);
    EXPECT_FALSE(GameFactory::monsters.empty());
}

TEST_F(ArenaBattle, TheOpponentsLuXunLaysItsFireTrapsOnTheSimulatorAndOnTheProductsViews) {
    // Its sweep mirrored: rows 1 and 5 columns 3-6, rows 2 and 4 columns
    // 2-5, rows 0, 3 and 6 columns 1-4.
    std::set<std::pair<int, int>> sweep;
    for (const auto& [rows, first] : std::vector<std::pair<std::vector<int>, int>>{{{1, 5}, 3}, {{2, 4}, 2}, {{0, 3, 6}, 1}})
        for (const int row : rows)
            for (int column = first; column < first + 4; ++column) sweep.emplace(column, row);
    for (const bool productViews : {false, true}) {
        SCOPED_TRACE(productViews ? "the product's views" : "the simulator's views");
        auto o = options();
        o.pvpBossList = {opponent(10095, M_OTHER)};  // 陆逊
        o.realViews = productViews;
        vtest::TraceCapture art;
        vtest::DriverHarness battle(o);
        ASSERT_TRUE(battle.driver().start());
        std::set<std::pair<int, int>> laid;
        int heroesTraps = 0;
        for (int i = 0; i < 30 * 40 && laid.size() < sweep.size(); ++i) {
            battle.driver().frame();
            for (const auto& line : GameFactory::lineTraps)
                for (const auto& trap : line) {
                    if (!trap->isFromBoss) ++heroesTraps;
                    laid.emplace(MonsterFactory::getCurGridXByPosx(trap->x()), trap->vIndex());
                }
        }
        EXPECT_EQ(laid, sweep) << "28 enemy traps of its first cast";
        EXPECT_EQ(heroesTraps, 0);
    }
}

TEST_F(ArenaBattle, OfflineTheOpponentsAreTheConfigurationsTestHeroes) {
    ConfigInfo::testHeros = {"10007", "10010", "10022", "10095", "99999", "10214"};
    auto o = options();
    o.pvpBossList.clear();
    vtest::TraceCapture traces;
    vtest::DriverHarness battle(o);
    ASSERT_TRUE(battle.driver().start());
    EXPECT_TRUE(traces.contains("testHeros: no hero 99999"));
    std::vector<int> ids;
    for (const auto& hero : GameSceneUtil::vo->pvpBossList) ids.push_back(hero->id());
    EXPECT_EQ(ids, (std::vector<int>{10007, 10010, 10095, 10214, 10022}));
    for (int i = 0; i < 600 && opponentsOnField().size() < 5; ++i) battle.driver().frame();
    EXPECT_EQ(opponentsOnField().size(), 5u);
}

using ShippedArena = vtest::ShippedBattleTest;

TEST_F(ShippedArena, TheOpponentsMarchInAndFightAndThePlayersHeroesKeepTheirCells) {
    int draws = 0;
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameUtils::resetMyInfo();
        BattleDriver::seatStarterPlayer();
        BattleDriver::Options o;
        o.gameType = LevelConst::TYPE_PVP;
        o.seed = seed;
        o.tapSkills = true;
        vtest::TraceCapture art;  // the opponents' skill pictures, which the driver does not load
        vtest::DriverHarness battle(o);
        ASSERT_TRUE(battle.driver().start());
        std::map<int, std::pair<double, double>> cells;
        for (const auto& hero : GameFactory::heros) {
            ASSERT_GT(hero->heroSds()->speed(), 0) << "a hero row that walks";
            cells[hero->sid] = {hero->x(), hero->y()};
        }
        ASSERT_EQ(cells.size(), 3u);
        std::set<int> onField;
        while (!battle.driver().result().ended && battle.driver().framesRun() < o.maxFrames) {
            battle.driver().frame();
            for (const auto& hero : GameFactory::heros)
                ASSERT_EQ(std::make_pair(hero->x(), hero->y()), cells[hero->sid]) << hero->heroSds()->id();
            for (const auto& monster : GameFactory::monsters)
                if (std::dynamic_pointer_cast<PvpBoss>(monster) && monster->x() < 900)
                    onField.insert(monster->heroSds()->id());
        }
        const auto result = battle.driver().result();
        ASSERT_TRUE(result.ended);
        if (result.draw) ++draws;
        EXPECT_EQ(onField.size(), 5u) << "every opponent walks onto the field";
        std::map<int, int> acts;
        for (const auto& role : result.roles)
            if (!role.playerSide && StaticData::getHero(role.heroId)->classType() == 0)
                acts[role.heroId] += role.attacks + role.casts;
        EXPECT_EQ(acts.size(), 5u);
        for (const auto& [id, count] : acts) EXPECT_GT(count, 0) << "opponent " << id << " strikes or casts";
    }
    EXPECT_LT(draws, 4) << "not every arena fight is a draw";
}

}  // namespace
