// The crossbow and wall values: base values from the level rows, the hero-set
// bonuses of the line-up truncated per set, and the wall talents.
#include "data/info/myInfos/MyWallInfo.h"

#include <gtest/gtest.h>

#include <any>
#include <limits>

#include "data/info/WallTalentInfo.h"
#include "data/info/event/MyEvent.h"
#include "StateFixture.h"
#include "support/TraceCapture.h"

using namespace varnholt;

namespace {

using Names = std::vector<std::string>;

class BowWallTest : public vtest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        vtest::fillTable("bowLevel", "<row><id>1</id><weight>10</weight><crit>5</crit><arrowNum>1</arrowNum></row>"
                              "<row><id>2</id><weight>20</weight><crit>98</crit><arrowNum>2</arrowNum></row>");
        vtest::fillTable("bowAtkLevel", "<row><id>1</id><atk>33</atk></row><row><id>2</id><atk>40</atk></row>");
        vtest::fillTable("bowSpeedLevel", "<row><id>1</id><speed>50</speed></row><row><id>2</id><speed>70</speed></row>");
        // Set 1 needs hero 10001, set 2 hero 10003, set 3 hero 10002 (who has
        // no skill, so it never counts), set 4 both 10001 and 10003.
        vtest::fillTable("heroSet",
                  "<row><id>1</id><heros>10001</heros><bowAtk>5</bowAtk><bowSpeed>15</bowSpeed><bowCrit>3</bowCrit>"
                  "<arrowWeight>15</arrowWeight><arrowNum>1</arrowNum><wallHp>10</wallHp><arrowFire>2</arrowFire>"
                  "<wallInvincible>1</wallInvincible></row>"
                  "<row><id>2</id><heros>10003</heros><bowAtk>5</bowAtk><arrowThunder>3</arrowThunder>"
                  "<critHurt>1</critHurt><wallReduceAd>4</wallReduceAd></row>"
                  "<row><id>3</id><heros>10002</heros><bowAtk>50</bowAtk><wallHp>50</wallHp></row>"
                  "<row><id>4</id><heros>10001$10003</heros><arrowIce>5</arrowIce><arrowEndAll>6</arrowEndAll>"
                  "<wallReduceAdc>7</wallReduceAdc><wallHurtAd>8</wallHurtAd><bowCrit>100</bowCrit></row>");
    }
    // The crossbow of a player after the login fill.
    static void armed(int level) {
        setPlayerLevel(level);
        my().setCurBowLevel(1);
    }
    static void work(int sid, int heroId) {
        owned(sid, heroId);
        ASSERT_TRUE(my().setHeroWorking(sid, true, true, static_cast<int>(my().workingHeroList().size())));
    }
};

