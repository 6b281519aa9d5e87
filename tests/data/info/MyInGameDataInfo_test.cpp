// The in-battle player data: the wall's HP rules with their statistics and
// event, the talents in battle with hero-set bonuses, and the arena line-up
// kept aside and given back.
#include "data/info/MyInGameDataInfo.h"

#include <gtest/gtest.h>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/WallTalentInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/StateFixture.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/data/AntiHackData.h"
#include "utils/GameSceneUtil.h"

using namespace varnholt;

namespace {

// Fixture with a battle of its own over a fresh player state. The HP rules depend on the network
// flag and on the type of the current scene, and they write to the AntiHackData totals; all of
// these are statics, so they are set before each test and put back after it.
class InGameData : public vtest::StateTest {
protected:
    void SetUp() override {
        vtest::StateTest::SetUp();
        // With the flag off, setCurHP turns each request into 1, which would hide the other rules.
        ConfigInfo::ISNET = true;
        AntiHackData::init();
        setType(LevelConst::TYPE_NORMAL);
        // The listener captures the fixture. `data` is a member of it, so the two end together.
        data.addEventListener(MyEvent::HP_CHANGE, [this](engine::Event&) { ++events; });
    }
    void TearDown() override {
        ConfigInfo::ISNET = false;
        GameSceneUtil::vo = nullptr;
        AntiHackData::init();
        vtest::StateTest::TearDown();
    }
    static void setType(const std::string& type) {
        auto vo = std::make_shared<GameSceneVO>();
        vo->type = type;
        GameSceneUtil::vo = vo;
    }
    // A wall of that maximum standing at `cur`, with the statistics and the
    // event count cleared.
    void wall(int max, int cur) {
        // The first call raises the maximum, the second lowers only the HP; the other way round
        // the wall would end at full HP. Both calls record statistics, so the totals and the event
        // count are cleared after them.
        data.setOrgCurHP(max);
        data.setOrgCurHP(cur);
        AntiHackData::init();
        events = 0;
    }

    MyInGameDataInfo data;
    int events = 0;
};

}  // namespace

