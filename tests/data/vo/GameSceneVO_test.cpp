// The battle description: every set-up's schedule on a seeded battle stream
// (level files, endless, tower, arena, wood-man training, raids, the opening
// battle) and the values derived from it (multipliers, arena parameters, boss
// skills, win condition, titles). The shipped tables serve where the cases
// are shipped rows; small rows of the tests' own elsewhere.
#include "data/vo/GameSceneVO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include <pugixml.hpp>

#include "data/gameConst/LevelConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/TowerGameInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/sds/EnemySDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/PvpExpSDS.h"
#include "inGame/logic/NormalGameLogic.h"
#include "data/info/InfoTables.h"
#include "support/ShippedTables.h"
#include "support/TraceCapture.h"
#include "toolkit/utils/Random.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameUtils.h"

using namespace varnholt;

namespace {

// Holds the battle under test along with the shared state its set-ups read: the static tables, the
// battle random stream, the tutorial step and the player's data.
class GameSceneVOTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Loaded before every test, because some tests put small rows of their own into endless,
        // endlessDifficulty and sceneLevel.
        for (const char* table : {"hero", "skill", "buff", "endless", "endlessDifficulty", "sceneLevel", "pvpParam",
                                  "pvpExp", "raid", "raidMeng", "heroEvolution", "heroExp", "skillExp"})
            vtest::loadShippedTable(table);
        // A fixed seed makes the draws repeatable, which the exact counts of the endless test rely
        // on. Tests that need many draws seed the stream again themselves.
        Random::battle().seed(5);
        TutorialLogic::curServerStep = TutorialLogic::LAST_SERVER_STEP + 1;  // past the tutorial
    }
    // GoogleTest runs this even when an ASSERT ends the test early, so the global player data and
    // tutorial step don't leak into the next one.
    void TearDown() override {
        GameUtils::resetMyInfo();
        TutorialLogic::curServerStep = 0;
    }

    // The tower's first difficulty, of floors 1, 2, 3 … (the endless rows of
    // those ids), with `completed` floors done.
    static void towerAt(int completed) {
        // Twenty floors are listed, which makes 20 the highest floor a title can show.
        vtest::fillTable("endlessDifficulty",
                 "<r><id>1</id><name>勇者之塔</name><levels>1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17$18$19$20"
                 "</levels></r>");
        auto& info = GameUtils::myInfo();
        // The completed count is what selects the floor: the one being played is completed + 1, so
        // towerAt(2) leads to floor 3 and endless row 3.
        info.towerGameInfos[0] = std::make_shared<TowerGameInfo>(1, 0, completed, 1, std::vector<int>{}, 1, 0);
        // Selects difficulty 1, the entry just stored. The tower set-up and the title both work
        // from the current tower game.
        info.setCurTowerGameID(1);
    }

    // Collects the entries of one monster in schedule order, so front() is its earliest when the
    // schedule is sorted. The pointers are shared with the battle and not copies of the entries.
    static std::vector<std::shared_ptr<EnemySDS>> withId(const GameSceneVO& vo, int id) {
        std::vector<std::shared_ptr<EnemySDS>> out;
        for (const auto& e : vo.monsterEnemys())
            if (e->id() == id) out.push_back(e);
        return out;
    }

    // The comparison is strict, so entries with equal times count as sorted.
    static void expectSorted(const GameSceneVO& vo) {
        EXPECT_TRUE(std::is_sorted(vo.monsterEnemys().begin(), vo.monsterEnemys().end(),
                                   [](const auto& a, const auto& b) { return a->time < b->time; }));
    }

    GameSceneVO vo;
};

// Parses the XML and runs it through the real level reader, which leaves its result in a
// singleton. Returning by value keeps the data from being replaced by the next read. EXPECT is
// used because ASSERT can't return from a function with a result.
MapLevelData readLevel(const std::string& xml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    NormalGameLogic::getInstance().getGameVo(doc);
    return *NormalGameLogic::getInstance().curMapLevelData;
}

}  // namespace

