// The campaign's level order over the shipped chapters (15, 20, 20, 20 and five
// times 25 levels in each mode), and the moves of the player's pointers.
#include "utils/SceneLevelUtil.h"

#include <gtest/gtest.h>

#include <span>

#include "data/gameConst/LevelConst.h"
#include "data/info/InfoTables.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "support/ShippedTables.h"
#include "support/TraceCapture.h"
#include "utils/GameUtils.h"

using namespace varnholt;

namespace {

class SceneLevelTest : public vtest::InfoTest {
protected:
    void SetUp() override {
        InfoTest::SetUp();
        vtest::loadShippedTable("scene");
    }
    static MyInfo& info() { return GameUtils::myInfo(); }
};

// The level after (scene, level) of a difficulty.
struct NextCase {
    const char* name;
    int scene, level;
    bool hard;
    SceneLevelUtil::Level expected;
};

void expectNextLevels(std::span<const NextCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SceneLevelUtil::getNextLevel(c.scene, c.level, c.hard), c.expected);
    }
}

TEST_F(SceneLevelTest, NextLevelAlongTheCampaign) {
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
    vtest::fillTable("scene",
                     "<row><id>1</id><sceneLevel>1001</sceneLevel><hSceneLevel></hSceneLevel></row>"
                     "<row><id>2</id><sceneLevel></sceneLevel><hSceneLevel>1002001$1002002</hSceneLevel></row>"
                     "<row><id>3</id><sceneLevel>3001$3002</sceneLevel><hSceneLevel></hSceneLevel></row>"
                     "<row><id>9</id><sceneLevel></sceneLevel><hSceneLevel></hSceneLevel></row>");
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
    mapEvents = 0;
    SceneLevelUtil::setToNextLevel();
    EXPECT_EQ(info().curSceneLevel(), 1015);
    EXPECT_EQ(info().curHSceneId, 0);
    EXPECT_EQ(mapEvents, 1);

    SceneLevelUtil::setToNextLevel();
    EXPECT_EQ(info().curSceneId, 2);
    EXPECT_EQ(info().curSceneLevel(), 2001);
    EXPECT_EQ(info().curHSceneId, 1);
    EXPECT_EQ(info().curHSceneLevel(), 1001001);

    // Later chapter changes leave the hard pointers alone.
    info().curHSceneId = 1;
    info().setCurHSceneLevel(1001007);
    info().setCurSceneLevel(2020);
    SceneLevelUtil::setToNextLevel();
    EXPECT_EQ(info().curSceneId, 3);
    EXPECT_EQ(info().curHSceneLevel(), 1001007);

    SceneLevelUtil::setToNextHLevel();
    EXPECT_EQ(info().curHSceneId, 1);
    EXPECT_EQ(info().curHSceneLevel(), 1001008);
}

TEST_F(SceneLevelTest, AnOpenHardModeIsNotReopenedAndTheEndStays) {
    info().curSceneId = 1;
    info().setCurSceneLevel(1015);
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
    SceneLevelUtil::setToNextLevel();
    SceneLevelUtil::setToNextHLevel();
    EXPECT_EQ(info().curSceneId, 9);
    EXPECT_TRUE(info().isLastLevel());
    EXPECT_TRUE(info().isLastHLevel());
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

TEST(SceneLevelLoseTexts, EachLoseReasonHasItsText) {
    const std::pair<int, const char*> cases[] = {
        {LevelConst::LOSE_REASON_WALL_HP_0, "城墙被摧毁啦！"},
        {LevelConst::LOSE_REASON_NPC_DEAD, "需要保护的武将不幸阵亡了...！"},
        {LevelConst::LOSE_REASON_WOOD_MAN_TIME_OVER, "时间已到，射的木头袁绍还不够多！"},
        {LevelConst::LOSE_REASON_WOOD_MAN_HEART_0, "主公，打到太多人质了，能谨慎些么？"},
        {LevelConst::LOSE_REASON_TIME_UP, "艾马主公，超时了...你的队伍人困马乏支撑不住了..."},
        {LevelConst::LOSE_REASON_DRAW, ""},
        {0, ""},
    };
    for (const auto& [reason, text] : cases) EXPECT_EQ(SceneLevelUtil::getLoseReasonTxt(reason), text) << reason;
}
