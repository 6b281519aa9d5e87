// The monster pool: one group per schedule entry with its formation's cells,
// random start rows and their re-draw rule, boss groups, the opening battle's
// bosses by id, and the guards and mirrors built in advance for the bosses.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "data/gameConst/HeroConst.h"
#include "data/gameConst/LevelConst.h"
#include "data/staticData/sds/EnemySDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/MonsterFactory.h"
#include "inGame/logic/MapLevelData.h"
#include "inGame/model/role/RoleProbes.h"
#include "toolkit/utils/Random.h"

using namespace varnholt;

namespace {

constexpr int SUMMONER = 9101;  // a boss with a guard summon and a mirror skill
constexpr int PLAIN_BOSS = 9102;

// Tests add schedule entries, may change them, then call build() and read the factory's static
// pool and cache.
class MonsterPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        vtest::fillRows("hero", vtest::heroRow(vtest::SOLDIER, 1, 100) + vtest::heroRow(vtest::HEAVY, 2, 100) +
                                    vtest::heroRow(vtest::CATAPULT, 9, 100) +
                                    vtest::heroRow(SUMMONER, 0, 100, true, 1, "<bossSkill>710001$710002</bossSkill>") +
                                    vtest::heroRow(PLAIN_BOSS, 0, 100));
        // The two count parameters decide what is built in advance for the summoner: 3 for the
        // guards and 2 for the mirrors.
        vtest::fillRows("skill", "<r><id>710001</id><castType>2002</castType><bossSkillCountParam>3"
                                 "</bossSkillCountParam></r><r><id>710002</id><castType>2004</castType>"
                                 "<bossSkillCountParam>2</bossSkillCountParam></r>");
        // This row's id matches the levelID that build() sets.
        vtest::fillRows("sceneLevel", "<r><id>1</id></r>");
        // Bosses are plain monsters here.
        MonsterFactory::setMaker(MonsterClass::Boss, [](const MonsterOrder& order) {
            return GameObject::create<Monster>(order.heroId, nullptr, order.row);
        });
        // A fixed seed makes the random rows and guard choices repeatable. Tests that need variety
        // seed again before each build.
        Random::battle().seed(9);
    }
    void TearDown() override {
        // The pool and cache are static, so groups left here would show up in the next test.
        MonsterFactory::clear();
        MonsterFactory::resetMakers();
    }

    // Adds one schedule entry and returns it, so a test can still change its level or spacing
    // before build(). The wave reads as columns*rows: "3*2" from start row 1 puts three columns on
    // rows 1 and 2.
    std::shared_ptr<EnemySDS> entry(int time, int id, int formation, const std::string& wave, int startLine = 3,
                                    bool yRandom = false) {
        auto e = std::make_shared<EnemySDS>();
        e->time = time;
        e->setId(id);
        e->level = 4;
        e->formation = formation;
        e->wave = wave;
        e->startLine = startLine;
        e->yRandom = yRandom;
        // The list shares the entry with the caller, which is how changes made after this call
        // still reach the pool.
        data.enemys.push_back(e);
        return e;
    }
    void build() {
        vo.type = LevelConst::TYPE_NORMAL;
        vo.levelID = 1;
        // Far above the latest entry time used here, 6999.
        data.maxTime = 1000000;
        vo.updateByLevelData(data);
        // The scene data must hold the entries before this call. Some tests build repeatedly and
        // index the pool from 0 each time, so a build has to replace the groups of the last one.
        MonsterFactory::initLevelMonsters(vo);
    }
    // (column, row) of each monster of a group: x − 960 over the spacing, row.
    static std::vector<std::pair<int, int>> cells(const MonsterPoolItemData& group, int spacing = 70) {
        std::vector<std::pair<int, int>> out;
        // The offset is divided by the group's own spacing: x = 1100 at 70 gives 140 / 70 = column
        // 2.
        for (const auto& m : group.monsters)
            out.emplace_back(static_cast<int>(m->x() - 960) / spacing, m->vIndex());
        return out;
    }

    MapLevelData data;
    GameSceneVO vo;
};

}  // namespace

