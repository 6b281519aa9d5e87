// The campaign's level order over the shipped chapters (15, 20, 20, 20 and five
// times 25 levels in each mode), and the moves of the player's pointers.
#include "utils/SceneLevelUtil.h"

#include <gtest/gtest.h>

#include <span>

#include "data/info/HeroInfo.h"
#include "data/info/InfoTables.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/staticData/sds/SceneSDS.h"
#include "support/ShippedTables.h"
#include "support/TraceCapture.h"
#include "utils/GameUtils.h"

using namespace varnholt;

namespace {

// Loads the shipped chapters before each test. A test that needs other chapters calls
// vtest::fillTable in its body, which replaces the table: with two chapters filled in, chapter 7
// is reported as not found.
class SceneLevelTest : public vtest::InfoTest {
protected:
    void SetUp() override {
        InfoTest::SetUp();
        vtest::loadShippedTable("scene");
    }
    // The one shared player, by reference. The tests place its pointers directly, and
    // SceneLevelUtil's setToNext functions move the same object.
    static MyInfo& info() { return GameUtils::myInfo(); }
};

// The level after (scene, level) of a difficulty.
struct NextCase {
    // Goes into SCOPED_TRACE, so a failure names its row of the table.
    const char* name;
    int scene, level;
    bool hard;
    SceneLevelUtil::Level expected;
};

// Compares the chapter and the level id at once, since the expected value is a whole Level.
void expectNextLevels(std::span<const NextCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SceneLevelUtil::getNextLevel(c.scene, c.level, c.hard), c.expected);
    }
}

TEST_F(SceneLevelTest, NextLevelAlongTheCampaign) {
    // In these ids a normal level is chapter * 1000 + number and a hard one adds 1000000, so
    // 1002001 is the first hard level of chapter 2. Chapter 0 means that nothing is cleared yet,
    // and the level id is then ignored. An id outside the chapter's list is taken as its first
    // level, so the step leads to the second: 1234 in chapter 3 gives 3002.
    const NextCase cases[] = {
        {"nothing cleared", 0, 0, false, {1, 1001}},
        {"nothing cleared, any level id", 0, 5017, false, {1, 1001}},
        {"nothing cleared, hard", 0, 0, true, {1, 1001001}},
        {"inside a chapter", 1, 1001, false, {1, 1002}},
        {"end of chapter 1 (15 levels)", 1, 1015, false, {2, 2001}},
        {"end of chapter 2 (20 levels)", 2, 2020, false, {3, 3001}},
        {"end of chapter 8", 8, 8025, false, {9, 9001}},
        {"inside chapter 9", 9, 9024, false, {9, 9025}},
        {"the last level stays", 9, 9025, false, {9, 9025}},
        {"id not in the list counts as the first", 3, 1234, false, {3, 3002}},
        {"hard inside a chapter", 1, 1001001, true, {1, 1001002}},
        {"hard end of chapter 1", 1, 1001015, true, {2, 1002001}},
        {"hard end of chapter 4", 4, 1004020, true, {5, 1005001}},
        {"the last hard level stays", 9, 1009025, true, {9, 1009025}},
        {"a normal id in the hard list counts as the first", 2, 2005, true, {2, 1002002}},
    };
    expectNextLevels(cases);
}

TEST_F(SceneLevelTest, AChapterWithoutLevelsIsPassedToTheNext) {
    // '$' separates the level ids and an empty element is a chapter without levels in that mode.
    // Chapter 2 is empty in normal mode only, chapters 1 and 3 in hard mode only, and chapter 9 in
    // both.
    vtest::fillTable("scene",
                     "<row><id>1</id><sceneLevel>1001</sceneLevel><hSceneLevel></hSceneLevel></row>"
                     "<row><id>2</id><sceneLevel></sceneLevel><hSceneLevel>1002001$1002002</hSceneLevel></row>"
                     "<row><id>3</id><sceneLevel>3001$3002</sceneLevel><hSceneLevel></hSceneLevel></row>"
                     "<row><id>9</id><sceneLevel></sceneLevel><hSceneLevel></hSceneLevel></row>");
    // What counts is where the player stands. From inside the empty chapter 2 the step goes on to
    // 3001, but from the end of chapter 1 it does not jump over chapter 2: the position stays at
    // 1001. Chapter 9 is the last, so there is nothing to move on to.
    const NextCase cases[] = {
        {"an empty normal chapter", 2, 2001, false, {3, 3001}},
        {"the end of a chapter before an empty one stays", 1, 1001, false, {1, 1001}},
        {"an empty hard chapter", 1, 1001001, true, {2, 1002001}},
        {"an empty last chapter stays", 9, 9025, false, {9, 9025}},
    };
    expectNextLevels(cases);
}

