// The monthly check-in against the loopback server: locked, claimable and
// taken days, the count line, the claim and the all-taken event, the grid's
// rows, the month title, and offline.
#include <gtest/gtest.h>

#include "data/info/event/MyEvent.h"
#include "engine/core/SystemClock.h"
#include "panelModules/gameEvent/mulityLogin/MulityLoginItemView.h"
#include "panelModules/gameEvent/mulityLogin/MulityLoginPanel.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "ui/PanelShots.h"

using namespace varnholt;

namespace {

// Builds the info reply for days 1 to `days`: odd days carry "g:100" and even days "d:10". The day
// numbers are integers, while `taken` goes in exactly as given, so a caller can mix numbers and
// text in it.
nlohmann::json checkIn(int totalLogin, const nlohmann::json& taken, int days = 30) {
    auto list = nlohmann::json::array();
    for (int d = 1; d <= days; ++d) list.push_back({{"days", d}, {"reward", d % 2 ? "g:100" : "d:10"}});
    return {{"rewardInfo", list}, {"rcvReward", taken}, {"totalLogin", totalLogin}};
}

class CheckIn : public MenuFixture {
protected:
    // The clock fixed by the title test is shared static state, so it is released here even when a
    // test stops at a failed assertion. The panel is null in a test that never calls open().
    ~CheckIn() override {
        if (_panel) {
            _panel->removeFromParent(false);
            _panel->dispose();
        }
        engine::SystemClock::unfix();
    }
    // Both answers are registered before the panel exists, so a reply is waiting whenever it asks.
    // settle() then lets the info arrive, which is why callers can read the tiles straight away.
    std::shared_ptr<MulityLoginPanel> open(const nlohmann::json& reply) {
        goOnline();
        answer("/Activity/getTotLogRwdInfo", reply.dump());
        answer("/Activity/rcvTotLogReward", R"([{"type":1,"num":100}])");
        _panel = std::make_shared<MulityLoginPanel>(1);
        _panel->setPos(135, 140);
        hs.stage().addChild(_panel);
        settle();
        return _panel;
    }
    // Counts HAS_GET_ALL_LOGIN_REWARD for the whole test.
    int allTaken = 0;
    // Declared after allTaken, so the count is initialised before the listener that raises it. As
    // a member initialiser it already listens before the test body opens the panel.
    engine::ListenerHandle _counter =
        GameUtils::myInfo().addEventListener(MyEvent::HAS_GET_ALL_LOGIN_REWARD, [this](engine::Event&) { ++allTaken; });

private:
    std::shared_ptr<MulityLoginPanel> _panel;
};

TEST_F(CheckIn, DaysReachedCanBeTakenOnceAndTheLastOneAnnouncesIt) {
    // Three logins with days 1 and "2" taken leave day 3 as the single claimable day, and days 4
    // to 30 locked.
    auto panel = open(checkIn(3, nlohmann::json::array({1, "2"})));
    const auto& views = panel->views();
    ASSERT_EQ(views.size(), 30U);
    EXPECT_TRUE(views[0]->alreadyGetted());
    EXPECT_TRUE(views[1]->alreadyGetted()) << "a day written as text matches too";
    EXPECT_TRUE(views[2]->canUse());
    for (std::size_t i = 3; i < views.size(); ++i) EXPECT_FALSE(views[i]->canUse() || views[i]->alreadyGetted());
    // The line counts days taken, not logins: two here although totalLogin is 3, and three after
    // the claim below.
    EXPECT_EQ(panel->totalLoginLab()->text(), "本月累计签到2次");
    EXPECT_EQ(panel->canGetCount(), 1);
    EXPECT_EQ(GameUtils::myInfo().totalLogin, 3);
    EXPECT_EQ(views[5]->x(), 0) << "the sixth tile starts the second row";
    EXPECT_EQ(views[5]->y(), MulityLoginPanel::STEP);

    tap(*views[0]->loginItemBtn());
    settle();
    EXPECT_EQ(sent("/Activity/rcvTotLogReward"), 0) << "a taken day sends nothing";
    // Read before the claim because the reward is checked as a difference; type 1 in the claim's
    // reply is paid out as gold.
    const int gold = GameUtils::myInfo().gold();
    tap(*views[2]->loginItemBtn());
    settle();
    EXPECT_EQ(server.requests().back().field("day"), "3");
    EXPECT_TRUE(views[2]->alreadyGetted());
    EXPECT_EQ(GameUtils::myInfo().gold(), gold + 100);
    EXPECT_EQ(panel->totalLoginLab()->text(), "本月累计签到3次");
    // The event fires with 27 days still locked: what counts is that no reached day is left to
    // claim.
    EXPECT_EQ(allTaken, 1);
    PopupManager::removeAll();
    vtest::savePanelShot(hs, "multi-login");
}

TEST_F(CheckIn, FiveReachedDaysAnnounceOnlyAfterTheFifth) {
    auto panel = open(checkIn(5, nlohmann::json::array()));
    for (int i = 0; i < 5; ++i) {
        // Checked before each tap, so the last look comes after four claims with the fifth day
        // still open.
        EXPECT_EQ(allTaken, 0);
        tap(*panel->views()[static_cast<std::size_t>(i)]->loginItemBtn());
        settle();
        // Whatever popup the claim opened is removed, so it can't cover the tile of the next tap.
        PopupManager::removeAll();
    }
    EXPECT_EQ(allTaken, 1);
    EXPECT_EQ(sent("/Activity/rcvTotLogReward"), 5);
}

TEST_F(CheckIn, NoLoginNoClaimAndNoAnnouncement) {
    // With zero logins nothing is claimable from the start, yet that must not pass for "all
    // taken": the event belongs to a claim.
    auto panel = open(checkIn(0, nlohmann::json::array(), 7));
    for (const auto& view : panel->views()) {
        EXPECT_FALSE(view->canUse());
        tap(*view->loginItemBtn());
    }
    settle();
    EXPECT_EQ(sent("/Activity/rcvTotLogReward"), 0);
    EXPECT_EQ(allTaken, 0);
}

TEST_F(CheckIn, TheTitleFollowsTheDevicesMonthAndOfflineShowsNoTile) {
    // The two dates lie on either side of the year's end, so a month counted from zero or carried
    // past December would show in the title.
    engine::SystemClock::fix(engine::SystemClock::epochMsOf({2026, 12, 29, 12, 0, 0, 2}), 0);
    EXPECT_EQ(MulityLoginPanel::monthTitle(), "12月签到奖励");
    engine::SystemClock::fix(engine::SystemClock::epochMsOf({2027, 1, 2, 12, 0, 0, 6}), 0);
    EXPECT_EQ(MulityLoginPanel::monthTitle(), "1月签到奖励");

    // Built without goOnline() and kept out of the fixture's member, so this test has to dispose
    // the panel itself.
    auto panel = std::make_shared<MulityLoginPanel>(1);
    EXPECT_TRUE(panel->views().empty());
    EXPECT_FALSE(panel->totalLoginLab());
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_TRUE(server.requests().empty());
    panel->dispose();
}

}  // namespace