TEST_F(GameSceneVOTest, ALevelFileKeepsEntriesUpToMaxTimeWithAnIdInTimeOrder) {
    vo.type = LevelConst::TYPE_HARD;
    vo.levelID = 1002001;
    // Five entries go in and three come out: 9001 lies past maxTime, and the entry at 100 has id
    // 0. The one at exactly 9000 stays, so the limit is inclusive.
    const auto data = readLevel(R"(<xml><maxTime>9000</maxTime><discreteNum>1</discreteNum><defaultType></defaultType>
        <enemys><e><time>9001</time><id>1001</id></e><e><time>9000</time><id>1002</id></e>
        <e><time>100</time><id>0</id></e><e><time>500</time><id>1003</id></e><e><time>500</time><id>1001</id></e>
        </enemys></xml>)");
    vo.updateByLevelData(data);
    ASSERT_EQ(vo.monsterEnemys().size(), 3u);
    // Equal times keep their order in the file.
    EXPECT_EQ(vo.monsterEnemys()[0]->id(), 1003);
    EXPECT_EQ(vo.monsterEnemys()[1]->id(), 1001);
    EXPECT_EQ(vo.monsterEnemys()[2]->time, 9000);
    EXPECT_EQ(vo.maxTime, 9000);
    // The limit comes from the hard type and not from the 9000 ms of the level file.
    EXPECT_EQ(vo.timeLimit, GameSceneVO::TOWER_HARD_TIME_LIMIT);
    EXPECT_FALSE(vo.isSeaBattle);
    // Outside the tower, the level's HP multiplier is divided by 4. The wood-man test shows the
    // same rule with hpK 8 giving 2.
    EXPECT_DOUBLE_EQ(vo.getMonsterHPK(), 7.76 / 4);

    // A sea level, then a raid and an arena fight on land.
    vo.type = LevelConst::TYPE_NORMAL;
    // The data is the same as before; only type and level differ, so the sea flag follows from
    // them.
    vo.levelID = 3007;
    vo.updateByLevelData(data);
    EXPECT_TRUE(vo.isSeaBattle);
    vo.type = LevelConst::TYPE_RAID_BOSS;
    // A set-up must replace what the previous one left. The sea flag goes back to false, and the
    // three entries of the level file give way to the single raid boss.
    vo.updateByRaid(2);
    EXPECT_FALSE(vo.isSeaBattle);
    ASSERT_EQ(vo.monsterEnemys().size(), 1u);
    EXPECT_EQ(vo.monsterEnemys()[0]->id(), 9999);
    EXPECT_EQ(vo.raidLv(), 2);
    EXPECT_EQ(vo.maxTime, 30000);
    vo.type = LevelConst::TYPE_RAID_SOUTH_MAN_BOSS;
    vo.updateByRaidSouthMan(1);
    EXPECT_EQ(vo.monsterEnemys()[0]->id(), 9999999);
    EXPECT_EQ(vo.getLevelWinCondi(), LevelConst::WIN_COND_RAID_BOSS);
}

TEST_F(GameSceneVOTest, TheOpeningBattleAddsThreeScriptedBossesAndNoTimeLimit) {
    vo.type = LevelConst::TYPE_TUTORIAL;
    // A value no set-up would choose: finding 7 again afterwards proves that the opening battle
    // leaves timeLimit untouched.
    vo.timeLimit = 7;
    vo.updateByLevelData(readLevel("<xml><maxTime>5000</maxTime><enemys><e><time>10</time><id>1001</id></e>"
                                   "</enemys></xml>"));
    // The three scripted bosses plus the one entry of the file.
    ASSERT_EQ(vo.monsterEnemys().size(), 4u);
    const int ids[] = {10120, 10121, 10122};
    const int levels[] = {1, 1, 10};
    for (int i = 0; i < 3; ++i) {
        const auto& e = *vo.monsterEnemys()[static_cast<std::size_t>(i)];
        // Time -1 puts the bosses ahead of the file's entry at 10, which is why they are found at
        // indexes 0 to 2.
        EXPECT_EQ(e.time, -1);
        EXPECT_EQ(e.id(), ids[i]);
        EXPECT_EQ(e.level, levels[i]);
        EXPECT_EQ(e.wave, "1*1");
        EXPECT_EQ(e.warning, 1);
    }
    EXPECT_EQ(vo.timeLimit, 7);
    EXPECT_EQ(vo.getLevelName(), "");
    EXPECT_EQ(vo.getMapRes(), "10008");
    EXPECT_DOUBLE_EQ(vo.getMonsterHPK(), 1);
}

