// The training level against the loopback server: the stars, the button
// table, the reward row, the event before the battle state, the claim, the
// retry controls' own behaviour, and offline.
#include <gtest/gtest.h>

#include "data/info/event/MyEvent.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Stage.h"
#include "panelModules/gameEvent/DailyHub.h"
#include "panelModules/gameEvent/bonusLevel/BonusLevelPanel.h"
#include "panelModules/gameEvent/bonusLevel/BonusLevelRetryBtn.h"
#include "panelModules/gameEvent/bonusLevel/TimeWood.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/bonus/MulityBonusPanel.h"
#include "utils/GameSceneUtil.h"

using namespace varnholt;
using nlohmann::json;

namespace {

// Builds a getTrialInfo reply. The reward names the code g twice and d once, which the reward row
// shows as two cells. A beginLeft above 0 means the trial has not opened yet.
json trial(int status, int beginLeft = 0) {
    return {{"trialId", 20002},        {"reward", "g:5000$d:20$g:100"}, {"retryCost", 30},
            {"desc", "每日10:00-22:00"}, {"beginLeft", beginLeft},       {"status", status}};
}

class BonusLevel : public DailyHub {
protected:
    // The replies are set before the hub opens, since the panel asks for its info on opening. A
    // test may call this repeatedly, and a later call replaces the info with its own state.
    std::shared_ptr<BonusLevelPanel> open(const json& state) {
        goOnline();
        answer("/Trial/getTrialInfo", state.dump());
        answer("/Trial/rcvTrialReward", R"([{"type":1,"num":5000},{"type":2,"num":20}])");
        return openHub<BonusLevelPanel>(6);
    }
    // A snapshot of the two buttons at one moment. It does not follow the panel, so take a new one
    // after a tap.
    struct Look {
        bool claimShown;
        bool enterEnabled;
        std::string enterText;
    };
    static Look look(const BonusLevelPanel& p) {
        return {p.getBonusBtn()->visible(), p.confirmBtn()->touchable(), p.confirmBtn()->lab()->text()};
    }
};

TEST_F(BonusLevel, StarsByHalves) {
    using V = std::vector<std::string>;
    // The count is in half stars spread over five places. For 7 that makes three full stars (小星1),
    // one half (小星3) and one empty (小星2).
    EXPECT_EQ(BonusLevelPanel::starNames(0), V(5, "小星2"));
    EXPECT_EQ(BonusLevelPanel::starNames(10), V(5, "小星1"));
    EXPECT_EQ(BonusLevelPanel::starNames(7), (V{"小星1", "小星1", "小星1", "小星3", "小星2"}));
}

TEST_F(BonusLevel, TheInfoTheRowsAndTheButtonTable) {
    auto panel = open(trial(1));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->content()->visible());
    EXPECT_EQ(panel->levelID(), 20002);
    EXPECT_EQ(panel->goalLab()->text(), "击破40个木头人！");
    EXPECT_EQ(panel->stars()->items().size(), 5u);
    EXPECT_EQ(panel->timeWood()->timeLab()->text(), "每日10:00-22:00");
    EXPECT_EQ(panel->retryCost(), 30);
    ASSERT_TRUE(panel->rewardRow());
    // The reward string has three parts, g, d and g again, and the repeated code gets no cell of
    // its own.
    EXPECT_EQ(panel->rewardRow()->items().size(), 2u) << "one cell per code";
    EXPECT_FALSE(panel->retryBtn()->visible());
    EXPECT_FALSE(panel->retryByDiamondBtn()->visible());
    EXPECT_EQ(panel->y(), -50);
    vtest::savePanelShot(hs, "training");

