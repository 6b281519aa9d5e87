// Level progress, the endless run, the tower records and the social counts.
#include "data/info/myInfos/MyLevelInfo.h"

#include <gtest/gtest.h>

#include "data/config/ConfigInfo.h"
#include "data/info/TowerGameInfo.h"
#include "data/info/event/MyEvent.h"
#include "StateFixture.h"
#include "support/TraceCapture.h"

using namespace varnholt;

namespace {

using Names = std::vector<std::string>;

// Fixture for the level, endless and tower tests. It rebuilds small info tables before each test,
// so the expected numbers below can be traced to the rows in SetUp.
class LevelTest : public vtest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        _savedIsNet = ConfigInfo::ISNET;
        // Level grades read 0 while this static flag is false, so it has to be on before a test
        // reads one.
        ConfigInfo::ISNET = true;
        // Chapter 1 has three normal levels and two in the second list. Chapter 2 has an empty
        // list, which serves the "no levels" case.
        vtest::fillTable("scene", "<row><id>1</id><sceneLevel>1001$1002$1003</sceneLevel>"
                           "<hSceneLevel>1001001$1001002</hSceneLevel></row>"
                           "<row><id>2</id><sceneLevel></sceneLevel></row>");
        std::string floors;
        // Joins 501 to 520 with "$", the separator going before every entry but the first. Row 1
        // thus has 20 floors, while row 2 keeps just two for the short-list case.
        for (int i = 1; i <= 20; ++i) floors += (i > 1 ? "$" : "") + std::to_string(500 + i);
        vtest::fillTable("endlessDifficulty", "<row><id>1</id><levels>" + floors + "</levels></row>"
                                       "<row><id>2</id><levels>601$602</levels></row>");
    }
    void TearDown() override {
        // The flag is static and outlives the fixture, so the saved value goes back or later tests
        // in the same process would run with this one.
        ConfigInfo::ISNET = _savedIsNet;
        StateTest::TearDown();
    }

private:
    bool _savedIsNet = false;
};

