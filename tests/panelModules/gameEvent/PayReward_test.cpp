// The payment rewards against the loopback server: reached, unreached and
// taken tiers, the progress lines, the claim and the all-taken event, a tier
// met exactly, repeated reward codes, the board's texts, and offline.
#include <gtest/gtest.h>

#include "data/info/event/MyEvent.h"
#include "engine/display/Image.h"
#include "panelModules/gameEvent/payReward/PayRewardItemView.h"
#include "panelModules/gameEvent/payReward/PayRewardPanel.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "ui/PanelShots.h"

using namespace varnholt;

namespace {

// Four tiers with ids 1 to 4 at 30, 100, 200 and 300, all with the same three prizes joined by
// "$". Only `paid` and `taken` vary, so they alone decide each row's state: 150 paid reaches the
// first two tiers and leaves the third 50 short.
nlohmann::json state(int paid, const nlohmann::json& taken) {
    auto tiers = nlohmann::json::array();
    const int counts[] = {30, 100, 200, 300};
    for (int i = 0; i < 4; ++i)
        tiers.push_back({{"id", i + 1}, {"count", counts[i]}, {"dropDesc", "d:100$g:5000$d:300"}});
    return {{"payMoney", paid},
            {"rcvReward", taken},
            {"payReward", tiers},
            {"activityInfo",
             {{"desc", "活动期间累计充值达到要求即可领取奖励"},
              {"startTime", "2015-04-24 00:00:00"},
              {"endTime", "2015-05-01 23:59:59"}}}};
}

class PayReward : public MenuFixture {
protected:
    // Both listeners capture this fixture, while the player's info is shared by the tests. Left
    // registered, they would be called on a destroyed fixture when a later test claims a reward.
    ~PayReward() override {
        if (_panel) {
            _panel->removeFromParent(false);
            _panel->dispose();
        }
        GameUtils::myInfo().removeEventListener(_one);
        GameUtils::myInfo().removeEventListener(_all);
    }
    // Adds the connection and the canned replies to place(); the offline test calls place()
    // directly and so has neither.
    std::shared_ptr<PayRewardPanel> open(const nlohmann::json& reply) {
        goOnline();
        answer("/Activity/getPayRewardInfo", reply.dump());
        answer("/Activity/rcvPayReward", R"([{"type":2,"num":100}])");
        return place();
    }
    std::shared_ptr<PayRewardPanel> place() {
        _panel = std::make_shared<PayRewardPanel>(2);
        _panel->setPos(75, 140);
        hs.stage().addChild(_panel);
        settle();
        return _panel;
    }
    // One list for both events, so a test can check their order as well as their number. It stands
    // before the two handles because their listeners append to it.
    std::vector<std::string> events;

private:
    std::shared_ptr<PayRewardPanel> _panel;
    engine::ListenerHandle _one = GameUtils::myInfo().addEventListener(
        MyEvent::HAS_GET_PAY_REWARD, [this](engine::Event&) { events.emplace_back("one"); });
    engine::ListenerHandle _all = GameUtils::myInfo().addEventListener(
        MyEvent::HAS_GET_ALL_PAY_REWARD, [this](engine::Event&) { events.emplace_back("all"); });
};

TEST_F(PayReward, TiersByTheMoneyPaidAndTheLastClaimAnnouncesIt) {
    // The taken id is text while the tiers' ids are numbers, so the first row is taken only if the
    // two forms are matched.
    auto panel = open(state(150, nlohmann::json::array({"1"})));
    const auto& rows = panel->rows();
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_TRUE(rows[0]->taken());
    EXPECT_TRUE(rows[0]->alreadyGetImage()->visible());
    EXPECT_TRUE(rows[1]->reached());
    EXPECT_TRUE(rows[1]->getImage()->visible());
    // The amount still to pay is the tier's count less the money paid: 200 - 150 = 50 here and 300
    // - 150 = 150 in the next row.
    EXPECT_EQ(rows[2]->nextLab()->text(), "(已充值150元,还需充值50元)");
    EXPECT_EQ(rows[3]->nextLab()->text(), "(已充值150元,还需充值150元)");
    for (const auto& row : {rows[2], rows[3]}) {
        EXPECT_NE(row->filter(), nullptr) << "unreached tiers are darkened";
        EXPECT_TRUE(row->unreachedLab()->visible());
        EXPECT_FALSE(row->bgBtn()->touchable());
    }
    EXPECT_EQ(rows[1]->filter(), nullptr);
    EXPECT_EQ(panel->canGetCount(), 1);
    EXPECT_EQ(panel->dateLab()->text(), "活动时间: 2015年04月24日00:00:00 - 2015年05月01日23:59:59");
    EXPECT_EQ(panel->descLab()->text(), "活动期间累计充值达到要求即可领取奖励");

    tap(*rows[0]->bgBtn());
    settle();
    EXPECT_EQ(sent("/Activity/rcvPayReward"), 0) << "a taken tier does not react";
    // Type 2 in the claim's reply is paid out as jade, so the balance before the tap is the base
    // for the check.
    const int jade = GameUtils::myInfo().diamond();
    tap(*rows[1]->bgBtn());
    settle();
    EXPECT_EQ(server.requests().back().field("id"), "2");
    EXPECT_EQ(GameUtils::myInfo().diamond(), jade + 100);
    EXPECT_TRUE(rows[1]->taken());
    // The tier's own event comes first and the closing one second. The tiers at 200 and 300 do not
    // hold the closing one back, since they are not reached.
    EXPECT_EQ(events, (std::vector<std::string>{"one", "all"}));
    PopupManager::removeAll();
    vtest::savePanelShot(hs, "pay-reward");
}

TEST_F(PayReward, AnAmountMetExactlyReachesAndEverythingTakenLeavesNothingToDo) {
    // 100 paid meets the 100 tier with nothing over, and both reached tiers are already taken, one
    // listed as a number and one as text.
    auto panel = open(state(100, nlohmann::json::array({1, "2"})));
    EXPECT_TRUE(panel->rows()[1]->reached()) << "an equal amount reaches the tier";
    EXPECT_EQ(panel->canGetCount(), 0);
    // Two rows are closed because they are taken and two because they are unreached, so no row
    // reacts to a touch.
    for (const auto& row : panel->rows()) EXPECT_FALSE(row->bgBtn()->touchable());
    // Opening a board with nothing left to claim announces nothing; the events come from claims.
    EXPECT_TRUE(events.empty());
}

TEST_F(PayReward, OfflineTheBoardWithoutTiers) {
    // No connection and no canned reply: the board must stand without rows, without a waiting
    // spinner and without a request.
    auto panel = place();
    EXPECT_TRUE(panel->rows().empty());
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