    struct Case {
        json state;
        Look look;
    };
    // Statuses 0 and 1 can be entered, 2 offers the claim and 3 is done. A beginLeft above 0
    // overrides the status: even status 2 with 600 left shows no claim and waits for the opening.
    const Case cases[] = {
        {trial(0), {false, true, "进入"}},         {trial(1), {false, true, "进入"}},
        {trial(2), {true, false, "已达成"}},        {trial(3), {false, false, "已达成"}},
        {trial(2, 600), {false, false, "等待开启"}}, {trial(0, 1), {false, false, "等待开启"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state.dump());
        panel = open(c.state);
        ASSERT_TRUE(panel);
        const auto l = look(*panel);
        EXPECT_EQ(l.claimShown, c.look.claimShown);
        EXPECT_EQ(l.enterEnabled, c.look.enterEnabled);
        EXPECT_EQ(l.enterText, c.look.enterText);
    }

    // An unknown status: nothing to do, one trace line.
    vtest::TraceCapture traces;
    panel = open(trial(7));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->getBonusBtn()->visible());
    EXPECT_FALSE(panel->confirmBtn()->touchable());
    int lines = 0;
    // find yields a bool that adds 0 or 1, so this counts the matching lines and would notice a
    // trace written twice.
    for (const auto& line : traces.lines()) lines += line.find("unknown trial status 7") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// A training level the tables lack (missing, 0, past the int range, a level
// of no scene): no goal, nothing to enter, the screen's own line.
TEST_F(BonusLevel, ALevelTheTablesLackCannotBeEntered) {
    for (const json& id : {json(), json(0), json(2147483647), json(-1e300), json(424242)}) {
        SCOPED_TRACE(id.dump());
        auto state = trial(0);
        // A null id stands for a reply without the field, so the key is removed instead of being
        // sent as null.
        if (id.is_null())
            state.erase("trialId");
        else
            state["trialId"] = id;
        vtest::TraceCapture traces;
        auto panel = open(state);
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->content()->visible());
        EXPECT_EQ(panel->goalLab()->text(), "击破0个木头人！");
        EXPECT_FALSE(panel->confirmBtn()->touchable());
        EXPECT_TRUE(traces.contains("[training level] no scene level"));
        // The panel reports the lack in its own words, and a trace line containing "not found"
        // fails the test.
        EXPECT_FALSE(traces.contains("not found"));
        // The button takes no touches, so the tap must leave the hub state in place.
        tap(*panel->confirmBtn());
        EXPECT_EQ(Q::curState(), Q::STATE_GAME_EVENT);
    }
}

TEST_F(BonusLevel, EnterFiresTheEventBeforeTheBattleState) {
    auto panel = open(trial(0));
    ASSERT_TRUE(panel);
    // Filled inside the listener, so it holds the state at the moment of the event and not the one
    // after the tap.
    std::string stateWhenFired;
    auto& my = GameUtils::myInfo();
    auto heard =
        my.addEventListener(MyEvent::HAS_TRY_BONUS_LEVEL, [&](engine::Event&) { stateWhenFired = Q::curState().value_or(""); });
    // The battle waits for resources that never come (the battle walk plays it).
    GameSceneUtil::resourceLoader = [](const PreGameLoadingData&, std::function<void()>) {};
    tap(*panel->confirmBtn());
    // The listener captures a local by reference, so it is removed before that local goes out of
    // scope.
    my.removeEventListener(heard);
    EXPECT_EQ(stateWhenFired, Q::STATE_GAME_EVENT);
    EXPECT_EQ(Q::curState().value_or(""), Q::STATE_WOODMAN_GAME);
    // The pointer below points into this local, so it has to stay alive while the pointer is used.
    // A pointer any_cast gives null on another type instead of throwing.
    const std::any data = Q::curData();
    const auto* woodMan = std::any_cast<WoodManStateData>(&data);
    ASSERT_TRUE(woodMan);
    EXPECT_EQ(woodMan->groupID, 0);
    EXPECT_EQ(woodMan->levelID, 20002);
    // The loader, the game and the two data pointers are static and outlive the test, so they are
    // cleared here for the tests that follow.
    GameSceneUtil::resourceLoader = nullptr;
    GameSceneUtil::hideGame();
    GameSceneUtil::vo = nullptr;
    GameSceneUtil::myInfoDatas = nullptr;
}

TEST_F(BonusLevel, AClaimShowsTheRewardsAndEndsOnTheDoneLine) {
    auto panel = open(trial(2));
    ASSERT_TRUE(panel);
    const double gold = GameUtils::myInfo().gold();
    tap(*panel->getBonusBtn());
    settle();
    EXPECT_EQ(sent("/Trial/rcvTrialReward"), 1);
    // The amount comes from the claim reply, which gives 5000 gold, not from the info's reward
    // string, where the g parts add up to 5100.
    EXPECT_EQ(GameUtils::myInfo().gold(), gold + 5000);
    EXPECT_TRUE(shownPopup<MulityBonusPanel>());
    // After the claim the buttons look just as they do for status 3.
    const auto l = look(*panel);
    EXPECT_FALSE(l.claimShown);
    EXPECT_FALSE(l.enterEnabled);
    EXPECT_EQ(l.enterText, "已达成");
}

