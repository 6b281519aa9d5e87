// Typed lookups, searches, lists and curves over small tables of their own.
#include "data/staticData/StaticData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "data/config/ConfigInfo.h"
#include "data/staticData/sds/HeroEvolutionSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/PaySDS.h"
#include "data/staticData/sds/PvpExpSDS.h"
#include "data/staticData/sds/RaidMengSDS.h"
#include "data/staticData/sds/RaidSDS.h"
#include "data/staticData/sds/TutorialSDS.h"
#include "support/TraceCapture.h"
#include "toolkit/platform/Platform.h"

using namespace varnholt;

namespace {

// Replaces a registered table by the given rows.
void fill(const std::string& table, const std::string& rows) {
    pugi::xml_document doc;
    // The root element lets a caller pass any number of rows; an empty string gives a table
    // without rows.
    const std::string text = "<root>" + rows + "</root>";
    // Text that does not parse is printed and ends the helper before initMap, so the table keeps
    // its former rows.
    ASSERT_TRUE(doc.load_string(text.c_str())) << text;
    StaticData::initMap(doc, table);
}

// A curve table keyed 1 to N holding the given cumulative values.
std::string curve(std::initializer_list<int> values) {
    std::string rows;
    int level = 1;
    for (int value : values) {
        // Ids count up from 1 in the order of the values: {0, 100, 300} gives row 1 with 0, row 2
        // with 100 and row 3 with 300.
        rows += "<row><id>" + std::to_string(level++) + "</id><value>" + std::to_string(value) + "</value></row>";
    }
    return rows;
}

// TearDown puts back the two global switches but does not empty any table. Rows stay for the next
// test, so a test must fill each table whose rows it reads.
class StaticDataLookups : public testing::Test {
protected:
    void TearDown() override {
        ConfigInfo::isNew = false;
        Platform::type = Platform::TYPE_NORMAL;
    }
};

TEST_F(StaticDataLookups, AMissingIdFallsBackToARowOfItsTableWithOneTraceLine) {
    fill("hero", "<row><id>10001</id><name>刘备</name></row><row><id>10002</id><name>曹操</name></row>");
    vtest::TraceCapture trace;
    ASSERT_TRUE(StaticData::getHero(10002));
    EXPECT_EQ(*StaticData::getHero(10002)->name(), "曹操");
    EXPECT_TRUE(trace.lines().empty());

    auto fallBack = StaticData::getHero(424242);
    ASSERT_TRUE(fallBack);
    // Either row is accepted, so this test does not fix which row of the table serves as the
    // default.
    EXPECT_TRUE(fallBack->id() == 10001 || fallBack->id() == 10002);
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_EQ(trace.lines()[0], "hero data (id =424242) not found, use default instead");

    fill("buff", "");
    // An empty table has no row to fall back to. Lookups by id can therefore give null, and a
    // caller has to check for it.
    EXPECT_EQ(StaticData::getBuff(1), nullptr);
    fill("pvpParam", "<row><id>1</id><value>0.3</value></row>");
    // Drops what the lookups above have traced, so that the comparison covers the next call alone.
    // Its line names PvpParamSDS, where the hero line gives the table name.
    trace.clear();
    (void)StaticData::getPvpParamSDS(9);
    EXPECT_EQ(trace.lines(), std::vector<std::string>{"PvpParamSDS data (id =9) not found, use default instead"});
}

TEST_F(StaticDataLookups, LevelCurvesAtZeroAtExactPointsAndPastTheEnd) {
    fill("playerExp", curve({0, 100, 300, 600, 1000}));
    fill("skillExp", curve({50, 100, 200}));
    fill("pvpExp", curve({0, 10, 30}));
    struct Case {
        int total;
        int level;
    };
    // The level is the last row whose cumulative value does not exceed the total. A total of 99 is
    // short of the 100 in row 2 and stays at level 1, 599 stops at row 3 because row 4 holds 600,
    // and totals above 1000 stay at level 5.
    const Case levels[] = {{0, 1}, {1, 1}, {99, 1}, {100, 2}, {599, 3}, {1000, 5}, {999999, 5}};
    for (const auto& c : levels) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(StaticData::getLvByTotalExp(c.total), c.level);
    }
    EXPECT_EQ(StaticData::getWholeLvExp(4), 600);
    // A level past the end reads the last row, so 9 gives the 1000 of row 5.
    EXPECT_EQ(StaticData::getWholeLvExp(9), 1000);
    // The step is the next row's value less this row's: 100 - 0 for level 1 and 1000 - 600 for
    // level 4. The last level and those beyond it have no next row and need 0.
    EXPECT_EQ(StaticData::getLvUpNeededExp(1), 100);
    EXPECT_EQ(StaticData::getLvUpNeededExp(4), 400);
    EXPECT_EQ(StaticData::getLvUpNeededExp(5), 0);
    EXPECT_EQ(StaticData::getLvUpNeededExp(50), 0);
    EXPECT_EQ(StaticData::getMaxLv(), 5);
    // A total of 0 is level 1 even where row 1 does not hold 0.
    EXPECT_EQ(StaticData::getSkillLvByTotalExp(0), 1);
    // 150 lies between the 100 of row 2 and the 200 of row 3.
    EXPECT_EQ(StaticData::getSkillLvByTotalExp(150), 2);
    EXPECT_EQ(StaticData::getMaxPvpLv(), 3);
    EXPECT_EQ(StaticData::getPvpLvUpNeededExp(3), 0);
    // Both this getter and the next read a row's cumulative value. Level 7 is past the end and
    // reads the 30 of row 3; level 2 reads 10.
    EXPECT_EQ(StaticData::getPvpWholeLvExp(7), 30);
    EXPECT_EQ(StaticData::getWholePvpLvExp(2), 10);
    EXPECT_EQ(StaticData::getPvpLvByTotalExp(30), 3);
    // Below the first row, or negative (another player's merit as a reply
    // gives it), is level 1 too: no curve has a row 0.
    EXPECT_EQ(StaticData::getSkillLvByTotalExp(20), 1);
    EXPECT_EQ(StaticData::getPvpLvByTotalExp(-50), 1);
    // Written as a subtraction because 2147483648 does not fit in an int, so the smallest int
    // cannot be spelled as one negated int literal.
    EXPECT_EQ(StaticData::getPvpLvByTotalExp(-2147483647 - 1), 1);
    EXPECT_EQ(StaticData::getLvByTotalExp(-1), 1);
}


