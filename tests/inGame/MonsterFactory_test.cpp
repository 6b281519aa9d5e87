// The battle grid's conversions and the role factory's creation table: rows
// clamped, the raid boss's row, the crews of boats and tanks, enemy types
// without a class, and the hero side's clamped cells.
#include "inGame/MonsterFactory.h"

#include <gtest/gtest.h>

#include "data/gameConst/HeroConst.h"
#include "data/info/HeroInfo.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/RoleProbes.h"

using namespace varnholt;

TEST(MonsterFactoryGrid, ConversionsMatchTheGrid) {
    struct Case {
        // A plain function pointer lets one table drive converters that share this signature.
        int (*convert)(double);
        double in;
        int out;
    };
    // The inputs sit on both sides of each boundary. The first converter counts 70 wide columns
    // from 205 and clamps to 0 … 9, the second counts from 170. The third also counts from 170 but
    // is not clamped and cuts toward zero: 101 gives -69 / 70 = 0, while 100 gives -1. Rows count
    // from 125, so 195 is row 1 and 700 is clamped to 6. The last two snap to a grid position, and
    // a value exactly on one, such as 230, falls to the one before.
    const Case cases[] = {
        {MonsterFactory::getCurGridXByPosx, 204, 0},   {MonsterFactory::getCurGridXByPosx, 205, 0},
        {MonsterFactory::getCurGridXByPosx, 274, 0},   {MonsterFactory::getCurGridXByPosx, 275, 1},
        {MonsterFactory::getCurGridXByPosx, 1000, 9},  {MonsterFactory::getCurGridXByPosx2, 239, 0},
        {MonsterFactory::getCurGridXByPosx2, 240, 1},  {MonsterFactory::getCurGridXByPosx2, 100, 0},
        {MonsterFactory::getCurGridXByPosx3, 30, -2},  {MonsterFactory::getCurGridXByPosx3, 31, -1},
        {MonsterFactory::getCurGridXByPosx3, 100, -1}, {MonsterFactory::getCurGridXByPosx3, 101, 0},
        {MonsterFactory::getCurGridXByPosx3, 869, 9},  {MonsterFactory::getCurGridXByPosx3, 870, 10},
        {MonsterFactory::getCurGridYByPosy, 124, 0},   {MonsterFactory::getCurGridYByPosy, 125, 0},
        {MonsterFactory::getCurGridYByPosy, 194, 0},   {MonsterFactory::getCurGridYByPosy, 195, 1},
        {MonsterFactory::getCurGridYByPosy, 700, 6},   {MonsterFactory::getGridPosyByCurY, 230, 160},
        {MonsterFactory::getGridPosyByCurY, 231, 230}, {MonsterFactory::getGridPosyByCurY, 301, 300},
        {MonsterFactory::getGridPosxByCurX, 276, 275},
    };
    for (const auto& c : cases) EXPECT_EQ(c.convert(c.in), c.out) << c.in;
    EXPECT_EQ(MonsterFactory::getPosxByGridX(0), 205);
    // Columns are 70 apart from 205: 205 + 9 × 70 = 835. Rows follow the same step from 160, so
    // row 6 is at 580.
    EXPECT_EQ(MonsterFactory::getPosxByGridX(9), 835);
    EXPECT_EQ(MonsterFactory::getPosyByGridY(0), 160);
    EXPECT_EQ(MonsterFactory::getPosyByGridY(6), 580);
    // Indexes off the grid move to the nearest edge: column -3 becomes 0, and row 9 becomes 6, the
    // last of seven.
    EXPECT_EQ(MonsterFactory::checkLineX(-3), 0);
    EXPECT_EQ(MonsterFactory::checkLineY(9), 6);
}

namespace {

// The creation table with test makers that note what they were asked.
class MonsterFactoryTable : public ::testing::Test {
protected:
    void SetUp() override {
        vtest::fillRoleRows();
        // Boss is left out of this list, so a test that needs it sets that maker itself.
        for (auto kind : {MonsterClass::Monster, MonsterClass::RaidBoss, MonsterClass::Tank, MonsterClass::TankMonster,
                          MonsterClass::MonsterBoat})
            MonsterFactory::setMaker(kind, [this, kind](const MonsterOrder& order) {
                orders.push_back({kind, order.heroId, order.row, order.crew.size()});
                // The copied list shares ownership, so the crew can still be inspected after the
                // factory call returns.
                crews.push_back(order.crew);
                return GameObject::create<vtest::TestRole>(order.heroId, nullptr, order.row);
            });
    }
    // The makers are static and capture this fixture, so they must be gone before it is destroyed.
    void TearDown() override { MonsterFactory::resetMakers(); }

