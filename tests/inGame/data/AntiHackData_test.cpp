// The battle statistics record: cleared at a battle's start, maxima kept,
// skill casts counted, hero values raised.
#include "inGame/data/AntiHackData.h"

#include <gtest/gtest.h>

#include <limits>

using varnholt::AntiHackData;

namespace {
// The statistics are static members, so they outlive a test. Clearing them on both sides keeps the
// tests independent of their order and leaves nothing behind for other suites.
class Statistics : public ::testing::Test {
protected:
    void SetUp() override { AntiHackData::init(); }
    void TearDown() override { AntiHackData::init(); }
};
}  // namespace

TEST_F(Statistics, InitLeavesZerosAndEmptyLists) {
    AntiHackData::setAtk(120);
    AntiHackData::totalDamage = 5;
    AntiHackData::skillUse(3);
    AntiHackData::addHeroAtrr(3, 1, 2, 3);
    AntiHackData::init();
    // The whole text is compared, so key order and the empty lists count as well as the zeros.
    EXPECT_EQ(AntiHackData::getServerData().dump(),
              R"({"atk":0,"speed":0,"beatBack":0,"hp":0,"crit":0,"arrowNum":0,"damageWall":0,"recoverWall":0,)"
              R"("wallTalent":[],"castSkill":[],"heroAttr":[]})");
}

TEST_F(Statistics, CrossbowSettersKeepTheHighestValue) {
    AntiHackData::setAtk(100);
    AntiHackData::setAtk(150);
    AntiHackData::setAtk(100);  // the buff has ended
    AntiHackData::setSpd(300);
    AntiHackData::setSpd(-1);
    AntiHackData::setQua(7);
    AntiHackData::setHp(950);
    AntiHackData::setCrt(15);
    AntiHackData::setCnt(3);
    AntiHackData::setCnt(2);
    EXPECT_EQ(AntiHackData::atk, 150);
    EXPECT_EQ(AntiHackData::spd, 300);
    EXPECT_EQ(AntiHackData::qua, 7);
    EXPECT_EQ(AntiHackData::hp, 950);
    EXPECT_EQ(AntiHackData::crt, 15);
    EXPECT_EQ(AntiHackData::cnt, 3);
}

TEST_F(Statistics, CastsAreCountedPerHeroAndHeroValuesRaised) {
    AntiHackData::skillUse(77);
    AntiHackData::skillUse(78);
    AntiHackData::skillUse(77);
    AntiHackData::addHeroAtrr(77, 500, 900.9, 100);
    // Each value is raised on its own: attack stays 500, HP goes from 900.9 to 1200.5 and is
    // reported as 1200, defence becomes 120.
    AntiHackData::addHeroAtrr(77, 400, 1200.5, 120);
    AntiHackData::addHeroAtrr(78, 1, 1e12, 1);  // a raid-sized HP is kept in range
    // Heroes are listed in the order of their first cast, so 77 comes before 78 with its two casts
    // merged.
    EXPECT_EQ(AntiHackData::getServerData()["castSkill"].dump(), R"([{"sid":77,"count":2},{"sid":78,"count":1}])");
    // 1e12 does not fit an int and comes out as the largest one, 2147483647.
    EXPECT_EQ(AntiHackData::getServerData()["heroAttr"].dump(),
              R"([{"sid":77,"atk":500,"hp":1200,"def":120},{"sid":78,"atk":1,"hp":2147483647,"def":1}])");
}