TEST_F(BowWallTest, BaseValuesComeFromTheLevelRows) {
    // Before the login fill the crossbow level is 0: no level row, no trace.
    vtest::TraceCapture trace;
    EXPECT_EQ(my().curBowLevel(), 0);
    EXPECT_EQ(my().baseCritRate(), 0);
    EXPECT_TRUE(trace.lines().empty());

    armed(7);
    EXPECT_EQ(my().baseArrowAtk(), 33);
    EXPECT_EQ(my().baseShotFreq(), 50);
    EXPECT_EQ(my().baseArrowQuality(), 10);
    EXPECT_EQ(my().baseMulityArrowCount(), 1);
    EXPECT_EQ(my().maxHP(), 1150);  // 450 + 100 × 7
    EXPECT_EQ(my().arrowAtk(), 33);
    EXPECT_EQ(my().arrowSpeed, 1200);
    my().setBowAtkLv(2);
    my().setBowSpdLv(2);
    EXPECT_EQ(my().arrowAtk(), 40);
    EXPECT_EQ(my().shotFreq(), 70);

    // A level row at the ends of the int range (the table is the server's).
    EXPECT_EQ(MyWallInfo::getMaxHPByLevel(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
    EXPECT_EQ(MyWallInfo::getMaxHPByLevel(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
}

TEST_F(BowWallTest, HeroSetBonusesOfTheLineUp) {
    struct Case {
        const char* name;
        std::vector<int> heroIds;  // put to work in this order
        double arrowAtk, shotFreq, arrowQuality;
        int critRate, arrows, maxHP;
        std::vector<int> sets;
    };
    const Case cases[] = {
        {"no set", {10002}, 33, 50, 10, 5, 1, 1450, {}},
        {"one set: each percentage truncated", {10001}, 34, 57, 11, 8, 2, 1595, {1}},
        {"two sets of 5 % on 33 give 1 each: 35, not 36", {10001, 10003, 10002}, 35, 57, 11, 100, 2, 1595,
         {1, 2, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameUtils::resetMyInfo();
        armed(10);  // room for three; maxHP 1,450 before the bonus
        for (std::size_t i = 0; i < c.heroIds.size(); ++i) work(static_cast<int>(i) + 1, c.heroIds[i]);
        EXPECT_EQ(my().heroSetIDList(), c.sets);
        EXPECT_EQ(my().arrowAtk(), c.arrowAtk);
        EXPECT_EQ(my().shotFreq(), c.shotFreq);
        EXPECT_EQ(my().arrowQuality(), c.arrowQuality);
        EXPECT_EQ(my().critRate(), c.critRate);  // 5 + 3 + 100 = 108 reads 100
        EXPECT_EQ(my().mulityArrowCount(), c.arrows);
        EXPECT_EQ(my().maxHP(), c.maxHP);
    }
}

TEST_F(BowWallTest, TalentBonusLevelsOfTheSets) {
    armed(10);
    work(1, 10001);
    work(2, 10003);
    const int expected[] = {0, 0, 2, 7, 1, 3, 8, 4, 6, 5, 1, 0};  // talent ids 0 to 11
    for (int id = 0; id <= 11; ++id) EXPECT_EQ(my().getWallTalentSetLvAdd(id), expected[id]) << id;
    EXPECT_EQ(my().arrowFireRateAdd(), 2);
    EXPECT_EQ(my().wallInviTimeAdd(), 1);

    // Off work, the bonuses go with the sets.
    my().setHeroWorking(2, false);
    EXPECT_EQ(my().getWallTalentSetLvAdd(4), 0);
    EXPECT_EQ(my().heroSetIDList(), (std::vector<int>{1}));
}

TEST_F(BowWallTest, WhatRecomputesAndWhatFires) {
    armed(7);
    work(1, 10001);
    EXPECT_EQ(my().maxHP(), 1265);  // 1,150 + int(10 × 1,150 / 100)
    vtest::EventNames log(my(), {MyEvent::BOW_LEVEL_CHANGE, MyEvent::HERO_WORKING_CHANGED});

    // The event comes before the recompute: its listener still reads the old values.
    int critSeen = -1;
    my().addEventListener(MyEvent::BOW_LEVEL_CHANGE, [&](engine::Event&) { critSeen = my().critRate(); });
    my().setCurBowLevel(2);
    EXPECT_EQ(critSeen, 8);
    EXPECT_EQ(my().critRate(), 100);  // 98 + 3 = 101
    EXPECT_EQ(my().mulityArrowCount(), 3);
    my().setCurBowLevel(2);  // unchanged: no event
    EXPECT_EQ(log.names, Names{MyEvent::BOW_LEVEL_CHANGE});

    // The attack level recomputes on every assignment, also of the same value,
    // and fires nothing; so does a hero's grade change.
    vtest::fillTable("bowAtkLevel", "<row><id>1</id><atk>60</atk></row>");
    my().setBowAtkLv(1);
    EXPECT_EQ(my().arrowAtk(), 63);
    vtest::fillTable("bowAtkLevel", "<row><id>1</id><atk>100</atk></row>");
    my().getHeroBySID(1)->setGrade(1);
    EXPECT_EQ(my().arrowAtk(), 105);
    // A level-up recomputes the wall.
    my().setExp(900);
    EXPECT_EQ(my().maxHP(), 1595);  // 1,450 + int(10 × 1,450 / 100)
    EXPECT_EQ(log.names, Names{MyEvent::BOW_LEVEL_CHANGE});
}

class TalentTest : public vtest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Talents 1 and 2 of a small table; 4 behind 2 at level 5 and 3 at level 1.
        vtest::fillTable("wallTalent",
                  "<row><id>1</id><desc>城墙耐久提升$value$点。</desc><requireLevel>10</requireLevel>"
                  "<maxLevel>50</maxLevel><baseGold>1000</baseGold><goldPerLevel>200</goldPerLevel>"
                  "<baseValue>0</baseValue><valuePerLevel>200</valuePerLevel></row>"
                  "<row><id>2</id><desc>弩箭有$rate$%几率点燃敌人，每秒造成$value$%攻击力的伤害。</desc>"
                  "<requireLevel>15</requireLevel><baseGold>1500</baseGold><goldPerLevel>300</goldPerLevel>"
                  "<baseRate>1</baseRate><ratePerLevel>0.1</ratePerLevel><baseValue>2</baseValue>"
                  "<valuePerLevel>0.1</valuePerLevel></row>"
                  "<row><id>3</id><baseValue>12.5</baseValue><baseRate>0.35</baseRate></row>"
                  "<row><id>4</id><requireLevel>20</requireLevel><baseDiamond>10</baseDiamond>"
                  "<diamondPerLevel>5</diamondPerLevel><preTalentId>2$3</preTalentId>"
                  "<preTalentLevel>5$1</preTalentLevel></row>");
    }
};

TEST_F(TalentTest, ValuesAndPricesByLevel) {
    struct Case {
        int id, level;
        double value, rate;
        int gold, diamond;
        std::string desc;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 1000, 0, "城墙耐久提升0点。"},
        {1, 12, 2400, 0, 3400, 0, "城墙耐久提升2400点。"},
        // (2 + 3 × 0.1) × 100 is 229.99999999999997 in doubles: still 2.3, as in decimals.
        {2, 3, 2.3, 1.3, 2400, 0, "弩箭有1.3%几率点燃敌人，每秒造成2.3%攻击力的伤害。"},
        {2, 10, 3, 2, 4500, 0, "弩箭有2%几率点燃敌人，每秒造成3%攻击力的伤害。"},
        {3, 0, 12.5, 0.35, 0, 0, ""},
        {4, 2, 0, 0, 0, 20, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.level));
        WallTalentInfo talent(c.id, c.level);
        EXPECT_EQ(talent.value(), c.value);
        EXPECT_EQ(talent.rate(), c.rate);
        EXPECT_EQ(talent.goldNeed(), c.gold);
        EXPECT_EQ(talent.diamondNeed(), c.diamond);
        EXPECT_EQ(talent.desc(), c.desc);
    }
    WallTalentInfo grown(2, 2);
    grown.upGrade();
    EXPECT_EQ(grown.level(), 3);
    EXPECT_EQ(grown.value(), 2.3);
}

TEST_F(TalentTest, LevelUpNeedsThePlayerLevelAndThePrerequisites) {
    auto two = std::make_shared<WallTalentInfo>(2, 4);
    auto four = std::make_shared<WallTalentInfo>(4, 0);
    my().setCurWallTalent({std::make_shared<WallTalentInfo>(1, 0), two, four});
    setPlayerLevel(19);
    EXPECT_FALSE(four->isLevelUpEnable());  // below level 20
    setPlayerLevel(20);
    EXPECT_FALSE(four->isLevelUpEnable());  // talent 2 at 4 of 5, talent 3 missing
    my().updateWallTalent(2);
    EXPECT_FALSE(four->isLevelUpEnable());  // still no talent 3
    auto three = std::make_shared<WallTalentInfo>(3, 1);
    my().setCurWallTalent({two, three, four});
    EXPECT_TRUE(four->isLevelUpEnable());
    EXPECT_TRUE(two->isLevelUpEnable());  // the row's maxLevel is not tested here
}

TEST_F(TalentTest, UpdatingATalentFiresItsIdAsData) {
    my().setCurWallTalent({std::make_shared<WallTalentInfo>(3, 0), std::make_shared<WallTalentInfo>(4, 2)});
    std::vector<int> ids;
    my().addEventListener(MyEvent::WALL_TALENT_UPDATE, [&](engine::Event& e) {
        ids.push_back(std::any_cast<int>(static_cast<MyEvent&>(e).myData()));
    });
    const double maxHPBefore = my().maxHP();
    my().updateWallTalent(4);
    my().updateWallTalent(9);  // not owned: nothing
    EXPECT_EQ(ids, std::vector<int>{4});
    EXPECT_EQ(my().getWallTalentInfo(4)->level(), 3);
    EXPECT_EQ(my().getWallTalentInfo(4)->diamondNeed(), 25);
    EXPECT_EQ(my().getWallTalentInfo(9), nullptr);
    EXPECT_EQ(my().maxHP(), maxHPBefore);  // talents do not recompute
}

}  // namespace
