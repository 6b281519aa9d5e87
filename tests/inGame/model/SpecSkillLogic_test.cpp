// The acting special skills as model code, with no animation instance at all
// (1/30 s, seed 21): Lu Xun's and Yu Ji's traps, Huang Yueyin's push, Zhuge
// Liang's element, and the record each cast keeps of what it did.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "data/gameConst/HitConst.h"
#include "data/gameConst/SkillConst.h"
#include "inGame/GameFactory.h"
#include "inGame/model/SpecSkillLogic.h"
#include "inGame/model/Trap.h"
#include "inGame/model/role/HeroSkillProbes.h"

using namespace varnholt;
using vtest::SkillField;

namespace {

// Skills that share an animation name are told apart by id: 710101 lays 28 traps and 300217 lays
// 49, while 300220 pushes bosses and 710102 does not.
constexpr int LUXUN = 710101;
constexpr int LUXUN_LONG = 300217;
constexpr int HUANG = 710102;
constexpr int HUANG_BOSSES = 300220;
constexpr int ZHUGE = 710103;

// Fills the skill table and places one caster. The source below returns null for all names, so
// whatever happens in these tests comes from the model's own timing.
struct Acting : SkillField {
    Acting() {
        SkillConst::setSpecSkillAnimaSource([](const std::string&) { return nullptr; });
        for (int id : {LUXUN, LUXUN_LONG})
            skill(id, 28, "<specAnima>陆逊</specAnima><trapLastTime>2000</trapLastTime><resShow>fire$10$20</resShow>");
        for (int id : {300053, 300153, 300253, 300054})
            skill(id, 40, "<specAnima>于吉</specAnima><trapLastTime>3000</trapLastTime>");
        for (int id : {HUANG, HUANG_BOSSES})
            skill(id, 25, "<specAnima>黄月英</specAnima><areaHCount>1</areaHCount><resBG>ox$0$0</resBG>");
        skill(ZHUGE, 99, "<specAnima>诸葛亮</specAnima>");
        // The cell is given as column 0, row 6, the same (column, row) order as the pairs used
        // below.
        caster = b.hero(vtest::WARRIOR, 0, 6);
    }
    // Counts one side's traps by (column, row). Column centres lie 70 apart from x 205, so a trap
    // at x 485 gives (485 - 205) / 70 = column 4.
    std::map<std::pair<int, int>, int> traps(bool enemy = false) const {
        std::map<std::pair<int, int>, int> cells;
        // A trap with a radius is filed under several rows, so the pointers already met are kept
        // and it counts once.
        std::set<const Trap*> seen;
        for (const auto& row : GameFactory::lineTraps)
            for (const auto& trap : row)
                if (trap->isFromBoss == enemy && seen.insert(trap.get()).second)
                    ++cells[{static_cast<int>(trap->x() - 205) / 70, trap->vIndex()}];
        return cells;
    }
    // Starts the skill logic directly, without the hero's cast animation. Side 1 is the player's
    // and -1 the enemy's; the returned record goes on changing as frames run.
    std::shared_ptr<const SpecSkillCast> cast(int skillId, int side = 1) {
        return SpecSkillLogic::run(*caster, *StaticData::getSkill(skillId), 40, side);
    }
    std::shared_ptr<Hero> caster;
};

}  // namespace

TEST(SpecSkillLogic, LuXunSweepsItsTrapsFromColumnFourAtATenthOfASecondAColumn) {
    Acting f;
    vtest::castAnima(*f.caster, LUXUN);
    // The lookup takes the caster and the cast's serial number, here 1 for the first cast.
    const auto record = SpecSkillLogic::cast(*f.caster, 1);
    ASSERT_TRUE(record);
    EXPECT_EQ(record, SpecSkillLogic::last());
    // The whole plan is in the record from the start, while trapsLaid counts what has really been
    // put down. Columns 4 to 9 at 0.1 s apart give times from 0.1 to 0.6.
    ASSERT_EQ(record->traps.size(), 28u);
    EXPECT_DOUBLE_EQ(record->traps.front().time, 0.1);
    EXPECT_DOUBLE_EQ(record->traps.back().time, 0.6);
    EXPECT_EQ(record->trapsLaid, 0);
    // Two frames are 0.067 s, still before the first column's 0.1 s.
    f.b.battle.frames(2);
    EXPECT_TRUE(f.traps().empty());
    // At 0.167 s column 4 is due and column 5, at 0.2 s, is not. Column 4 has traps in rows 1 and
    // 5 only.
    f.b.battle.frames(3);  // 0.167 s
    EXPECT_EQ(f.traps(), (std::map<std::pair<int, int>, int>{{{4, 1}, 1}, {{4, 5}, 1}}));
    f.b.ms(500);  // 0.7 s
    const auto laid = f.traps();
    EXPECT_EQ(laid.size(), 28u);
    EXPECT_EQ(record->trapsLaid, 28);
    for (const auto& cell : record->traps) EXPECT_EQ(laid.count({cell.column, cell.row}), 1u);
    for (const int row : {0, 3, 6}) EXPECT_TRUE(laid.count({9, row}) && !laid.count({5, row}));
    // The last traps come at 0.6 s and live 2 s, so all are gone by now. The lookup then finds
    // nothing, though the test still holds its own pointer to the record.
    f.b.ms(2000);
    EXPECT_FALSE(SpecSkillLogic::cast(*f.caster, 1)) << "the record goes with the last trap";
}