TEST_F(LevelTest, RecordingGrades) {
    vtest::EventNames log(my(), {MyEvent::MAP_GRADE_CHANGE});
    my().addLevelInfo(1001, 3);
    my().addLevelInfo(1001, 2);  // worse: nothing
    EXPECT_EQ(log.names.size(), 1u);
    my().addLevelInfo(1001, 3);  // equal: stored again
    EXPECT_EQ(log.names.size(), 2u);
    EXPECT_EQ(my().getLevelInfoByLevel(1001), 3);
    EXPECT_EQ(my().getLevelInfoByLevel(1002), 0);

    struct Case {
        const char* name;
        int level, grade;
        bool initialLoad;
        bool expectShow;
    };
    // The flag needs level 9025, a grade above 0 and a call that is not the initial load. Each of
    // the last three rows breaks exactly one of these conditions.
    const Case cases[] = {
        {"first clear of 9025", 9025, 1, false, true},
        {"grade 0 is no clear", 9025, 0, false, false},
        {"the login load never shows the story", 9025, 2, true, false},
        {"another level", 9024, 3, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case without grades. Otherwise 9025 would already be cleared by the first
        // case, and the later ones would not test a first clear.
        GameUtils::resetMyInfo();
        my().addLevelInfo(c.level, c.grade, c.initialLoad);
        EXPECT_EQ(my().needShowAllComplete, c.expectShow);
    }
    // A second win leaves the flag as the battle scene left it.
    my().addLevelInfo(9025, 1);
    my().needShowAllComplete = false;
    // Grade 3 beats the stored 1 and is recorded, but the level was already cleared, so the flag
    // cleared by hand stays false.
    my().addLevelInfo(9025, 3);
    EXPECT_FALSE(my().needShowAllComplete);
}

TEST_F(LevelTest, ChapterProgress) {
    my().addLevelInfo(1001, 3);
    my().addLevelInfo(1002, 3);
    my().addLevelInfo(1003, 2);
    // Three levels at up to 3 each make 9, and 3 + 3 + 2 gives 8. The grade 2 rules out perfect
    // but not complete.
    EXPECT_EQ(my().getScenePerfectProcess(1), "8/9");
    EXPECT_FALSE(my().isScencePerfect(1));
    EXPECT_TRUE(my().isScenceComplete(1));
    EXPECT_EQ(my().getScenceLevelCompleteCount(1), 3);

    my().addLevelInfo(1001001, 3);
    // The second argument switches to the other level list: one of two levels has grade 3, so 3 of
    // 6. The unplayed 1001002 reads 0 and keeps the chapter incomplete.
    EXPECT_EQ(my().getScenePerfectProcess(1, true), "3/6");
    EXPECT_FALSE(my().isScenceComplete(1, true));
    EXPECT_EQ(my().getScenceLevelCompleteCount(1, true), 1);
    // A chapter without levels is perfect and complete.
    EXPECT_TRUE(my().isScencePerfect(2));
    EXPECT_TRUE(my().isScenceComplete(2));
    EXPECT_EQ(my().getScenePerfectProcess(2), "0/0");

    // The two reward marks are kept apart: chapter 1 is set in one and chapter 2 in the other, and
    // neither shows up in the other's query.
    my().setSceneRewardGetted(1);
    my().setHSceneRewardGetted(2);
    EXPECT_TRUE(my().isSceneRewardGetted(1));
    EXPECT_FALSE(my().isHSceneRewardGetted(1));
    EXPECT_TRUE(my().isHSceneRewardGetted(2));

    // Offline every level reads 0.
    ConfigInfo::ISNET = false;
    EXPECT_EQ(my().getLevelInfoByLevel(1001), 0);
    // The denominator comes from the table and stays 9; only the grades drop to 0.
    EXPECT_EQ(my().getScenePerfectProcess(1), "0/9");
}

TEST_F(LevelTest, TheDayChangeClearsTheFightCounts) {
    my().addLevelFightNumInfo(1001001, 3);
    my().addLevelFightNumInfo(1001002, 1);
    // A later count replaces the earlier one, even when it is lower: 3 becomes 2, not 5.
    my().addLevelFightNumInfo(1001001, 2);
    EXPECT_EQ(my().getLevelFightNumInfo(1001001), 2);
    my().checkDayChange(1000000);       // the first call only records the day
    my().checkDayChange(1000000 + 60);  // the same day
    EXPECT_EQ(my().getLevelFightNumInfo(1001002), 1);
    vtest::TraceCapture trace;
    // Exactly one day later. In UTC, 1000000 / 86400 falls in day 11 and 1086400 in day 12, so the
    // counts are cleared.
    my().checkDayChange(1000000 + 86400);
    EXPECT_TRUE(trace.contains("onDayChange"));
    EXPECT_EQ(my().getLevelFightNumInfo(1001001), 0);
    EXPECT_EQ(my().getLevelFightNumInfo(1001002), 0);
}

TEST_F(LevelTest, EndlessStagesAndPrices) {
    my().setMaxEndlessLevel(3);
    vtest::EventNames log(my(), {MyEvent::ENDLESS_INFO_CHANGE});
    // Reaching stage 6 means stage 5 is done, so the best rises from 3 to 5. Both the best and the
    // current stage fire, hence two events.
    my().setCurEndlessLevel(6);
    EXPECT_EQ(my().maxEndlessLevel(), 5);
    EXPECT_EQ(log.names.size(), 2u);
    my().setCurEndlessLevel(3);  // below the best: only its own event
    EXPECT_EQ(my().maxEndlessLevel(), 5);
    EXPECT_EQ(log.names.size(), 3u);

    struct Case {
        int last, leftLevel, leftCost, rightLevel, rightCost;
    };
    // The left choice gives half the last stage at 2 per stage, the right one four fifths at 5 per
    // stage, both rounded down. For 99 that is 49 and 98, then 79 (from 79.2) and 395.
    const Case cases[] = {{15, 7, 14, 12, 60}, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {99, 49, 98, 79, 395}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        my().setLastEndlessLevel(c.last);
        EXPECT_EQ(my().getLeftLevel(), c.leftLevel);
        EXPECT_EQ(my().getLeftCost(), c.leftCost);
        EXPECT_EQ(my().getRightLevel(), c.rightLevel);
        EXPECT_EQ(my().getRightCost(), c.rightCost);
    }
    // A negative stage is stored as 0.
    my().setLastEndlessLevel(-3);
    EXPECT_EQ(my().lastEndlessLevel(), 0);
    my().endlessBuyCount = 2;
    EXPECT_EQ(my().getEndlessBuyCost(), 300);
}

TEST_F(LevelTest, FreeSupportItemsAndTheEndOfARun) {
    vtest::EventNames log(my(), {MyEvent::FREE_SUPPORT_ITEM_COUNT_CHANGE, MyEvent::ENDLESS_INFO_CHANGE});
    // Even an empty list fires the event once.
    my().addFreeSupportItems({});
    EXPECT_EQ(log.names, Names{MyEvent::FREE_SUPPORT_ITEM_COUNT_CHANGE});
    my().addFreeSupportItems({{1, 2}, {3, 1}, {1, 1}});
    my().addFreeSupportItems({{3, 4}});
    EXPECT_EQ(my().freeSupportItems().size(), 2u);
    // Entries with the same id are added up, within one call and across calls: 2 + 1 for id 1, 1 +
    // 4 for id 3, 8 in total.
    EXPECT_EQ(my().getSupportFreeUseCount(1), 3);
    EXPECT_EQ(my().getSupportFreeUseCount(3), 5);
    EXPECT_EQ(my().getSupportFreeUseCount(2), 0);
    EXPECT_EQ(my().getFreeSupportItemTotalCount(), 8);
    log.names.clear();
    my().decFreeUse(1);
    my().decFreeUse(2);  // none: nothing
    EXPECT_EQ(my().getSupportFreeUseCount(1), 2);
    EXPECT_EQ(log.names, Names{MyEvent::FREE_SUPPORT_ITEM_COUNT_CHANGE});

    my().setEndlessMode(MyLevelInfo::ENDLESS_MODE_AUTO_LEFT);
    my().setCurEndlessLevel(9);
    log.names.clear();
    my().resetEndless();
    // The stage being played does not count as done: a run ending at stage 9 leaves 8 as the last
    // one.
    EXPECT_EQ(my().lastEndlessLevel(), 8);
    EXPECT_EQ(my().curEndlessLevel(), 1);
    EXPECT_EQ(my().endlessMode(), MyLevelInfo::ENDLESS_MODE_NONE);
    EXPECT_TRUE(my().freeSupportItems().empty());
    // Emptying the support items fires no count event here, although the log listens for it; just
    // the two endless events arrive.
    EXPECT_EQ(log.names, (Names{MyEvent::ENDLESS_INFO_CHANGE, MyEvent::ENDLESS_INFO_CHANGE}));

    // A run that never left stage 1.
    my().resetEndless();
    // The stage is back at 1 after the first reset, so the second one stores 1 - 1 = 0 over the
    // earlier 8.
    EXPECT_EQ(my().lastEndlessLevel(), 0);
    EXPECT_EQ(my().endlessMode(), 0);
}

TEST_F(LevelTest, TowerFloors) {
    EXPECT_EQ(my().getCurTowerInfo(), nullptr);
    EXPECT_EQ(my().getCurTowerGameIndex(), 0);
    struct Case {
        const char* name;
        int tower, completed, expectIndex, expectLevel;
    };
    // The completed count is also the index of the next floor. It is capped at 20, and the level
    // lookup at the last entry, so 19 and 25 both give 520.
    const Case cases[] = {
        {"a fresh run", 1, 0, 0, 501},
        {"index 25 reads 20 and takes entry 19", 1, 25, 20, 520},
        {"floor 20 takes the last entry", 1, 19, 19, 520},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        my().towerGameInfos[0] = std::make_shared<TowerGameInfo>(c.tower, 0, c.completed, 1, std::vector<int>{}, 0, 0);
        my().setCurTowerGameID(c.tower);
        EXPECT_EQ(my().getCurTowerGameIndex(), c.expectIndex);
        EXPECT_EQ(my().getCurTowerGameLevel(), c.expectLevel);
    }
    // A floor list shorter than the tower: one trace line and no level.
    my().towerGameInfos[1] = std::make_shared<TowerGameInfo>(2, 0, 5, 1, std::vector<int>{1, 3}, 1, 0);
    my().setCurTowerGameID(2);
    // The constructor is given 1 and 3 and the list holds 0 and 2: item numbers from 1 become
    // indexes from 0.
    EXPECT_EQ(my().getCurTowerInfo()->itemGetted, (std::vector<int>{0, 2}));
    vtest::TraceCapture trace;
    // Five completed floors point past the two levels of row 2, so the lookup gives 0 instead of a
    // level.
    EXPECT_EQ(my().getCurTowerGameLevel(), 0);
    EXPECT_EQ(trace.lines().size(), 1u);

    // Only the tower selected by the current id is marked as lost; tower 1 in the other slot keeps
    // its status.
    my().towerLose();
    EXPECT_EQ(my().getTowerGameInfo(2)->currStatus, TowerGameInfo::STATE_LOSE);
    EXPECT_EQ(my().getTowerGameInfo(1)->currStatus, TowerGameInfo::STATE_PRE_START);
}

TEST_F(LevelTest, SettersThatFireOnEveryAssignment) {
    struct Case {
        const char* name;
        void (*set)(MyInfo&);
        const char* event;
    };
    // Each lambda assigns the value just read, so nothing changes and any event must come from the
    // assignment itself.
    const Case cases[] = {
        {"tower difficulty", [](MyInfo& m) { m.setCurTowerGameID(m.curTowerGameID()); }, MyEvent::TOWER_GAME_ID_CHANGE},
        {"friends", [](MyInfo& m) { m.setCurFriendNum(m.curFriendNum()); }, MyEvent::SOCIAL_FRIEND_CHANGE},
        {"gifts sent", [](MyInfo& m) { m.setCurSendNum(m.curSendNum()); }, MyEvent::SOCIAL_SEND_CHANGE},
        {"gifts accepted", [](MyInfo& m) { m.setCurRecvNum(m.curRecvNum()); }, MyEvent::SOCIAL_RECV_CHANGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vtest::EventNames log(my(), {c.event});
        c.set(my());
        c.set(my());
        EXPECT_EQ(log.names, (Names{c.event, c.event}));
    }
    EXPECT_EQ(my().totalFriendNum, 20);
    EXPECT_EQ(my().totalSendNum, 15);
    EXPECT_EQ(my().totalRecvNum, 10);
}

TEST_F(LevelTest, EndlessSettersFireOnlyOnAChange) {
    struct Case {
        const char* name;
        void (*set)(MyInfo&, int);
        int value;  // differs from the start value
        std::size_t events;
    };
    // The stage case expects two events because moving from 1 to 2 also lifts the best stage; the
    // other setters touch one value each.
    const Case cases[] = {
        {"mode", [](MyInfo& m, int v) { m.setEndlessMode(v); }, 1, 1},
        {"current stage, raising the best stage from 0 to 1", [](MyInfo& m, int v) { m.setCurEndlessLevel(v); }, 2, 2},
        {"best stage", [](MyInfo& m, int v) { m.setMaxEndlessLevel(v); }, 4, 1},
        {"best rank", [](MyInfo& m, int v) { m.setMaxEndlessRank(v); }, 12, 1},
        {"tries left", [](MyInfo& m, int v) { m.setEndLessLeftCount(v); }, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameUtils::resetMyInfo();
        vtest::EventNames log(my(), {MyEvent::ENDLESS_INFO_CHANGE});
        c.set(my(), c.value);
        // The repeated value must add no event, so the expected count comes from the first call
        // alone.
        c.set(my(), c.value);
        EXPECT_EQ(log.names.size(), c.events);
    }
}

}  // namespace