TEST_F(GameSceneVOTest, EndlessRowOneSpreadsFormsAndAnnouncesItsBoss) {
    vo.type = LevelConst::TYPE_ENDLESS;
    vo.updateByEndless();
    EXPECT_EQ(vo.maxTime, 60000);
    expectSorted(vo);
    std::map<int, int> spread;
    std::vector<int> groupTimes;
    for (const auto& e : vo.monsterEnemys()) {
        EXPECT_TRUE(e->yRandom);
        // Counts the ordinary monsters in buckets of ten seconds. Formation groups, announced
        // entries and other ids are kept out so that the boss and the thrower don't disturb the
        // counts.
        if (e->formation == 0 && e->warning == 0 && e->id() >= 1001 && e->id() <= 1004) ++spread[e->time / 10000];
        if (e->formation != 0) {
            groupTimes.push_back(e->time);
            EXPECT_EQ(e->wave, "3*3");  // the only size within 20
            EXPECT_EQ(e->warning, 1);
            EXPECT_EQ(e->level, 1);
        }
    }
    // The buckets add up to 70: 12, five times 11, and 3. The last 3 fall in the bucket that
    // starts at 60000, the end of the span.
    EXPECT_EQ(spread, (std::map<int, int>{{0, 12}, {1, 11}, {2, 11}, {3, 11}, {4, 11}, {5, 11}, {6, 3}}));
    // Groups come at whole multiples of ten seconds, with none at 0 and none at 60000, where the
    // boss appears.
    EXPECT_EQ(groupTimes, (std::vector<int>{10000, 20000, 30000, 40000, 50000}));
    const auto boss = withId(vo, 10015);
    ASSERT_EQ(boss.size(), 1u);
    EXPECT_EQ(boss[0]->time, 60000);
    EXPECT_EQ(boss[0]->level, 20);
    EXPECT_EQ(boss[0]->warning, 1);
    const auto thrower = withId(vo, 3001);
    ASSERT_EQ(thrower.size(), 1u);
    EXPECT_LT(thrower[0]->time, 60000);
    // 70 spread monsters, 5 groups, 1 boss and 1 thrower make 77.
    EXPECT_EQ(vo.monsterEnemys().size(), 77u);
    EXPECT_EQ(vo.getLevelWinCondi(), LevelConst::WIN_COND_WALL_LIVE);

    // Titles by the current endless level.
    GameUtils::myInfo().setCurEndlessLevel(7);
    EXPECT_EQ(vo.getLevelName(), "挑战模式07");
    GameUtils::myInfo().setCurEndlessLevel(12);
    EXPECT_EQ(vo.getLevelName(), "挑战模式12");
}