TEST_F(SceneLevelTest, AChapterTheTablesLackLeavesThePositionWhereItIs) {
    // Only two chapters, the second without hard levels.
    vtest::fillTable("scene",
                     "<row><id>1</id><sceneLevel>1001$1002</sceneLevel><hSceneLevel>1001001</hSceneLevel></row>"
                     "<row><id>2</id><sceneLevel>2001</sceneLevel><hSceneLevel></hSceneLevel></row>");
    vtest::TraceCapture trace;
    // Three ways to find no target: chapter 3 has no row, chapter 2 has a row but no hard levels,
    // and chapter 7, the current one, has no row itself. Each returns the position it was given.
    EXPECT_EQ(SceneLevelUtil::getNextLevel(2, 2001), (SceneLevelUtil::Level{2, 2001}));
    EXPECT_EQ(SceneLevelUtil::getNextLevel(1, 1001001, true), (SceneLevelUtil::Level{1, 1001001}));
    EXPECT_EQ(SceneLevelUtil::getNextLevel(7, 7003), (SceneLevelUtil::Level{7, 7003}));
    EXPECT_TRUE(trace.contains("data (id =7) not found"));
    EXPECT_TRUE(trace.contains("the position stays"));
}

TEST_F(SceneLevelTest, LeavingChapterOneOpensHardModeOnce) {
    int mapEvents = 0;
    info().addEventListener(MyEvent::CUR_MAP_LEVEL, [&](engine::Event&) { ++mapEvents; });

    info().curSceneId = 1;
    info().setCurSceneLevel(1014);
    // Placing the level may fire the event as well, so the count restarts here and covers only the
    // step under test.
    mapEvents = 0;
    // 1014 to 1015 stays inside chapter 1: hard mode remains closed at chapter 0, and the map
    // event fires exactly once.
    SceneLevelUtil::setToNextLevel();
    EXPECT_EQ(info().curSceneLevel(), 1015);
    EXPECT_EQ(info().curHSceneId, 0);
    EXPECT_EQ(mapEvents, 1);

    // 1015 is the last of 15 levels, so this step enters chapter 2 and, because the hard chapter
    // is still 0, also sets the hard pointers to 1001001.
    SceneLevelUtil::setToNextLevel();
    EXPECT_EQ(info().curSceneId, 2);
    EXPECT_EQ(info().curSceneLevel(), 2001);
    EXPECT_EQ(info().curHSceneId, 1);
    EXPECT_EQ(info().curHSceneLevel(), 1001001);

    // Later chapter changes leave the hard pointers alone.
    info().curHSceneId = 1;
    // A hard position in the middle of a chapter, so that a reset to 1001001 would show when the
    // normal pointer leaves chapter 2.
    info().setCurHSceneLevel(1001007);
    info().setCurSceneLevel(2020);
    SceneLevelUtil::setToNextLevel();
    EXPECT_EQ(info().curSceneId, 3);
    EXPECT_EQ(info().curHSceneLevel(), 1001007);

    // The hard step works on its own pair of pointers: 1001007 becomes 1001008.
    SceneLevelUtil::setToNextHLevel();
    EXPECT_EQ(info().curHSceneId, 1);
    EXPECT_EQ(info().curHSceneLevel(), 1001008);
}

