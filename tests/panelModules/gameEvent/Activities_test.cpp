// The hub's purchase activities: first purchase, month card and the coupons
// rebate, online against the loopback server and offline.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/info/event/MyEvent.h"
#include "panelModules/cashShop/CashShopFixture.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Stage.h"
#include "panelModules/gameEvent/GameEventPanel.h"
#include "panelModules/gameEvent/coupons/CouponsPanel.h"
#include "panelModules/gameEvent/firstPay/FirstPayPanel.h"
#include "panelModules/gameEvent/monthCard/MonthCardPanel.h"
#include "toolkit/slComponent/LabBtn.h"

using namespace varnholt;
using nlohmann::json;

namespace {

// Picks how a panel is reached from ConfigInfo::ISNET, so a test that wants the hub and the
// loopback server calls goOnlinePhone before open. Panels opened offline have no hub around them,
// and the fixture detaches and disposes them itself.
class Activities : public CashShopFixture {
protected:
    // Online through the hub opened on the activity; offline (where the hub
    // lists only its built-in activities) the panel alone on the stage.
    template <class T>
    std::shared_ptr<T> open(int id) {
        if (!ConfigInfo::ISNET) {
            auto panel = std::make_shared<T>(id);
            panel->setPos(135, 140);
            hs.stage().addChild(panel);
            // Kept so that the destructor can still reach the panel after the test has dropped or
            // replaced its own pointer.
            _offline.push_back(panel);
            return panel;
        }
        // The title list carries id 3 next to the wanted activity, and the state data names the
        // wanted id as the one to open.
        auto titles = std::make_shared<const json>(json::array({{{"id", 3}}, {{"id", id}}}));
        Q::setPanelState(Q::STATE_GAME_EVENT, GameEventStateData{titles, id});
        auto hub = std::dynamic_pointer_cast<GameEventPanel>(Q::getPanel(Q::PANEL_GAME_EVENT));
        EXPECT_TRUE(hub);
        // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is
        // recorded above and null goes back. The caller's ASSERT_TRUE on the panel then ends the
        // test.
        if (!hub) return nullptr;
        EXPECT_TRUE(settle());
        // A sub-panel of another type comes out of the cast as null, so opening the wrong activity
        // also fails at the caller.
        return std::dynamic_pointer_cast<T>(hub->subPanel());
    }
    // A button counts as enabled when it takes touches and carries no filter. A null button counts
    // as disabled, so the checks for an enabled button also prove that it exists.
    static bool enabled(const std::shared_ptr<LabBtn>& btn) { return btn && btn->touchable() && !btn->filter(); }
    ~Activities() override {
        // This runs before the base fixture's destructor. Each panel is taken off its parent first
        // and disposed in a separate step.
        for (const auto& panel : _offline) {
            panel->removeFromParent(false);
            panel->dispose();
        }
    }

private:
    std::vector<std::shared_ptr<GameEventSubPanel>> _offline;
};

TEST_F(Activities, FirstPurchaseTurnsToAnEnabledClaimWhenAPurchaseCompletes) {
    goOnlinePhone();
    answer("/Activity/getPayDoubleInfo", "[]");
    // With no purchase made the panel offers the go button and hides the claim.
    answer("/Activity/getFirstPayInfo", R"({"isFirstPay":0,"isGetReward":0})");
    auto panel = open<FirstPayPanel>(9);
    ASSERT_TRUE(panel);
    EXPECT_GT(panel->rewardCells(), 0);
    EXPECT_TRUE(panel->goBtn()->visible());
    EXPECT_FALSE(panel->getBtn()->visible());

    // Set before the purchase, because completing it makes the panel ask for the info again and
    // the new reply must be waiting by then.
    answer("/Activity/getFirstPayInfo", R"({"isFirstPay":1,"isGetReward":0})");
    P::pay(2002);
    ASSERT_TRUE(completePurchase());
    // One query came from opening the panel and one from the completed purchase.
    EXPECT_EQ(sent("/Activity/getFirstPayInfo"), 2);
    EXPECT_FALSE(panel->goBtn()->visible());
    EXPECT_TRUE(panel->getBtn()->visible());
    EXPECT_TRUE(enabled(panel->getBtn()));

    answer("/Activity/rcvFirstPayReward", "[]");
    tap(*panel->getBtn());
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent("/Activity/rcvFirstPayReward"), 1);
    // No info reply with isGetReward 1 has been set yet, so the button goes off on the claim's own
    // success.
    EXPECT_FALSE(enabled(panel->getBtn()));