TEST_F(GameSceneVOTest, FormationLimitsBoundTheGroupSizes) {
    // 25 admits 3*3, 3*4 and 4*3; 30 adds 3*5 and 5*3; 10 admits none.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {25, {"3*3", "3*4", "4*3"}},
        {30, {"3*3", "3*4", "4*3", "3*5", "5*3"}},
    };
    for (const auto& [limit, sizes] : cases) {
        // Forty groups give the random draw enough tries to produce each admitted size and shape.
        // The row has no disNum and no boss, so the schedule holds groups only; a single ordinary
        // monster would add shape 0 to the set below.
        vtest::fillTable("endless", "<r><id>1</id><enemyLevel>3</enemyLevel><formationLimit>" + std::to_string(limit) +
                                "</formationLimit><formationNum>40</formationNum><enemyIds>1001</enemyIds></r>");
        vo.type = LevelConst::TYPE_ENDLESS;
        vo.updateByEndless();
        std::set<std::string> seen;
        std::set<int> shapes;
        for (const auto& e : vo.monsterEnemys()) {
            seen.insert(*e->wave);
            shapes.insert(e->formation);
        }
        EXPECT_EQ(seen, std::set<std::string>(sizes.begin(), sizes.end())) << "limit " << limit;
        EXPECT_EQ(shapes, (std::set<int>{1, 2, 3}));
    }
    // Has to exist before the update, since it is the update that writes the message.
    vtest::TraceCapture trace;
    vtest::fillTable("endless", "<r><id>1</id><formationLimit>10</formationLimit><formationNum>3</formationNum>"
                        "<disNum>2</disNum><enemyIds>1001</enemyIds></r>");
    vo.updateByEndless();
    // The three groups are skipped because no size fits, and the two monsters of disNum still
    // come.
    EXPECT_EQ(vo.monsterEnemys().size(), 2u);
    EXPECT_TRUE(trace.contains("endless row 1: formationLimit 10 admits no group size; no formation groups"));
}

TEST_F(GameSceneVOTest, ATowerFloorDrawsItsBossWithinTheFloorAndIsLostAtTheLimit) {
    // The boss columns are matched by position: $ separates bosses and | separates the skills of
    // one boss. 10015 therefore gets level 33 with 200021 and 210009, while 6101 gets 200011 and,
    // as bossLevel has no second value, level 0.
    vtest::fillTable("endless", "<r><id>3</id><enemyLevel>5</enemyLevel><sceneTime>24000</sceneTime><disNum>6</disNum>"
                        "<enemyIds>1001$1002</enemyIds><bossId>10015$6101</bossId><bossLevel>33</bossLevel>"
                        "<bossSkill>200021|210009$200011</bossSkill><hpK>2</hpK><atkK>3</atkK><defK>4</defK>"
                        "<hitQualityK>0.5</hitQualityK></r>");
    towerAt(2);
    vo.type = LevelConst::TYPE_TOWER;
    // The boss time is drawn at random, so many seeds are tried against its range: from 5000 up
    // to, but not including, the scene time of 24000.
    for (int seed = 1; seed <= 40; ++seed) {
        Random::battle().seed(static_cast<std::uint64_t>(seed));
        vo.updateByTower();
        const auto boss = withId(vo, 10015);
        ASSERT_EQ(boss.size(), 1u);
        EXPECT_GE(boss[0]->time, 5000);
        EXPECT_LT(boss[0]->time, 24000);
        EXPECT_EQ(boss[0]->level, 33);
        ASSERT_EQ(withId(vo, 6101).size(), 1u);
        EXPECT_EQ(withId(vo, 6101)[0]->level, 0);  // no level given
    }
    EXPECT_EQ(vo.maxTime, 24000);
    // The tower's limit is 300 seconds, whatever the length of the schedule.
    EXPECT_EQ(vo.timeLimit, 300000);
    // The floor's multipliers are used as they stand in the row, without the division by 4 that
    // level files and wood-man levels get.
    EXPECT_DOUBLE_EQ(vo.getMonsterHPK(), 2);
    EXPECT_DOUBLE_EQ(vo.getMonsterAtkK(), 3);
    EXPECT_DOUBLE_EQ(vo.getMonsterDefK(), 4);
    EXPECT_DOUBLE_EQ(vo.getQualitK(), 0.5);
    EXPECT_EQ(vo.getBossSkill(10015), (std::vector<std::string>{"200021", "210009"}));
    EXPECT_EQ(vo.getBossSkill(6101), (std::vector<std::string>{"200011"}));
    EXPECT_TRUE(vo.getBossSkill(1001).empty());
    EXPECT_EQ(vo.getLevelName(), "勇者之塔第3层");
    EXPECT_FALSE(vo.isSupportEnable());
    // 25 completed floors would mean floor 26, which is held to the last one, 20. Likewise -4
    // would mean floor -3 and is raised to 1.
    GameUtils::myInfo().towerGameInfos[0]->curCompletedIndex = 25;
    EXPECT_EQ(vo.getLevelName(), "勇者之塔第20层");
    GameUtils::myInfo().towerGameInfos[0]->curCompletedIndex = -4;
    EXPECT_EQ(vo.getLevelName(), "勇者之塔第1层");
}