TEST_F(SceneLevelTest, AnOpenHardModeIsNotReopenedAndTheEndStays) {
    info().curSceneId = 1;
    info().setCurSceneLevel(1015);
    // Hard mode is already open at chapter 3 while the normal pointer leaves chapter 1. The step
    // that opens hard mode must not throw this progress back to 1001001.
    info().curHSceneId = 3;
    info().setCurHSceneLevel(1003004);
    SceneLevelUtil::setToNextLevel();
    EXPECT_EQ(info().curSceneId, 2);
    EXPECT_EQ(info().curHSceneId, 3);
    EXPECT_EQ(info().curHSceneLevel(), 1003004);

    info().curSceneId = 9;
    info().setCurSceneLevel(9025);
    info().curHSceneId = 9;
    info().setCurHSceneLevel(1009025);
    // Both pointers stand on the last level of chapter 9, so neither step may move them.
    SceneLevelUtil::setToNextLevel();
    SceneLevelUtil::setToNextHLevel();
    EXPECT_EQ(info().curSceneId, 9);
    EXPECT_TRUE(info().isLastLevel());
    EXPECT_TRUE(info().isLastHLevel());
    // Indexes count from 0: level 25 of 25 has index 24.
    EXPECT_EQ(info().indexOfCurSceneLevel(), 24);
    EXPECT_EQ(info().indexOfCurHSceneLevel(), 24);

    // From hard chapter 0 the hard step gives the first hard level.
    info().curHSceneId = 0;
    SceneLevelUtil::setToNextHLevel();
    EXPECT_EQ(info().curHSceneId, 1);
    EXPECT_EQ(info().curHSceneLevel(), 1001001);
    EXPECT_EQ(info().indexOfCurHSceneLevel(), 0);
}

}  // namespace

// ---- Texts.

TEST_F(SceneLevelTest, LevelTexts) {
    // The two names the protection text of level 4 needs: its npcHeroId 1$2 is looked up here and
    // joined with 和.
    vtest::fillTable("hero", "<row><id>1</id><name>刘备</name></row><row><id>2</id><name>关羽</name></row>");
    // Each level's id equals its win condition, so conditions[id - 1] is the text for that
    // condition. Only condition 2 uses killNumber, and its 30 appears in the text.
    vtest::fillTable("sceneLevel",
                     "<row><id>1</id><winCondition>1</winCondition></row>"
                     "<row><id>2</id><winCondition>2</winCondition><killNumber>30</killNumber></row>"
                     "<row><id>3</id><winCondition>3</winCondition></row>"
                     "<row><id>4</id><winCondition>4</winCondition><npcHeroId>1$2</npcHeroId></row>"
                     "<row><id>5</id><winCondition>5</winCondition></row>"
                     "<row><id>6</id><winCondition>6</winCondition></row>");
    // Conditions 5 and 6 have no text of their own and fall back to one that carries the number.
    const char* conditions[] = {"击败敌兵，守卫城墙！", "击破30个木头人！", "击败敌将，守卫城墙！",
                                "确保刘备和关羽存活！", "未知条件5", "未知条件6"};
    for (int id = 1; id <= 6; ++id)
        EXPECT_EQ(SceneLevelUtil::getLevelWinCondiTxt(*StaticData::getSceneLevel(id)), conditions[id - 1]) << id;

    const char* reasons[] = {"城墙被摧毁啦！", "需要保护的武将不幸阵亡了...！", "时间已到，射的木头袁绍还不够多！",
                             "主公，打到太多人质了，能谨慎些么？", "艾马主公，超时了...你的队伍人困马乏支撑不住了...",
                             "error reason"};
    // Reasons 1 to 5 have texts; 6 and 0, just outside that range on either side, both give "error
    // reason".
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(SceneLevelUtil::getLoseReasonTxt(r), reasons[r - 1]) << r;
    EXPECT_EQ(SceneLevelUtil::getLoseReasonTxt(0), "error reason");

    // Kinds 3 and 4 share one text.
    const char* advice[] = {"主公，强化弩机能有效提高战斗力！", "主公，为武将穿上装备能有效提高战斗力！",
                            "招募强力武将能有效提高战斗力！", "招募强力武将能有效提高战斗力！"};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(SceneLevelUtil::getSuggestTxt(k), advice[k - 1]) << k;

    // Grades 3 and 4 share one text.
    const char* victory[] = {"差点儿跪了...真为主公捏了一把汗...", "主公再加把劲儿，就是三星了咯~~~",
                             "主公果然是智勇双全，锐不可当。\n继续征战吧！", "主公果然是智勇双全，锐不可当。\n继续征战吧！"};
    for (int g = 1; g <= 4; ++g) EXPECT_EQ(SceneLevelUtil::getWinTxtByGrade(g), victory[g - 1]) << g;
}