    // Claimed: the next visit shows the claim disabled.
    answer("/Activity/getFirstPayInfo", R"({"isFirstPay":1,"isGetReward":1})");
    // Leaving for the main state and opening again gives a new panel, which reads the reply set
    // just above.
    Q::setToMain();
    panel = open<FirstPayPanel>(9);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->getBtn()->visible());
    EXPECT_FALSE(enabled(panel->getBtn()));
}

// goOnlinePhone is not called here, so the panel stands alone on the stage and no info reply
// decides which button shows.
TEST_F(Activities, FirstPurchaseGoLeadsToTheCashShop) {
    auto panel = open<FirstPayPanel>(9);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->goBtn()->visible()) << "offline both buttons stay as built";
    EXPECT_TRUE(panel->getBtn()->visible());
    tap(*panel->getBtn());
    EXPECT_EQ(TextAlert::recentTexts().back(), "离线模式无法连接服务器");
    EXPECT_TRUE(server.requests().empty());
    // The claim lies over the go button: the go button is reached through its event.
    panel->goBtn()->dispatchEventWith(engine::DisplayEvent::TRIGGERED);
    EXPECT_EQ(Q::curState(), Q::STATE_CASH_SHOP);
}

TEST_F(Activities, MonthCardBuyWhileTenDaysAreLeft) {
    goOnlinePhone();
    // Each row gives the days left, whether buying is on and whether the claim is on. Buying is
    // still on at 10 days and off at 11. The claim needs days left: at 0 it is off even though
    // isGet is 0.
    for (const auto& [days, buy, claim] : std::vector<std::tuple<int, bool, bool>>{
             {10, true, true}, {11, false, true}, {0, true, false}}) {
        answer("/Activity/getMonthCardInfo",
               json{{"isGet", 0}, {"leftDays", days}, {"freeQbNum", 7}}.dump());
        auto panel = open<MonthCardPanel>(8);
        ASSERT_TRUE(panel);
        EXPECT_EQ(enabled(panel->buyBtn()), buy) << days;
        EXPECT_EQ(enabled(panel->getBtn()), claim) << days;
        EXPECT_EQ(panel->daysLab()->text(), "剩余" + std::to_string(days) + "天");
        // The sweeps from the info reply end up in the player's own data, not just on the panel.
        EXPECT_EQ(GameUtils::myInfo().freeQbNum, 7);
        // The next row needs a newly opened panel, as its reply is set only at the top of the
        // loop.
        Q::setToMain();
    }
}

TEST_F(Activities, MonthCardClaimRequeriesAndLeavesTheJade) {
    goOnlinePhone();
    answer("/Activity/getMonthCardInfo", R"({"isGet":0,"leftDays":20,"freeQbNum":7})");
    auto panel = open<MonthCardPanel>(8);
    ASSERT_TRUE(panel);
    // A known balance to compare with after the claim, whose alert speaks of 500 jade.
    GameUtils::myInfo().setDiamond(900);
    answer("/Activity/rcvMonthCardJade", "{}");
    // The reply for the query after the claim. Its freeQbNum of 2 differs from the first 7 so that
    // the check below can tell which of the two was kept.
    answer("/Activity/getMonthCardInfo", R"({"isGet":1,"leftDays":19,"freeQbNum":2})");
    tap(*panel->getBtn());
    ASSERT_TRUE(settle());
    EXPECT_EQ(TextAlert::recentTexts().back(), "领取成功，勾玉+500");
    EXPECT_EQ(sent("/Activity/getMonthCardInfo"), 2);
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_FALSE(enabled(panel->getBtn()));
    EXPECT_EQ(panel->daysLab()->text(), "剩余19天");
    // The claim announces 500 jade but does not add it to the local balance, which stays at 900.
    EXPECT_EQ(GameUtils::myInfo().diamond(), 900);
    EXPECT_EQ(GameUtils::myInfo().freeQbNum, 7) << "only the first info sets the sweeps";

    answer("/Activity/getMonthCardInfo", R"({"isGet":0,"leftDays":49,"freeQbNum":2})");
    // The event alone triggers the third query, without a tap. With 49 days left buying is off,
    // being above the limit of 10, and isGet 0 turns the claim on again.
    GameUtils::myInfo().dispatchEventWith(MyEvent::MONTH_CARD_GET);
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent("/Activity/getMonthCardInfo"), 3);
    EXPECT_EQ(panel->daysLab()->text(), "剩余49天");
    EXPECT_FALSE(enabled(panel->buyBtn()));
    EXPECT_TRUE(enabled(panel->getBtn()));
}