TEST(SpecSkillLogic, LuXunsLongSkillLaysFortyNineAndTheEnemySideMirrorsTheColumns) {
    {
        // The inner block ends this battle before the next one is built, as both work on the
        // static GameFactory lists.
        Acting f;
        const auto record = f.cast(LUXUN_LONG);
        EXPECT_EQ(record->traps.size(), 49u);
        // These six are laid inside the call itself, before a frame has run.
        EXPECT_EQ(record->trapsLaid, 6) << "columns 2 and 3 of rows 1 and 5, column 3 of rows 2 and 4, at once";
        // The sweep goes one column further than the short skill's: column 10 is due at 0.7 s.
        EXPECT_DOUBLE_EQ(record->traps.back().time, 0.7);
        f.b.ms(800);
        EXPECT_EQ(f.traps().size(), 49u);
        EXPECT_TRUE(f.traps().count({10, 3}));
    }
    Acting g;
    const auto enemy = g.cast(LUXUN, -1);
    g.b.ms(800);
    const auto laid = g.traps(true);
    EXPECT_EQ(laid.size(), 28u);
    // The enemy side uses 10 - column, and the rows stay as they are.
    EXPECT_TRUE(laid.count({6, 1})) << "column 4 becomes column 6";
    EXPECT_TRUE(laid.count({1, 0})) << "column 9 becomes column 1";
    EXPECT_TRUE(g.traps(false).empty());
    // The record holds the mirrored columns, so its cells can be compared with the field without
    // converting them.
    for (const auto& cell : enemy->traps) EXPECT_TRUE(laid.count({cell.column, cell.row}));
}

TEST(SpecSkillLogic, YuJiCentresOnHeroFreeCellsAndTrapsTheirCrosses) {
    Acting f;
    // Heroes on most of column 3 and row 2.
    int sid = 50;
    // Each hero needs its own sid, so the counter runs on through both loops. Column 3 is skipped
    // in the second loop because its row 2 cell is already taken.
    for (int row = 0; row < 7; ++row) (void)f.hero(vtest::WARRIOR, ++sid, 3, row);
    for (int column = 0; column < 10; ++column)
        if (column != 3) (void)f.hero(vtest::WARRIOR, ++sid, column, 2);
    // With the caster's cell this makes 17 occupied cells out of 70, leaving 53 for the draw.
    std::set<std::pair<int, int>> heroCells{{0, 6}};
    for (int row = 0; row < 7; ++row) heroCells.insert({3, row});
    for (int column = 0; column < 10; ++column) heroCells.insert({column, 2});
    // The centre is random, so a single cast could miss the heroes by luck; twenty make a wrong
    // draw likely to show.
    for (int castNo = 0; castNo < 20; ++castNo) {
        const auto record = f.cast(300053);
        ASSERT_EQ(record->centres.size(), 1u);
        EXPECT_FALSE(heroCells.count(record->centres[0])) << "never on a hero";
        // A cross has the 9 other cells of the row and the 6 other cells of the column; the centre
        // itself gets no trap.
        EXPECT_EQ(record->traps.size(), 15u);
        for (const auto& cell : record->traps) {
            EXPECT_TRUE(cell.column == record->centres[0].first || cell.row == record->centres[0].second);
            EXPECT_DOUBLE_EQ(cell.time, 13.0 / 24);
        }
    }
    f.b.ms(300);
    EXPECT_TRUE(f.traps().empty()) << "the traps come at 13/24 s";
    f.b.ms(400);
    std::size_t total = 0;
    for (const auto& [cell, n] : f.traps()) total += static_cast<std::size_t>(n);
    // Traps of different casts may share a cell and do not replace one another, so the counts are
    // added up rather than the cells.
    EXPECT_EQ(total, 20u * 15u);
}

TEST(SpecSkillLogic, YuJisAdvancedSkillsDrawTwoAndThreeCentres) {
    Acting f;
    EXPECT_EQ(f.cast(300153)->centres.size(), 2u);
    const auto three = f.cast(300253);
    EXPECT_EQ(three->centres.size(), 3u);
    std::set<std::pair<int, int>> expected;
    for (int column = 0; column < 10; ++column)
        for (int row = 0; row < 7; ++row)
            for (const auto& centre : three->centres)
                if (centre.first == column || centre.second == row) expected.insert({column, row});
    // The centres are taken out only after the union is complete, since one centre can lie on the
    // cross of another.
    for (const auto& centre : three->centres) expected.erase(centre);
    std::set<std::pair<int, int>> got;
    for (const auto& cell : three->traps) got.insert({cell.column, cell.row});
    EXPECT_EQ(got, expected);
    // This id has the same settings text as the others, so the id alone decides how many centres
    // are drawn.
    EXPECT_TRUE(f.cast(300054)->centres.empty()) << "another id lays nothing";
}