    // Kept in the order of creation, so an index tells who was built first.
    struct Noted {
        MonsterClass kind;
        int heroId;
        int row;
        std::size_t crew;
    };
    std::vector<Noted> orders;
    std::vector<std::vector<std::shared_ptr<Monster>>> crews;
};

}  // namespace

TEST_F(MonsterFactoryTable, EnemiesStandInTheirClampedRowAtTheRightEdge) {
    // Row 9 is clamped to 6, giving y = 160 + 6 × 70 = 580. The last argument is an offset from
    // 960, so x is 1000.
    auto monster = MonsterFactory::createSingleMonster(vtest::SOLDIER, HeroConst::ENEMY_TYPE_MONSTER, 9, 40);
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->vIndex(), 6);
    EXPECT_DOUBLE_EQ(monster->x(), 1000);
    EXPECT_DOUBLE_EQ(monster->y(), 580);
    // The raid boss ignores the row asked for: 0 goes in, row 5 comes out, and y is 160 + 5 × 70 =
    // 510.
    auto raid = MonsterFactory::createSingleMonster(vtest::GENERAL, HeroConst::ENEMY_TYPE_RAID_BOSS, 0);
    ASSERT_TRUE(raid);
    EXPECT_EQ(raid->vIndex(), 5);
    EXPECT_DOUBLE_EQ(raid->y(), 510);
}

TEST_F(MonsterFactoryTable, ATypeWithoutAClassBuildsNothing) {
    EXPECT_FALSE(MonsterFactory::createSingleMonster(vtest::SOLDIER, 42, 0));          // outside the table
    MonsterFactory::setMaker(MonsterClass::Boss, nullptr);  // a class without its maker
    EXPECT_FALSE(MonsterFactory::createSingleMonster(vtest::GENERAL, HeroConst::ENEMY_TYPE_BOSS, 0));
    // Neither call may fall back on another kind's maker, which would have left a note here.
    EXPECT_TRUE(orders.empty());
}

TEST_F(MonsterFactoryTable, TanksAndBoatsBuildTheirCrewFirst) {
    auto tank = MonsterFactory::createSingleMonster(vtest::SOLDIER, HeroConst::ENEMY_TYPE_TANK, 4);
    ASSERT_TRUE(tank);
    // Two archers and the tank itself.
    ASSERT_EQ(orders.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(orders[static_cast<std::size_t>(i)].kind, MonsterClass::TankMonster);
        EXPECT_EQ(orders[static_cast<std::size_t>(i)].heroId, HeroConst::ARCHER_ID);
        EXPECT_EQ(orders[static_cast<std::size_t>(i)].row, 4);
    }
    // The tank comes last because its order already carries the finished crew.
    EXPECT_EQ(orders[2].kind, MonsterClass::Tank);
    EXPECT_EQ(orders[2].crew, 2u);

    // Emptied so that the boat's orders are counted from index 0 again.
    orders.clear();
    crews.clear();
    auto boat = MonsterFactory::createSingleMonster(vtest::BOAT, HeroConst::ENEMY_TYPE_MONSTER_BOAT, 2);
    ASSERT_TRUE(boat);
    ASSERT_EQ(orders.size(), 4u);  // three warriors, no archers, then the boat
    for (int i = 0; i < 3; ++i) EXPECT_EQ(orders[static_cast<std::size_t>(i)].heroId, vtest::CREW_WARRIOR);
    // The boat is the last order, so the last crew list is the one handed to it.
    ASSERT_EQ(crews.back().size(), 3u);
    for (const auto& crewman : crews.back()) EXPECT_TRUE(crewman->forceNoBoat);
}

TEST_F(MonsterFactoryTable, AHeroOffTheGridIsMadeOnItsEdgeAndItsRecordSaysSo) {
    auto info = std::make_shared<HeroInfo>(vtest::SOLDIER, 77);
    // Column 12 lies past the last column 9, and row -1 lies above row 0, so both directions of
    // the clamp are covered.
    info->inGamePosX = 12;
    info->inGamePosY = -1;
    auto hero = MonsterFactory::createSingleHero(info);
    ASSERT_TRUE(hero);
    // The clamped cell is written back into the shared record, so the record and the hero's real
    // position agree afterwards.
    EXPECT_EQ(info->inGamePosX, 9);
    EXPECT_EQ(info->inGamePosY, 0);
    EXPECT_EQ(hero->vIndex(), 0);
    EXPECT_DOUBLE_EQ(hero->x(), 835);
    EXPECT_DOUBLE_EQ(hero->y(), 160);
    // The record's second constructor argument arrives as the hero's sid.
    EXPECT_EQ(hero->sid, 77);
}