TEST_F(MonsterPoolTest, FormationsLayTheirCellsColumnByColumn) {
    // Times rise by one from entry to entry, so pool[i] below is the group of the entry with time
    // i.
    entry(0, vtest::SOLDIER, 1, "3*2", 1);
    entry(1, vtest::SOLDIER, 3, "4*5", 1);
    entry(2, vtest::SOLDIER, 2, "5*5", 1);
    entry(3, vtest::SOLDIER, 2, "3*4", 1);
    auto spaced = entry(4, vtest::SOLDIER, 1, "2*1", 0);
    // Replaces the usual 70 between columns for this group, so its cells are read back with 60 as
    // well.
    spaced->distanceX = 60;
    entry(5, vtest::SOLDIER, 7, "3*3");
    entry(6, vtest::SOLDIER, 4, "1*1", 6);
    build();
    const auto& pool = MonsterFactory::monsterPool;
    ASSERT_EQ(pool.size(), 7u);
    // A column is filled from top to bottom before the next one starts, so the list order matters
    // as well as the cells.
    EXPECT_EQ(cells(*pool[0]), (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    // With two rows, the third monster opens column 1: 960 + 70 = 1030.
    EXPECT_DOUBLE_EQ(pool[0]->monsters[2]->x(), 1030);
    // Every other row: rows 1, 3 and 5, four each.
    std::map<int, int> rows;
    // "4*5" from row 1 spans rows 1 to 5. Rows 2 and 4 are skipped, and the others keep all four
    // columns.
    for (const auto& [c, r] : cells(*pool[1])) ++rows[r];
    EXPECT_EQ(rows, (std::map<int, int>{{1, 4}, {3, 4}, {5, 4}}));
    // The wedge "5*5": 3, 4, 5, 4, 3 monsters, the point alone in column 0 of
    // the middle row.
    rows.clear();
    for (const auto& [c, r] : cells(*pool[2])) {
        ++rows[r];
        if (c == 0) {
            // The middle row is the start row plus 5 / 2, so 1 + 2 = 3.
            EXPECT_EQ(r, 3);
        }
    }
    // Each row away from the middle loses one monster: row 3 has 5, rows 2 and 4 have 4, rows 1
    // and 5 have 3.
    EXPECT_EQ(rows, (std::map<int, int>{{1, 3}, {2, 4}, {3, 5}, {4, 4}, {5, 3}}));
    EXPECT_EQ(pool[2]->monsters.size(), 19u);
    // An even wedge leaves its row rows / 2 empty.
    rows.clear();
    for (const auto& [c, r] : cells(*pool[3])) ++rows[r];
    // "3*4" from row 1 has its gap at 1 + 4 / 2 = row 3, which is why that key is absent.
    EXPECT_EQ(rows, (std::map<int, int>{{1, 1}, {2, 2}, {4, 2}}));
    EXPECT_EQ(cells(*pool[4], 60), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}}));
    // A formation outside 0 … 4 gives an empty group that still takes its place.
    EXPECT_TRUE(pool[5]->monsters.empty());
    EXPECT_EQ(cells(*pool[6]), (std::vector<std::pair<int, int>>{{0, 6}}));
    // The copy counts the empty group too, so its indexes match the pool's.
    EXPECT_EQ(MonsterFactory::monsterPoolCopy.size(), 7u);
    EXPECT_EQ(pool[0]->level, 4);
}

TEST_F(MonsterPoolTest, RandomStartRowsAreEvenAndNeverRepeatForTheSameFormation) {
    // About 1000 groups are expected in each of the seven rows, and the tolerance N / 70 allows
    // 100 either way.
    constexpr int N = 7000;
    // The start row 3 is only a placeholder, since the random flag has it drawn anew.
    for (int i = 0; i < N; ++i) entry(i, vtest::SOLDIER, 0, "1*1", 3, true);
    build();
    std::array<int, 7> perRow{};
    // No row is -1, so the first group passes the comparison.
    int previous = -1;
    for (const auto& group : MonsterFactory::monsterPool) {
        ASSERT_EQ(group->monsters.size(), 1u);
        const int row = group->monsters[0]->vIndex();
        ++perRow[static_cast<std::size_t>(row)];
        EXPECT_NE(row, previous);
        previous = row;
    }
    for (int row = 0; row < 7; ++row) {
        EXPECT_NEAR(perRow[static_cast<std::size_t>(row)], N / 7.0, N / 70.0) << "row " << row;
    }
    // The drawn row is written into the entry.
    EXPECT_EQ(vo.monsterEnemys().back()->startLine, MonsterFactory::monsterPool.back()->monsters[0]->vIndex());
}

TEST_F(MonsterPoolTest, SevenRowsStartAtTheTopAndABossMayShareARow) {
    // Two "3*7" groups in a row: only row 0 is possible, and the draw stands.
    entry(0, vtest::SOLDIER, 1, "3*7", 3, true);
    entry(1, vtest::SOLDIER, 1, "3*7", 3, true);
    build();
    // Seven rows fill the whole height, so both groups must start at 0. A re-draw that insisted on
    // a different row could never finish here.
    for (const auto& group : MonsterFactory::monsterPool) EXPECT_EQ(group->monsters.front()->vIndex(), 0);

    // A boss after a single monster: some seed puts both in one row.
    bool shared = false;
    // Seeds are tried until a match turns up. With seven rows a match should come about once in
    // seven, so 199 tries are ample.
    for (int seed = 1; seed < 200 && !shared; ++seed) {
        // Without this the first pair would stay in front and be compared again with each seed.
        data.enemys.clear();
        Random::battle().seed(static_cast<std::uint64_t>(seed));
        entry(0, vtest::SOLDIER, 0, "1*1", 3, true);
        entry(1, PLAIN_BOSS, 0, "1*1", 3, true);
        build();
        const auto& pool = MonsterFactory::monsterPool;
        // Two equal soldier groups could not pass this check, because their rows never repeat. The
        // boss is free of that rule.
        shared = pool[0]->monsters[0]->vIndex() == pool[1]->monsters[0]->vIndex();
    }
    EXPECT_TRUE(shared);
}