TEST(SpecSkillLogic, HuangYueyinsOxenCarryTheMonstersOfTheCrowdedRowTo925) {
    Acting f;
    // Row 2 holds four monsters against one in row 4, so it is the row chosen. One stands far
    // ahead and one near the start, to show that each is picked up only when the front reaches it.
    auto ahead = f.b.monster(vtest::SOLDIER, 2, 600);
    auto behind = f.b.monster(vtest::SOLDIER, 2, 175);
    auto charmed = f.b.monster(vtest::SOLDIER, 2, 300);
    charmed->addBuff(vtest::CHARM, HitConst::TYPE_SKILL);
    auto boss = f.boss(2, 400, 5000, 5000);
    auto other = f.b.monster(vtest::SOLDIER, 4, 300);
    const auto record = f.cast(HUANG);
    EXPECT_EQ(record->gateRows, std::vector<int>{2});
    f.b.battle.frames(13);  // 0.433 s: the oxen wait
    EXPECT_FALSE(record->oxRunning);
    EXPECT_DOUBLE_EQ(ahead->x(), 600);
    bool carriedAhead = false;
    for (int frame = 0; frame < 70; ++frame) {
        f.b.battle.frames(1);
        // (The oxen push from their first advance on.)
        if (!record->oxRunning || record->oxX == SpecSkillLogic::OX_FROM_X) continue;
        EXPECT_EQ(record->oxRows, std::vector<int>{2});
        EXPECT_DOUBLE_EQ(record->oxHalfWidth, 20) << "half the ox view's width";
        const double front = record->oxFront();
        // A monster stands still until the front passes it, then rides on it up to 925. With the
        // front at 700 both are at 700; at 300 the one ahead is still at 600.
        EXPECT_DOUBLE_EQ(ahead->x(), std::min(925.0, std::max(600.0, front))) << "frame " << frame;
        EXPECT_DOUBLE_EQ(behind->x(), std::min(925.0, std::max(175.0, front)));
        carriedAhead = carriedAhead || (front > 600 && ahead->x() > 600);
    }
    // Guards against a loop that skipped all its frames and so checked nothing.
    EXPECT_TRUE(carriedAhead);
    EXPECT_FALSE(record->oxRunning);
    // The oxen run on to 960, past the 925 where their load is left.
    EXPECT_DOUBLE_EQ(record->oxX, 960);
    EXPECT_DOUBLE_EQ(ahead->x(), 925);
    EXPECT_DOUBLE_EQ(behind->x(), 925);
    EXPECT_DOUBLE_EQ(charmed->x(), 300) << "a charmed monster stays";
    EXPECT_DOUBLE_EQ(boss->x(), 400) << "a boss stays";
    EXPECT_DOUBLE_EQ(other->x(), 300) << "another row stays";
    f.b.ms(200);
    EXPECT_FALSE(SpecSkillLogic::cast(*f.caster, record->serial));
}

TEST(SpecSkillLogic, HuangYueyinsSkill300220PushesBossesButNotRaidBossesAndTheEnemySideNothing) {
    {
        Acting f;
        auto boss = f.boss(2, 400, 5000, 5000);
        // Both bosses stand in the oxen's row, so only their kind can explain why one moves and
        // the other stays.
        auto raid = f.raidBoss(2, 500, 50000);
        (void)f.cast(HUANG_BOSSES);
        f.b.ms(2600);
        EXPECT_DOUBLE_EQ(boss->x(), 925);
        EXPECT_DOUBLE_EQ(raid->x(), 500);
    }
    Acting f;
    auto monster = f.b.monster(vtest::SOLDIER, 2, 400);
    // The row is still chosen and run through for the enemy side; only the push is left out.
    const auto record = f.cast(HUANG, -1);
    f.b.ms(2600);
    EXPECT_DOUBLE_EQ(monster->x(), 400);
    EXPECT_EQ(record->oxRows, std::vector<int>{2}) << "the enemy side's oxen still run";
}

TEST(SpecSkillLogic, ZhugeLiangsElementsComeUpAThirdEachAndAreShared) {
    Acting f;
    int counts[3] = {0, 0, 0};
    for (int castNo = 0; castNo < 3000; ++castNo) {
        // Casts alternate between the two sides, and both must leave their draw in the one shared
        // value.
        const auto record = f.cast(ZHUGE, castNo % 2 ? 1 : -1);
        // These stop the test before a bad element could index outside counts.
        ASSERT_GE(record->element, 0);
        ASSERT_LE(record->element, 2);
        EXPECT_EQ(record->element, SpecSkillLogic::zhugeliangRandomInt());
        ++counts[record->element];
    }
    for (const int n : counts) {
        // An even draw gives about 1000 of each; the limits leave room for chance.
        EXPECT_GE(n, 900);
        EXPECT_LE(n, 1080);
    }
}