// The curves come with the tables the server sends and the levels asked for
// with its replies: a step between rows at the two ends of the int range reads
// as the largest int, and a level at the top of the range reads the last row,
// with no step beyond it.
TEST_F(StaticDataLookups, LevelStepsOfCurvesAtTheEdgesOfTheIntRange) {
    // The step from row 1 to row 2 is 4294967295, about twice what an int can hold, so it has to
    // be worked out in a wider type or checked before subtracting.
    fill("playerExp", curve({-2147483647 - 1, 2147483647}));
    // The second row is negative, and the expected step is -1, not the difference of -4294967295.
    fill("heroExp", curve({2147483647, -2147483647 - 1}));
    fill("pvpExp", curve({0, 10, 30}));
    const struct {
        const char* what;
        // The getters are static and share one signature, so a plain function pointer lets a
        // single loop cover three curves.
        int (*needed)(int);
        int level, expect;
    } cases[] = {
        {"player, up from the bottom of the range", StaticData::getLvUpNeededExp, 1, 2147483647},
        {"player, the largest level", StaticData::getLvUpNeededExp, 2147483647, 0},
        {"hero, down to a negative row", StaticData::getHeroLvUpNeededExp, 1, -1},
        {"arena, the largest level", StaticData::getPvpLvUpNeededExp, 2147483647, 0},
        {"arena, a valid step", StaticData::getPvpLvUpNeededExp, 2, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // For the level 2147483647, level + 1 overflows an int, so a getter must find that it is
        // past the last row without forming that sum as an int. The valid arena step is 30 - 10 =
        // 20.
        EXPECT_EQ(c.needed(c.level), c.expect);
    }
}

// The raid and arena tables are keyed by levels, which replies give: a level
// the table lacks, below it or past its last row, reads the table's first row
// with one "not found" line, as every lookup by id does (not the nearest level).
TEST_F(StaticDataLookups, LevelTablesGiveTheirFirstRowForALevelTheyLack) {
    fill("raid", "<row><id>1</id></row><row><id>2</id></row><row><id>3</id></row>");
    fill("raidMeng", "<row><id>2</id></row><row><id>1</id></row>");  // the file's first row is level 2
    fill("pvpExp", curve({0, 10, 30}));
    vtest::TraceCapture trace;
    struct Case {
        // Next to the level asked for, each field holds the id of the row expected from the table
        // of that name.
        int level, raid, raidMeng, pvpExp;
    };
    // raidMeng has two rows, so level 3 is missing there and gives its first row, 2, while raid
    // and pvpExp still have a row 3. Level 4 is missing in all three and gives 1, 2 and 1.
    const Case cases[] = {{1, 1, 1, 1}, {3, 3, 2, 3}, {0, 1, 2, 1}, {-5, 1, 2, 1},
                          {4, 1, 2, 1}, {2147483647, 1, 2, 1}, {-2147483647 - 1, 1, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        trace.clear();
        const auto raid = StaticData::getRaid(c.level);
        const auto raidMeng = StaticData::getRaidMeng(c.level);
        const auto pvpExp = StaticData::getPvpExp(c.level);
        ASSERT_TRUE(raid && raidMeng && pvpExp);
        EXPECT_EQ(raid->id(), c.raid);
        EXPECT_EQ(raidMeng->id(), c.raidMeng);
        EXPECT_EQ(pvpExp->id(), c.pvpExp);
        std::vector<std::string> missing;
        const std::string id = " data (id =" + std::to_string(c.level) + ") not found, use default instead";
        // The names stand in the order of the lookups above, because the trace lines are compared
        // in order. Level 3 expects one line, for raidMeng; level 0 expects three.
        for (const char* table : {"raid", "raidMeng", "pvpExp"})
            if (c.level < 1 || c.level > (std::string(table) == "raidMeng" ? 2 : 3)) missing.push_back(table + id);
        EXPECT_EQ(trace.lines(), missing);
    }
    fill("raid", "");
    EXPECT_EQ(StaticData::getRaid(1), nullptr);

    // An id table answers whether it holds an id, silently.
    trace.clear();
    EXPECT_TRUE(StaticData::hasRow("pvpExp", 3));
    EXPECT_FALSE(StaticData::hasRow("pvpExp", 0));
    // The raid table was emptied above, so it lacks even id 1.
    EXPECT_FALSE(StaticData::hasRow("raid", 1));
    EXPECT_TRUE(trace.lines().empty());
}
TEST_F(StaticDataLookups, HeroSetsCountVariantsAsTheirBaseHero) {
    fill("hero",
         "<row><id>10001</id></row><row><id>10020</id></row><row><id>10007</id></row>"
         "<row><id>10401</id><setInsteadHeroID>10001</setInsteadHeroID></row>");
    fill("heroSet",
         "<row><id>1</id><heros>10001$10020</heros></row>"
         "<row><id>2</id><heros>10001$10007</heros></row>"
         "<row><id>3</id><heros></heros></row>"
         "<row><id>0</id><heros>10001</heros></row>");
    using Ids = std::vector<int>;
    // 10401 counts as 10001 through setInsteadHeroID and completes set 1 together with 10020,
    // while set 2 still lacks 10007. Set 3 lists no heroes, so any line-up fulfils it. Set 0 is
    // left out although its one hero is present.
    EXPECT_EQ(StaticData::getHeroSetIDsByWorkingHeros({10401, 10020}), (Ids{1, 3}));
    EXPECT_EQ(StaticData::getHeroSetIDsByWorkingHeros({10001, 10020, 10007}), (Ids{1, 2, 3}));
    EXPECT_EQ(StaticData::getHeroSetIDsByWorkingHeros({10020}), (Ids{3}));
    // The search by a single hero does include set 0, and it leaves out set 3, which lists nobody.
    // The ids come in row order, not sorted, which puts 0 last.
    EXPECT_EQ(StaticData::getHeroSetIDsByHeroID(10401), (Ids{1, 2, 0}));
    EXPECT_EQ(StaticData::getHeroSetIDsByHeroID(10007), (Ids{2}));
}

TEST_F(StaticDataLookups, RankRewardsOfTowersAndTheEndlessRanking) {
    std::string ranks;
    // Builds 60101$60102 and so on up to 60120, one drop group for each rank from 1 to 20, with
    // the separator before every entry but the first.
    for (int r = 1; r <= 20; ++r) ranks += (r > 1 ? "$" : "") + std::to_string(60100 + r);
    fill("endlessDifficulty", "<row><id>1</id><defaultReward>60199</defaultReward><rankReward>" + ranks +
                                  "</rankReward></row>");
    struct Case {
        int rank;
        int group;
    };
    // Ranks 1 to 20 take the entry at their position, later ranks take defaultReward, and zero or
    // negative ranks give 0.
    const Case tower[] = {{1, 60101}, {20, 60120}, {21, 60199}, {500, 60199}, {0, 0}, {-3, 0}};
    for (const auto& c : tower) {
        SCOPED_TRACE(c.rank);
        EXPECT_EQ(StaticData::getTowerGameRewardByRank(1, c.rank), c.group);
    }
    // An id is the last rank its reward covers. The rows stand out of order, so the lookup must
    // find the smallest id that is not below the rank and cannot take the first that fits: rank 3
    // meets row 20 first but belongs to row 5. Rank 10001 is above every id and gives 0.
    fill("endlessReward",
         "<row><id>20</id><dropGroup>40004</dropGroup></row><row><id>1</id><dropGroup>40001</dropGroup></row>"
         "<row><id>10000</id><dropGroup>40005</dropGroup></row><row><id>5</id><dropGroup>40002</dropGroup></row>"
         "<row><id>10</id><dropGroup>40003</dropGroup></row>");
    const Case endless[] = {{1, 40001}, {3, 40002}, {5, 40002}, {7, 40003}, {21, 40005}, {10000, 40005}, {10001, 0}};
    for (const auto& c : endless) {
        SCOPED_TRACE(c.rank);
        EXPECT_EQ(StaticData::getEndlessDailyRewardDropGroupByRank(c.rank), c.group);
    }
}

TEST_F(StaticDataLookups, PayRowsAreOfferedOnlyWhenEnabled) {
    fill(StaticData::payMapName,
         "<row><id>2001</id><amount>6</amount><enable>1</enable></row>"
         "<row><id>2002</id><amount>648</amount><enable>0</enable></row>"
         "<row><id>2003</id><amount>328</amount><enable>1</enable><icon>3.png</icon></row>"
         "<row><id>2004</id><amount>328</amount><enable>1</enable></row>");
    EXPECT_EQ(StaticData::getAllPayIDs(), (std::vector<int>{2001, 2003, 2004}));
    // Row 2002 has the highest amount, 648, but is disabled. Rows 2003 and 2004 tie at 328, and
    // the earlier one is taken.
    EXPECT_EQ(StaticData::getMaxPayID(), 2003);
    // A row that exists but is disabled gives null; no other row is put in its place.
    EXPECT_EQ(StaticData::getPay(2002), nullptr);
    ASSERT_TRUE(StaticData::getPay(2003));
    EXPECT_EQ(StaticData::getCashShopIconUrl(2003), "res/icon/cashShop/3.atf");
    vtest::TraceCapture trace;
    EXPECT_EQ(StaticData::getPay(9999)->id(), 2001);  // the fall-back row is enabled
    EXPECT_EQ(trace.lines().size(), 1u);
    // The one row left is disabled and is also the fall-back for 9999, so the enable check must
    // apply to the fall-back row as well.
    fill(StaticData::payMapName, "<row><id>2002</id><enable>0</enable></row>");
    EXPECT_EQ(StaticData::getPay(9999), nullptr);
}

TEST_F(StaticDataLookups, ListsAndSearches) {
    fill("item", "<row><id>11001</id></row><row><id>53001</id></row><row><id>10001</id></row>");
    // The list is in descending order, whatever the row order. That matches sortFun, which returns
    // 1 when its first argument is the smaller and so places it later.
    EXPECT_EQ(StaticData::getAllItemIDs(), (std::vector<int>{53001, 11001, 10001}));
    EXPECT_EQ(StaticData::sortFun(1, 2), 1);
    EXPECT_EQ(StaticData::sortFun(2, 1), -1);
    EXPECT_EQ(StaticData::sortFun(2, 2), 0);

    fill("hero",
         "<row><id>1</id><enable>1</enable></row><row><id>2</id><enable>2</enable></row>"
         "<row><id>3</id><enable>1</enable><classType>3</classType></row><row><id>4</id><enable>0</enable></row>");
    // Row 3 is enabled but has classType 3, so it takes the second argument to list it. With the
    // first argument true, even the disabled row 4 is listed. getGameManulHeroIDs takes enable
    // values 1 and 2, but not row 3.
    EXPECT_EQ(StaticData::getAllHeroIDs(), (std::vector<int>{1}));
    EXPECT_EQ(StaticData::getAllHeroIDs(false, true), (std::vector<int>{1, 3}));
    EXPECT_EQ(StaticData::getAllHeroIDs(true), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(StaticData::getGameManulHeroIDs(), (std::vector<int>{1, 2}));

    fill("scene", "<row><id>1</id><enable>1</enable><hEnable>0</hEnable></row><row><id>2</id></row>");
    // The second argument makes hEnable count, which is 0 in row 1, so that list is empty. Row 2
    // has neither field and appears when all scenes are asked for.
    EXPECT_EQ(StaticData::getAllSceneIDs(), (std::vector<int>{1}));
    EXPECT_TRUE(StaticData::getAllSceneIDs(false, true).empty());
    EXPECT_EQ(StaticData::getAllSceneIDs(true), (std::vector<int>{1, 2}));

    fill("heroEvolution", "<row><id>1</id><evolutionNum>0</evolutionNum></row>"
                          "<row><id>2</id><evolutionNum>1</evolutionNum></row>");
    ASSERT_TRUE(StaticData::getHeroEvoSDSByGrade(1));
    // The search compares evolutionNum and not the id: grade 1 is found in row 2. An unknown grade
    // gives null, without a fall-back row.
    EXPECT_EQ(StaticData::getHeroEvoSDSByGrade(1)->id(), 2);
    EXPECT_EQ(StaticData::getHeroEvoSDSByGrade(7), nullptr);

    fill("bossDialog", "<row><id>1</id><monsterID>6001</monsterID><sceneID>1</sceneID><levelID>1015</levelID></row>");
    vtest::TraceCapture trace;
    EXPECT_TRUE(StaticData::getBossDialog(6001, 1, 1015));
    EXPECT_TRUE(trace.lines().empty());
    // Monster, scene and level must all match. One differing value gives null and a trace line
    // with the three numbers, and no other row stands in.
    EXPECT_EQ(StaticData::getBossDialog(6001, 2, 1015), nullptr);
    EXPECT_EQ(trace.lines(),
              std::vector<std::string>{"get boss dialog not found, monster id 6001 sceneID 2 levelID 1015"});
}

TEST_F(StaticDataLookups, TutorialStepsComeFromTheNewTableButSearchesReadTheOldOne) {
    fill("tutorial", "<row><id>1</id><serverStep>1</serverStep><isFirst>1</isFirst><tip>旧</tip></row>"
                     "<row><id>2</id><serverStep>1</serverStep><resetGameFlag>1</resetGameFlag></row>");
    fill("tutorialNewplatform", "<row><id>1</id><serverStep>2</serverStep><isFirst>1</isFirst><tip>新</tip></row>");
    // From here getTutorial reads tutorialNewplatform, while the searches by server step stay with
    // tutorial. Step 2 exists in the new table alone, so searching for it gives null.
    ConfigInfo::isNew = true;
    EXPECT_EQ(StaticData::getTutorial(1)->tip(), "新");
    ASSERT_TRUE(StaticData::getFirstTutorialByServerStep(1));
    EXPECT_EQ(StaticData::getFirstTutorialByServerStep(1)->tip(), "旧");
    EXPECT_EQ(StaticData::getFirstTutorialByServerStep(2), nullptr);
    // Both old rows have server step 1; the one with resetGameFlag set is wanted, which is row 2.
    EXPECT_EQ(StaticData::getResetFlagByServerStep(1)->id(), 2);
    // Counts the rows of the old table, as the new one has a single row.
    EXPECT_EQ(StaticData::getTutorialStepLen(), 2);
    // The switch is read at each lookup, so turning it off takes effect without filling the tables
    // again.
    ConfigInfo::isNew = false;
    EXPECT_EQ(StaticData::getTutorial(1)->tip(), "旧");
}

TEST_F(StaticDataLookups, PathsBuiltFromRows) {
    fill("hero", "<row><id>10001</id><avatar>10001.png</avatar><icon>10001.png</icon></row>");
    fill("supportItem", "<row><id>1001</id><icon>1001.png</icon></row>");
    // The avatar path swaps .png for .atf under a fixed folder, while the icon below loses its
    // extension and gets the prefix hero/.
    EXPECT_EQ(StaticData::getHeroAvatarPath(10001), "res/icon/avatar/10001.atf");
    EXPECT_EQ(StaticData::getHeroIconUrl(10001), "hero/10001");
    EXPECT_EQ(StaticData::getSupportItemIconPath(1001), "res/icon/supportItem/1001.atf");
    EXPECT_EQ(StaticData::getDataPath("hero"), "res/data/hero.xml");
    // The argument already ends in .xml and is appended as it is, whereas getDataPath adds the
    // extension itself.
    EXPECT_EQ(StaticData::getHSceneLevelPath("1/1001.xml"), "res/data/hlevel/1/1001.xml");
    EXPECT_EQ(StaticData::getBoltPath("bow1"), "res/icon/bolt/bow1.atf");
    // The sound folder depends on Platform::type at the time of the call. TYPE_NORMAL gives
    // soundIOS, and Android gives soundAndriod, whose spelling is part of the path.
    EXPECT_EQ(StaticData::getFXUrl("hit.mp3"), "soundIOS/fx/hit.mp3");
    Platform::type = Platform::TYPE_ANDROID;
    EXPECT_EQ(StaticData::getBGMUrl("main.mp3"), "soundAndriod/bgm/main.mp3");
}

}  // namespace