TEST_F(MonsterPoolTest, BossGroupsAreAnnouncedAndFoundById) {
    entry(-1, PLAIN_BOSS, 0, "1*1");
    entry(5, vtest::SOLDIER, 0, "1*1");
    build();
    const auto& pool = MonsterFactory::monsterPool;
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_TRUE(pool[0]->isBoss);
    EXPECT_EQ(pool[0]->warning, 1);
    // A negative time is carried into the group unchanged.
    EXPECT_EQ(pool[0]->time, -1);
    EXPECT_FALSE(pool[1]->isBoss);
    EXPECT_EQ(pool[1]->warning, 0);
    auto boss = MonsterFactory::getBossByID(PLAIN_BOSS);
    ASSERT_TRUE(boss);
    // The boss found has the level of its schedule entry, 4 from the fixture.
    EXPECT_EQ(boss->curLv(), 4);
    EXPECT_FALSE(MonsterFactory::getBossByID(vtest::SOLDIER));  // not a boss group
    MonsterFactory::clear();
    EXPECT_TRUE(MonsterFactory::monsterPool.empty());
    EXPECT_TRUE(MonsterFactory::monsterPoolCopy.empty());
}

TEST_F(MonsterPoolTest, BossesGetTheirGuardsAndMirrorsInAdvance) {
    // Candidates: single normal monsters (not the catapult, not the group).
    entry(0, vtest::SOLDIER, 0, "1*1")->level = 7;
    // The candidates get different levels, 7 and 8, so a guard's level later tells which entry it
    // was taken from.
    entry(1, vtest::HEAVY, 0, "1*1")->level = 8;
    entry(2, vtest::CATAPULT, 0, "1*1");
    entry(3, vtest::SOLDIER, 1, "2*2");
    entry(4, SUMMONER, 0, "1*1")->level = 30;
    build();
    std::set<int> kinds;
    int guards = 0;
    for (const auto& cached : MonsterFactory::monsterCache) {
        // Guards and mirrors share one cache, and each item is tied to its boss by this id.
        EXPECT_EQ(cached.masterID, SUMMONER);
        if (cached.enemyType == HeroConst::ENEMY_TYPE_GUARD) {
            ++guards;
            const int kind = cached.monster->heroSds()->id();
            kinds.insert(kind);
            EXPECT_EQ(cached.monster->curLv(), kind == vtest::SOLDIER ? 7 : 8);
        }
    }
    EXPECT_EQ(guards, 3);
    // Which candidates are drawn depends on the seed, so only one of the two kinds is required.
    EXPECT_TRUE(kinds.count(vtest::SOLDIER) || kinds.count(vtest::HEAVY));
    EXPECT_EQ(kinds.count(vtest::CATAPULT), 0u);
    for (int i = 0; i < 2; ++i) {
        auto mirror = MonsterFactory::getMirror(SUMMONER);
        ASSERT_TRUE(mirror);
        EXPECT_EQ(mirror->heroSds()->id(), SUMMONER);
        // A mirror copies the boss's own id and level, 30 here, while guards take the level of
        // their candidate.
        EXPECT_EQ(mirror->curLv(), 30);
    }
    // Each call takes a mirror out of the cache, so after the two built in advance the third finds
    // none.
    EXPECT_FALSE(MonsterFactory::getMirror(SUMMONER));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(MonsterFactory::getGuard(SUMMONER));
    EXPECT_FALSE(MonsterFactory::getGuard(SUMMONER));
    // This boss's row lists no boss skills, so nothing was prepared for it.
    EXPECT_FALSE(MonsterFactory::getGuard(PLAIN_BOSS));
}

TEST_F(MonsterPoolTest, ASingleCandidateGivesNoGuards) {
    entry(0, vtest::SOLDIER, 0, "1*1");
    entry(1, vtest::SOLDIER, 3, "3*3");
    entry(2, SUMMONER, 0, "1*1");
    build();
    // One single soldier remains as a candidate, since the 3*3 group does not count, and one is
    // too few. The mirror below does not depend on candidates.
    EXPECT_FALSE(MonsterFactory::getGuard(SUMMONER));
    EXPECT_TRUE(MonsterFactory::getMirror(SUMMONER));

    // With two candidates either can be chosen.
    std::set<int> chosen;
    // With up to 59 seeds and three guards from each, both kinds have ample chance to be drawn.
    for (int seed = 1; seed < 60; ++seed) {
        data.enemys.clear();
        Random::battle().seed(static_cast<std::uint64_t>(seed));
        entry(0, vtest::SOLDIER, 0, "1*1");
        entry(1, vtest::HEAVY, 0, "1*1");
        entry(2, SUMMONER, 0, "1*1");
        build();
        while (auto guard = MonsterFactory::getGuard(SUMMONER)) chosen.insert(guard->heroSds()->id());
    }
    // The exact set also shows that nothing but the two candidates is ever chosen.
    EXPECT_EQ(chosen, (std::set<int>{vtest::SOLDIER, vtest::HEAVY}));
}