TEST_F(Activities, CouponsBarTipAndClaim) {
    goOnlinePhone();
    struct Case {
        int cost, need, isGet;
        double width;
        std::string tip;
        bool claim;
    };
    // The full bar is 320 wide. 300 of 1000 gives 320 * 0.3 = 96 and a tip naming the missing 1000
    // - 300 = 700, while 1200 of 1000 is capped at 320. The claim needs the cost reached and isGet
    // 0, so the last row has it off.
    const std::vector<Case> cases = {
        {300, 1000, 0, 96, "只差700勾玉，就可以领取150勾玉的返还奖励啦!", false},
        {1200, 1000, 0, 320, "主公，火速领取返还奖励啦！", true},
        {1200, 1000, 1, 320, "", false},
    };
    for (const auto& c : cases) {
        answer("/Activity/getCouponsInfo", json{{"costJade", c.cost}, {"needCostJade", c.need}, {"couponsRate", 15},
                                                {"returnJade", 150}, {"isGet", c.isGet}}
                                               .dump());
        auto panel = open<CouponsPanel>(11);
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->barGroup()->visible());
        EXPECT_DOUBLE_EQ(panel->barWidth(), c.width);
        EXPECT_EQ(panel->barLab()->text(), std::to_string(c.cost) + "/" + std::to_string(c.need));
        // Once claimed the tip is hidden, so its visibility is checked in place of its text.
        if (c.isGet) {
            EXPECT_FALSE(panel->tipLab()->visible());
            EXPECT_EQ(panel->getBtn()->lab()->text(), "已领取");
        } else {
            EXPECT_EQ(panel->tipLab()->text(), c.tip);
        }
        EXPECT_EQ(enabled(panel->getBtn()), c.claim);
        if (c.claim) {
            // Unlike the month card, this claim adds its jade locally: 1000 plus the returnJade of
            // 150 makes 1150.
            GameUtils::myInfo().setDiamond(1000);
            answer("/Activity/rcvCoupons", "{}");
            tap(*panel->getBtn());
            ASSERT_TRUE(settle());
            EXPECT_EQ(GameUtils::myInfo().diamond(), 1150);
            EXPECT_EQ(TextAlert::recentTexts().back(), "获得勾玉150");
            EXPECT_EQ(panel->getBtn()->lab()->text(), "已领取");
            EXPECT_FALSE(enabled(panel->getBtn()));
        }
        Q::setToMain();
    }
}

TEST_F(Activities, OfflineContent) {
    auto month = open<MonthCardPanel>(8);
    ASSERT_TRUE(month);
    // Offline the month card panel builds no children at all, so there is no button to try.
    EXPECT_EQ(month->numChildren(), 0);
    Q::setToMain();
    auto coupons = open<CouponsPanel>(11);
    ASSERT_TRUE(coupons);
    EXPECT_TRUE(coupons->getBtn()->visible());
    // The offline figures are a cost of 300 and a need of 0, and a need of 0 shows as a full bar.
    EXPECT_DOUBLE_EQ(coupons->barWidth(), 320);
    EXPECT_EQ(coupons->barLab()->text(), "300/0");
    // Read before the tap to show that a claim refused offline leaves the jade as it was.
    const int diamond = GameUtils::myInfo().diamond();
    tap(*coupons->getBtn());
    EXPECT_EQ(TextAlert::recentTexts().back(), "离线模式无法连接服务器");
    EXPECT_EQ(GameUtils::myInfo().diamond(), diamond);
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