TEST_F(SceneLevelTest, LevelListsAndDesignations) {
    const auto scene = StaticData::getScene(1);
    // Compares addresses, not contents: the function has to return a reference to the scene's own
    // list, and a copy would fail here.
    EXPECT_EQ(&SceneLevelUtil::getSceneLevelsByCurSceneDiffculty(*scene, false), &scene->sceneLevel());
    EXPECT_EQ(&SceneLevelUtil::getSceneLevelsByCurSceneDiffculty(*scene, true), &scene->hSceneLevel());
    struct Case {
        const char *a, *b;
        int expected;
    };
    // The parts compare as numbers, chapter first: "1-2" comes before "1-10", though as plain text
    // it would come after. A part that is missing or not a number counts as 0, so "x" equals "0-0"
    // and "1" comes before "1-1".
    const Case cases[] = {{"1-2", "1-10", -1}, {"2-1", "1-15", 1}, {"3-4", "3-4", 0},
                          {"10-1", "9-25", 1}, {"x", "0-0", 0},    {"1", "1-1", -1}};
    for (const auto& c : cases) EXPECT_EQ(SceneLevelUtil::compareLevel(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST_F(SceneLevelTest, ClosingStoryByHeroes) {
    auto& my = info();
    my.nickName = "阿南";
    const auto story = [] { return SceneLevelUtil::getAllCompleteText(); };
    // Neither 80 heroes nor 15 graded ones: the regency.
    const std::string third = story();
    EXPECT_NE(third.find("摄政"), std::string::npos);
    // The stored text holds the placeholder $name, which must be gone and replaced by the
    // nickname.
    EXPECT_EQ(third.find("$name"), std::string::npos);
    EXPECT_NE(third.find("阿南"), std::string::npos);
    // Every stored break became two, a line of four spaces, two more and eight spaces.
    EXPECT_EQ(third.rfind("    ", 0), 0u);
    EXPECT_NE(third.find("\n\n    \n\n        "), std::string::npos);
    EXPECT_EQ(third.find("\n\n    \n\n    \n"), std::string::npos);
    const std::string closing = "    困难模式，更多活动副本，敬请期待!";
    // Guards the substr below: the sizes are unsigned, so a shorter story would wrap the start
    // position round to a huge number.
    ASSERT_GE(third.size(), closing.size());
    EXPECT_EQ(third.substr(third.size() - closing.size()), closing);

    // Fifteen heroes share table id 10001 but have server ids 500 to 514, so each counts as its
    // own hero. With grade 1 they are enough for the empire ending.
    for (int i = 0; i < 15; ++i) {
        auto hero = std::make_shared<HeroInfo>(10001, 500 + i);
        hero->setGrade(1);
        my.addHero(hero, false);
    }
    EXPECT_NE(story().find("帝国"), std::string::npos);
    // 65 ungraded heroes under the unused server ids 600 to 664 bring the list to 80. The 15
    // graded ones are still there, so this also shows that the ending for 80 heroes comes first.
    for (int i = 0; i < 65; ++i) my.addHero(std::make_shared<HeroInfo>(10002, 600 + i), false);
    ASSERT_EQ(my.heroList().size(), 80u);
    EXPECT_NE(story().find("仁德"), std::string::npos);
}