namespace {

// The order is deliberately not the one the set-up must produce, so a missing sort would show.
// Every call makes new heroes, and no run sees what an earlier one did to them.
std::vector<std::shared_ptr<HeroInfo>> opponents() {
    // Types 3, 1, 2: an archer, a warrior and a mage.
    return {std::make_shared<HeroInfo>(10003, 3), std::make_shared<HeroInfo>(10015, 1),
            std::make_shared<HeroInfo>(10002, 2)};
}

}  // namespace

TEST_F(GameSceneVOTest, AnArenaFightOrdersTheOpponentsAndSpreadsThreeKindsOverThreeBands) {
    vo.type = LevelConst::TYPE_PVP;
    // Starts from a real level id so that the check for 0 below proves the arena set-up clears it.
    vo.levelID = 1001;
    auto heroes = opponents();
    // Checks the shipped types the expected order depends on, so that a changed table fails here
    // and not in the order checks.
    ASSERT_EQ(heroes[0]->sds()->type(), 3);
    ASSERT_EQ(heroes[2]->sds()->type(), 2);
    // A seed whose draw gives 30 monsters.
    bool found = false;
    // The number of monsters is itself drawn. The loop ends at the first seed giving 33 entries,
    // 30 monsters and 3 opponents, and leaves that schedule in vo for the checks below.
    for (int seed = 1; seed < 2000 && !found; ++seed) {
        Random::battle().seed(static_cast<std::uint64_t>(seed));
        vo.updateByPvp(heroes, 3, 50, std::nullopt);
        found = vo.monsterEnemys().size() == 33;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(vo.levelID, 0);
    EXPECT_EQ(vo.maxTime, 180000);
    EXPECT_EQ(vo.timeLimit, 180000);
    ASSERT_EQ(vo.pvpBossList.size(), 3u);
    // Opponents are ordered by type, 1, 2, 3, and not in the order they were passed.
    EXPECT_EQ(vo.pvpBossList[0]->id(), 10015);
    EXPECT_EQ(vo.pvpBossList[1]->id(), 10002);
    EXPECT_EQ(vo.pvpBossList[2]->id(), 10003);
    std::vector<std::shared_ptr<EnemySDS>> heroEntries;
    std::map<int, int> kinds;
    std::vector<int> times;
    for (const auto& e : vo.monsterEnemys()) {
        // Only the opponents' entries carry data, which tells them apart from ordinary monsters
        // whatever their ids.
        if (e->data) {
            heroEntries.push_back(e);
            continue;
        }
        ++kinds[e->id()];
        times.push_back(e->time);
        EXPECT_EQ(e->level, 50);
    }
    ASSERT_EQ(heroEntries.size(), 3u);
    EXPECT_EQ(heroEntries[0]->id(), 10015);
    EXPECT_EQ(heroEntries[0]->time, 1000);
    EXPECT_EQ(heroEntries[1]->id(), 10002);
    // The second opponent follows the first after a drawn delay of at least 1000 and less than
    // 3000.
    EXPECT_GE(heroEntries[1]->time - heroEntries[0]->time, 1000);
    EXPECT_LT(heroEntries[1]->time - heroEntries[0]->time, 3000);
    EXPECT_EQ(heroEntries[2]->id(), 10003);
    ASSERT_EQ(kinds.size(), 3u);
    for (const auto& [kind, n] : kinds) EXPECT_EQ(n, 10) << kind;
    std::vector<int> expected;
    // The bands hold 9, 9 and 12 monsters and get denser. 9 steps of 8000 end at 72000, 9 of 6000
    // at 126000, and 12 of 4500 at 180000, the whole length of the fight.
    for (int j = 0; j < 9; ++j) expected.push_back(8000 * j);
    for (int j = 0; j < 9; ++j) expected.push_back(72000 + 6000 * j);
    for (int j = 0; j < 12; ++j) expected.push_back(126000 + 4500 * j);
    std::sort(times.begin(), times.end());
    EXPECT_EQ(times, expected);
    // Throwers are still absent at monster level 50; the next test finds them at 51.
    EXPECT_TRUE(withId(vo, 3001).empty());
    EXPECT_EQ(vo.getLevelName(), "群雄逐鹿");
    EXPECT_EQ(vo.getLevelWinCondi(), LevelConst::WIN_COND_PVP);
    EXPECT_EQ(vo.getMapRes(), "10008");
    // The master skill of the first opponent, and how many share it.
    EXPECT_EQ(vo.pvpMSkill, vo.pvpBossList[0]->mSkillID());
    EXPECT_GE(vo.pvpMSkillCount, 1);
    EXPECT_EQ(vo.getBossSkill(10015), (std::vector<std::string>{"300246", "300247", "300248"}));
}

TEST_F(GameSceneVOTest, ArenaThrowersAndBigOnesComeByTheMonsterLevel) {
    vo.type = LevelConst::TYPE_PVP;
    for (int seed = 1; seed <= 30; ++seed) {
        Random::battle().seed(static_cast<std::uint64_t>(seed));
        // Level 51 is the first with throwers, and the big monsters must still be missing. The
        // bounds hold over 30 seeds because the number, the start and the gaps are all drawn.
        vo.updateByPvp(opponents(), 3, 51, std::nullopt);
        const auto throwers = withId(vo, 3001);
        EXPECT_GE(throwers.size(), 5u);
        EXPECT_LE(throwers.size(), 10u);
        EXPECT_GE(throwers.front()->time, 20000);
        EXPECT_LT(throwers.front()->time, 30000);
        for (std::size_t i = 1; i < throwers.size(); ++i) {
            const int gap = throwers[i]->time - throwers[i - 1]->time;
            EXPECT_GE(gap, 10000);
            EXPECT_LE(gap, 15000);
        }
        EXPECT_TRUE(withId(vo, 2002).empty() && withId(vo, 9001).empty() && withId(vo, 9011).empty());

        // At level 71 big monsters join in.
        vo.updateByPvp(opponents(), 3, 71, std::nullopt);
        int kinds = 0;
        // One of the three kinds is drawn for the whole fight, so exactly one may be present, with
        // 3 to 6 entries at the monster level.
        for (int big : {2002, 9001, 9011}) {
            const auto ones = withId(vo, big);
            if (ones.empty()) continue;
            ++kinds;
            EXPECT_GE(ones.size(), 3u);
            EXPECT_LE(ones.size(), 6u);
            EXPECT_EQ(ones.front()->level, 71);
        }
        EXPECT_EQ(kinds, 1);
        expectSorted(vo);
    }
}

TEST_F(GameSceneVOTest, ArenaParametersComeFromTheReplyOrTheTable) {
    vo.type = LevelConst::TYPE_PVP;
    // Without a reply the parameters come from the shipped table: 7 for the boss HP.
    vo.updateByPvp(opponents(), 3, 10, std::nullopt);
    EXPECT_DOUBLE_EQ(vo.getPvpKBossHP(), 7);
    EXPECT_DOUBLE_EQ(vo.getPvpKBossSKillDamageVsHero(), 0.3);
    // A reply overrides only the parameters it names. Entry 3 changes the boss HP from 7 to 5,
    // while the others keep the table's values, such as 0.3.
    vo.updateByPvp(opponents(), 3, 10, std::vector<GameSceneVO::PvpParam>{{3, 5}});
    EXPECT_DOUBLE_EQ(vo.getPvpKBossHP(), 5);
    EXPECT_DOUBLE_EQ(vo.getPvpKBossSKillDamageVsHero(), 0.3);
    EXPECT_DOUBLE_EQ(vo.getPvpKBossSKillDamageVsWall(), 0.05);
    EXPECT_DOUBLE_EQ(vo.getPvpKHeroSkillVsBoss(), 1);
    ASSERT_TRUE(vo.targetPlayerPvpExpSDS);
    // The second argument of the set-up selects this row, here 3.
    EXPECT_EQ(vo.targetPlayerPvpExpSDS->id(), 3);
}

TEST_F(GameSceneVOTest, WoodManTargetsFillFourQuartersOfTheSpan) {
    // The rows vary the total and the number of hearts: none in 8001, two in 8002 and one in 8004.
    // 8003 has too few targets to fill any quarter.
    vtest::fillTable("sceneLevel",
             "<r><id>8001</id><totalNumber>25</totalNumber><levelTime>45000</levelTime><hpItem>0</hpItem></r>"
             "<r><id>8002</id><totalNumber>40</totalNumber><levelTime>45000</levelTime><hpItem>2</hpItem></r>"
             "<r><id>8003</id><totalNumber>1</totalNumber><levelTime>45000</levelTime></r>"
             "<r><id>8004</id><totalNumber>20</totalNumber><levelTime>45000</levelTime><hpItem>1</hpItem>"
             "<winCondition>2</winCondition><hpK>8</hpK></r>");
    vo.type = LevelConst::TYPE_WOODMAN;
    vo.updateByWoodMan(8001);
    EXPECT_EQ(vo.maxTime, 45000);
    std::map<int, int> perQuarter;
    std::map<int, int> kinds;
    for (const auto& e : vo.monsterEnemys()) {
        ++perQuarter[e->time / 10000];
        ++kinds[e->id()];
        EXPECT_EQ(e->level, 1);
    }
    // The quarters take 10, 20, 30 and 40 percent of the total, each rounded down. Of 25 that is
    // 2, 5, 7 and 10, or 24 in all. A quarter lasts 10000, so no target starts after 40000
    // although the level lasts 45000.
    EXPECT_EQ(perQuarter, (std::map<int, int>{{0, 2}, {1, 5}, {2, 7}, {3, 10}}));
    EXPECT_EQ(vo.monsterEnemys().size(), 24u);  // one of the 25 is left over
    // Kinds 5002 and 5003 are capped at three each, however the draws fall. Looking up an absent
    // kind in the map gives 0, so these checks also work when none was drawn.
    EXPECT_LE(kinds[5002], 3);
    EXPECT_LE(kinds[5003], 3);
    EXPECT_EQ(kinds[5004], 0);
    // Quarter 1's step is 10000 / 5.
    EXPECT_EQ(vo.monsterEnemys()[2]->time, 10000);
    EXPECT_EQ(vo.monsterEnemys()[3]->time, 12000);

    vo.updateByWoodMan(8002);
    const auto hearts = withId(vo, 5004);
    ASSERT_EQ(hearts.size(), 2u);
    // With two hearts, one falls in each of the last two quarters.
    EXPECT_EQ(hearts[0]->time / 10000, 2);
    EXPECT_EQ(hearts[1]->time / 10000, 3);

    vo.updateByWoodMan(8004);
    ASSERT_EQ(withId(vo, 5004).size(), 1u);
    // A single heart may land in either of the last two quarters, so only the lower bound is
    // checked.
    EXPECT_GE(withId(vo, 5004)[0]->time, 20000);
    EXPECT_EQ(vo.getLevelWinCondi(), LevelConst::WIN_COND_WOOD_MAN);
    EXPECT_DOUBLE_EQ(vo.getMonsterHPK(), 2);
    EXPECT_TRUE(vo.isSupportEnable());

    vtest::TraceCapture trace;
    vo.updateByWoodMan(8003);
    // Even 40 percent of 1 rounds down to 0, so each quarter is empty. The targets of level 8004
    // must be gone as well.
    EXPECT_TRUE(vo.monsterEnemys().empty());
    EXPECT_TRUE(trace.contains("wood-man level 8003: totalNumber 1"));
}

TEST_F(GameSceneVOTest, BossSkillsTitlesAndSupportByGameType) {
    vo.type = LevelConst::TYPE_HARD;
    vo.levelID = 1002001;
    // No set-up runs in this test: the answers come from type, levelID and groupID at the moment
    // of the call, so changing a field is enough to move to the next case.
    vo.groupID = 2;
    EXPECT_EQ(vo.getBossSkill(6101), (std::vector<std::string>{"200011", "200021"}));
    EXPECT_TRUE(vo.getBossSkill(1001).empty());
    vo.groupID = 3;
    // In group 3 of a hard level, 200063 is added after the boss's own skills, and even an
    // ordinary monster such as 1001 gets it.
    EXPECT_EQ(vo.getBossSkill(6101), (std::vector<std::string>{"200011", "200021", "200063"}));
    EXPECT_EQ(vo.getBossSkill(1001), (std::vector<std::string>{"200063"}));
    EXPECT_EQ(vo.getLevelName(), "虎牢关城郊(困难)");
    EXPECT_FALSE(vo.isSupportEnable());
    EXPECT_EQ(vo.getAtlasPath(), "res/sheet/inGameScenes/scene2.atf");
    vo.type = LevelConst::TYPE_NORMAL;
    // The group is still 3, so the additional skill depends on the hard type too.
    EXPECT_EQ(vo.getBossSkill(1001), std::vector<std::string>{});
    EXPECT_EQ(vo.getLevelName(), "虎牢关城郊");
    EXPECT_TRUE(vo.isSupportEnable());
    EXPECT_TRUE(vo.isStoryMode());
    vo.type = LevelConst::TYPE_INSTANCE;
    EXPECT_FALSE(vo.isSupportEnable());
    EXPECT_FALSE(vo.isStoryMode());
    vo.levelID = 1005;
    EXPECT_EQ(vo.getLevelWinCondi(), LevelConst::WIN_COND_PROTECED);
    vo.type = LevelConst::TYPE_RAID_BOSS;
    // Raid titles follow from the type alone; the level is still 1005.
    EXPECT_EQ(vo.getLevelName(), "钢铁董卓");
    vo.type = LevelConst::TYPE_RAID_SOUTH_MAN_BOSS;
    EXPECT_EQ(vo.getLevelName(), "钢铁南蛮");
    EXPECT_FALSE(vo.isSupportEnable());
    // None while the server tutorial runs.
    vo.type = LevelConst::TYPE_NORMAL;
    // The type is one that had support above, so the tutorial step alone turns it off.
    TutorialLogic::curServerStep = 3;
    EXPECT_FALSE(vo.isSupportEnable());
}

TEST(GameSceneVOEnemyType, ClassTypesGiveTheirEnemyTypes) {
    // Some class types give themselves, such as 9, 11 and 13, while 8, 10 and 12 become 1. 111 to
    // 114 become 7 but 115 becomes 1, and 0 becomes 2. 9999 stands for a class without a rule of
    // its own, which comes back unchanged.
    const std::pair<int, int> cases[] = {{0, 2},     {1, 1},     {8, 1},         {9, 9},   {10, 1}, {11, 11},
                                         {12, 1},    {13, 13},   {14, 14},       {15, 15}, {111, 7}, {112, 7},
                                         {113, 7},   {114, 7},   {115, 1},       {9999, 9999}};
    for (const auto& [classType, enemyType] : cases)
        EXPECT_EQ(EnemySDS::enemyTypeOfClass(classType), enemyType) << classType;
}