// One call may take at most a quarter of the maximum, not of the current HP. With a maximum of
// 1001 the quarter is 250.25: from 900 the wall falls by 251 to 649, while the damage total
// receives 250.
TEST_F(InGameData, CurHPRulesRecordTheirChangeAndAnnounceIt) {
    struct Case {
        const char* name;
        int max, cur, request;
        int expectHP, damage, heal, events;
    };
    // The request is compared with the current HP before it is held to the maximum, so 700 at 700
    // is silent but 5000 on a full wall still fires, with a heal of 0. The lower bound comes
    // first: −5 at zero counts as 0 and is silent.
    const Case cases[] = {
        {"a hit of 400 is capped at a quarter", 1000, 1000, 600, 750, 250, 0, 1},
        {"a heal stops at the maximum", 1000, 980, 1080, 1000, 0, 20, 1},
        {"the same HP changes nothing", 1000, 700, 700, 700, 0, 0, 0},
        {"below zero at zero changes nothing", 1000, 0, -5, 0, 0, 0, 0},
        {"a heal on a full wall still announces", 1000, 1000, 5000, 1000, 0, 0, 1},
        {"the quarter rounds up, the record down", 1001, 900, 0, 649, 250, 0, 1},
        {"a small hit", 1000, 500, 400, 400, 100, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wall(c.max, c.cur);
        data.setCurHP(c.request);
        EXPECT_EQ(data.curHP(), c.expectHP);
        EXPECT_EQ(AntiHackData::totalDamage, c.damage);
        EXPECT_EQ(AntiHackData::totalHeal, c.heal);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(InGameData, TheOpeningBattleKeepsOneHPAndOfflineEveryChangeBecomesOne) {
    setType(LevelConst::TYPE_TUTORIAL);
    // 200 is within reach of one capped hit of 250, so only the rule of the opening battle keeps
    // the wall from falling to zero.
    wall(1000, 200);
    data.setCurHP(-100);
    EXPECT_EQ(data.curHP(), 1);
    wall(1000, 1000);
    data.setCurHP(0);  // lethal, but capped first
    EXPECT_EQ(data.curHP(), 750);

    setType(LevelConst::TYPE_NORMAL);
    // wall() can still set 300 with the flag off, because setOrgCurHP does not follow this rule.
    // The first request then falls by the capped 250 to 50; the second needs a drop of only 49 and
    // reaches 1.
    ConfigInfo::ISNET = false;
    wall(1000, 300);
    data.setCurHP(290);
    EXPECT_EQ(data.curHP(), 50) << "offline the request becomes 1, capped at a quarter";
    data.setCurHP(1000);
    EXPECT_EQ(data.curHP(), 1) << "offline even a heal becomes 1";
}

TEST_F(InGameData, OrgCurHPHasNoCapAndRaisesTheMaximum) {
    wall(900, 900);
    // The loss of 300 is above a quarter of 900, which is 225, yet it goes through in full.
    data.setOrgCurHP(900 - 900 / 3);
    EXPECT_EQ(data.curHP(), 600);
    EXPECT_EQ(AntiHackData::totalDamage, 300);
    data.setOrgCurHP(-20);
    EXPECT_EQ(data.curHP(), 0);
    // A value above the maximum lifts the maximum with it, and the whole step from 0 to 1200 is
    // recorded as a heal.
    data.setOrgCurHP(1200);
    EXPECT_EQ(data.maxHP(), 1200);
    EXPECT_EQ(data.curHP(), 1200);
    data.resetHPMP();
    EXPECT_EQ(AntiHackData::totalHeal, 1200) << "resetHPMP records nothing";
}

TEST_F(InGameData, TalentBonusesCountOnlyForLearntTalents) {
    vtest::fillTable("wallTalent",
                     "<row><id>2</id><baseRate>1</baseRate><ratePerLevel>0.1</ratePerLevel>"
                     "<baseValue>0</baseValue><valuePerLevel>0.5</valuePerLevel></row>"
                     "<row><id>9</id><baseRate>1</baseRate><ratePerLevel>0.1</ratePerLevel></row>"
                     "<row><id>10</id><baseValue>1</baseValue><valuePerLevel>0.1</valuePerLevel></row>");
    my().setCurWallTalent({std::make_shared<WallTalentInfo>(2, 10), std::make_shared<WallTalentInfo>(9, 0),
                           std::make_shared<WallTalentInfo>(10, 27)});
    // Reads the talents from the player state, so the list has to be set before this call.
    data.initByMyInfo();
    // The fire bonus belongs to talent 2 and the ice bonus to talent 9. Talent 2 counts as level
    // 10 + 5 = 15, hence a rate of 1 + 15 × 0.1 = 2.5.
    data.arrowFireRateAdd = 5;
    data.arrowIceRateAdd = 3;
    EXPECT_DOUBLE_EQ(data.getWallTalentRate(2), 2.5);
    EXPECT_DOUBLE_EQ(data.getWallTalentValue(2), 5 + 2.5);
    EXPECT_EQ(data.getWallTalentLevel(2), 15);
    // The ice bonus of 3 must not turn an unlearnt talent into one of level 3, nor let the
    // baseRate of 1 show through in its rate.
    EXPECT_EQ(data.getWallTalentLevel(9), 0);
    EXPECT_DOUBLE_EQ(data.getWallTalentValue(9), 0);
    EXPECT_DOUBLE_EQ(data.getWallTalentRate(9), 0);
    // No bonus applies to talent 10: 1 + 27 × 0.1 = 3.7.
    EXPECT_DOUBLE_EQ(data.getWallTalentValue(10), 3.7);
    EXPECT_EQ(data.getWallTalentLevel(4), 0) << "a talent the list lacks";
    EXPECT_EQ(data.getWallTalentSetLvAdd(1), 0);
}

// A login record may name a talent twice: its first entry counts, on the
// wall's screens and in battle alike.
TEST_F(InGameData, ATalentNamedTwiceCountsByItsFirstEntryEverywhere) {
    vtest::fillTable("wallTalent",
                     "<row><id>1</id><baseValue>0</baseValue><valuePerLevel>10</valuePerLevel></row>"
                     "<row><id>2</id><baseRate>1</baseRate><ratePerLevel>0.1</ratePerLevel></row>");
    const auto hpFirst = std::make_shared<WallTalentInfo>(1, 3), hpSecond = std::make_shared<WallTalentInfo>(1, 7);
    const auto fireFirst = std::make_shared<WallTalentInfo>(2, 0), fireSecond = std::make_shared<WallTalentInfo>(2, 4);
    my().setCurWallTalent({hpFirst, fireFirst, hpSecond, fireSecond});
    data.initByMyInfo();
    EXPECT_EQ(my().getWallTalentInfo(1), hpFirst);
    // Level 3 of the first entry gives 3 × 10 = 30; the second entry would give 70 and both
    // together 100.
    EXPECT_EQ(data.maxHP(), my().maxHP() + 30);
    EXPECT_EQ(data.maxHP(), my().durabilityWithTalent(my().maxHP()));
    EXPECT_EQ(my().getWallTalentInfo(2), fireFirst);
    // Level 0 is a valid first entry. Passing over it to the next one would give level 4 and a
    // rate of 1.4.
    EXPECT_EQ(data.getWallTalentLevel(2), 0) << "its first entry has not learnt it";
    EXPECT_DOUBLE_EQ(data.getWallTalentRate(2), 0);
}

// Talent levels come from the login record and the set bonuses from the
// tables the server sends: a level at the top of the int range plus a bonus
// stays at the top, and a wall talent worth more than an int raises the wall
// to the largest int, never past it.
TEST_F(InGameData, TalentLevelsAndTheWallTalentAtTheEdgesOfTheIntRange) {
    // 1000 levels of 1e300 are still a finite double but far beyond int, so the value has to be
    // limited before it is converted.
    vtest::fillTable("wallTalent",
                     "<row><id>1</id><baseValue>0</baseValue><valuePerLevel>1e300</valuePerLevel></row>"
                     "<row><id>2</id><baseRate>1</baseRate><ratePerLevel>0.1</ratePerLevel></row>"
                     "<row><id>9</id><baseRate>1</baseRate><ratePerLevel>0.1</ratePerLevel></row>");
    // The sum of level and bonus must be limited without overflowing on the way: 2147483600 leaves
    // room for 47, so a bonus of 100 ends at the top. The row 7 + 5 shows that ordinary sums are
    // left alone.
    const struct {
        int level, bonus, expect;
    } cases[] = {
        {2147483647, 5, 2147483647},
        {2147483647, 2147483647, 2147483647},
        {2147483600, 100, 2147483647},
        {7, 5, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        my().setCurWallTalent({std::make_shared<WallTalentInfo>(1, 1000), std::make_shared<WallTalentInfo>(2, c.level),
                               std::make_shared<WallTalentInfo>(9, c.level)});
        // `data` is shared by the cases, so it has to read the new talents each time.
        data.initByMyInfo();
        EXPECT_EQ(data.maxHP(), 2147483647);
        data.arrowFireRateAdd = c.bonus;
        data.arrowIceRateAdd = c.bonus;
        EXPECT_EQ(data.getWallTalentLevel(2), c.expect);
        EXPECT_EQ(data.getWallTalentLevel(9), c.expect);
    }
}

TEST_F(InGameData, AnArenaRestartThenLeavingGivesTheLineUpBack) {
    setPlayerLevel(12);
    // Four heroes with server ids 1 to 4: the first two form the normal line-up, the others stand
    // by for the arena.
    auto main = owned(1, 10001, true);
    auto second = owned(2, 10003, true);
    auto arenaMain = owned(3, 10002);
    auto arenaSecond = owned(4, 10001);
    my().setMainHero(1);
    // The arena list names heroes by server id, not by hero id.
    my().setPvpWorkingHeroList(nlohmann::json::array({{{"heroSid", 3}}, {{"heroSid", 4}}}));
    const auto before = lineUpSids();
    // Stops here if the starting line-up is wrong, since the comparisons with `before` would then
    // prove nothing.
    ASSERT_EQ(before, (std::vector<int>{1, 2}));

    setType(LevelConst::TYPE_PVP);
    // Puts the arena heroes into the player's own line-up and keeps the normal one aside.
    data.initByPvpInfo();
    EXPECT_EQ(lineUpSids(), (std::vector<int>{3, 4}));
    // Taking a new backup here would save heroes 3 and 4 as the normal line-up, and dispose would
    // then give back the wrong heroes.
    data.initByPvpInfo();  // a restart keeps the first backup
    EXPECT_EQ(lineUpSids(), (std::vector<int>{3, 4}));
    ASSERT_EQ(data.workingHeroList().size(), 2u);
    EXPECT_EQ(data.workingHeroList().front()->sid(), 3);

    data.dispose();
    EXPECT_EQ(lineUpSids(), before);
    // The scene type is still TYPE_PVP, so a repeated dispose must not rely on it to leave the
    // restored line-up alone.
    data.dispose();  // outside the arena: nothing
    EXPECT_EQ(lineUpSids(), before);
}