TEST_F(BonusLevel, TheJadeRetryChecksTheJadeThenPaysAndEnters) {
    auto panel = open(trial(0));
    ASSERT_TRUE(panel);
    answer("/Trial/retry", "{}");
    auto& my = GameUtils::myInfo();
    // One short of the retry cost of 30. The press brings up the confirm panel and sends no
    // request.
    my.setDiamond(29);
    panel->retryByDiamondBtn()->btn()->dispatchEventWith(engine::DisplayEvent::TRIGGERED);
    EXPECT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(sent("/Trial/retry"), 0);
    // Closed before the second press, which has to go through without it.
    ConfirmPanel::hide();

    GameSceneUtil::resourceLoader = [](const PreGameLoadingData&, std::function<void()>) {};
    int fired = 0;
    auto heard = my.addEventListener(MyEvent::HAS_TRY_BONUS_LEVEL, [&](engine::Event&) { ++fired; });
    // Now the jade suffices, and the paid retry leaves 100 - 30 = 70.
    my.setDiamond(100);
    panel->retryByDiamondBtn()->btn()->dispatchEventWith(engine::DisplayEvent::TRIGGERED);
    settle();
    my.removeEventListener(heard);
    EXPECT_EQ(sent("/Trial/retry"), 1);
    EXPECT_EQ(my.diamond(), 70);
    EXPECT_EQ(Q::curState().value_or(""), Q::STATE_WOODMAN_GAME);
    EXPECT_EQ(fired, 0) << "a retry is no first try";
    GameSceneUtil::resourceLoader = nullptr;
    GameSceneUtil::hideGame();
    GameSceneUtil::vo = nullptr;
    GameSceneUtil::myInfoDatas = nullptr;
}

TEST_F(BonusLevel, TheRetryCountdownLines) {
    // Leftover seconds are dropped: 3725 is 1 hour, 2 minutes and 5 seconds and shows 1 hour 2
    // minutes. Below an hour the hours are left out, below a minute a fixed phrase is used, and 0
    // gives an empty text.
    EXPECT_EQ(BonusLevelRetryBtn::timeText(3600), "1小时0分钟");
    EXPECT_EQ(BonusLevelRetryBtn::timeText(3725), "1小时2分钟");
    EXPECT_EQ(BonusLevelRetryBtn::timeText(125), "2分钟");
    EXPECT_EQ(BonusLevelRetryBtn::timeText(59), "小于1分钟");
    EXPECT_EQ(BonusLevelRetryBtn::timeText(0), "");

    BonusLevelRetryBtn retry;
    int passed = 0;
    // The callback runs for a press once the countdown has ended. While time is left, a press
    // shows an alert instead.
    retry.setOnPress([&] { ++passed; });
    retry.setTimeLeft(2);
    EXPECT_EQ(retry.timeLab()->text(), "小于1分钟");
    retry.btn()->dispatchEventWith(engine::DisplayEvent::TRIGGERED);
    EXPECT_TRUE(Alert::isShown());
    EXPECT_EQ(Alert::text(), "主公，重试挑战的倒计时还没有结束哦，再等一下咯！");
    EXPECT_EQ(passed, 0);
    // Slightly more than a second, so that rounding cannot hold back the one-second tick. Two such
    // steps bring the count from 2 to 0.
    engine::Stage::juggler().advanceTime(1.01);
    EXPECT_EQ(retry.timeLeft(), 1);
    engine::Stage::juggler().advanceTime(1.01);
    EXPECT_EQ(retry.timeLeft(), 0);
    EXPECT_EQ(retry.timeLab()->text(), "");
    retry.btn()->dispatchEventWith(engine::DisplayEvent::TRIGGERED);
    EXPECT_EQ(passed, 1);
    retry.dispose();
}

TEST_F(BonusLevel, OfflineTheFirstTrainingLevelReadyToEnter) {
    auto panel = openHub<BonusLevelPanel>(6);
    ASSERT_TRUE(panel);
    // The built-in state uses level 20001 with its goal of 20, where the online tests use 20002
    // with 40.
    EXPECT_EQ(panel->levelID(), 20001);
    EXPECT_EQ(panel->goalLab()->text(), "击破20个木头人！");
    const auto l = look(*panel);
    EXPECT_FALSE(l.claimShown);
    EXPECT_TRUE(l.enterEnabled);
    EXPECT_EQ(l.enterText, "进入");
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
