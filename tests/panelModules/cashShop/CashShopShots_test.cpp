// Frames of the cash shop, the time-limited offer and the activity hub for
// looking at. Saved in the build's screenshot folder.
#include <gtest/gtest.h>

#include "panelModules/cashShop/CashShopFixture.h"
#include "panelModules/cashShop/TimeLimitBuyPanel.h"
#include "panelModules/gameEvent/GameEventIndexBtn.h"
#include "panelModules/gameEvent/GameEventPanel.h"

using namespace varnholt;

namespace {

// Brings one screen per test to the look worth keeping and saves it under a name of its own. The
// assertions only guard that the screen opened and its requests were answered; what the picture
// shows is left to the eye. In the online tests the reply is registered before the screen opens,
// because opening it sends the request, and settling comes before the saving so that the frame
// holds the answered state. Fixed gold and diamonds keep the figures equal between runs.
class CashShopShots : public CashShopFixture {
protected:
    CashShopShots() {
        auto& me = GameUtils::myInfo();
        me.setGold(12000);
        me.setDiamond(6000);
    }
    // The assertion in here leaves only this helper: a test that calls it goes on to save its
    // picture even when settling failed, though it is then marked as failed.
    void openHubOn(int id) {
        auto titles = std::make_shared<const nlohmann::json>(
            nlohmann::json::array({{{"id", 9}, {"isNew", 1}}, {{"id", 8}}, {{"id", 11}}, {{"id", 1}}}));
        Q::setPanelState(Q::STATE_GAME_EVENT, GameEventStateData{titles, id});
        ASSERT_TRUE(settle());
        hs.runtime().advance(300);
    }
};

TEST_F(CashShopShots, CashShop) {
    goOnlinePhone();
    answer("/Activity/getPayDoubleInfo", "[2]");
    auto shop = enterCashShop();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(settle());
    hs.runtime().advance(300);
    vtest::savePanelShot(hs, "cash-shop");
}

TEST_F(CashShopShots, CashShopClosed) {
    ConfigInfo::vardeck_test = true;
    auto shop = enterCashShop();
    ASSERT_TRUE(shop);
    vtest::savePanelShot(hs, "cash-shop-closed");
}

TEST_F(CashShopShots, TimeLimit) {
    // 3725 s is 1 h, 2 min and 5 s, so all three parts of the countdown show.
    GameUtils::myInfo().timeLimitBuySec = 3725;
    Q::setPanelState(Q::STATE_MAIN_MENU);
    std::make_shared<TimeLimitBuyPanel>()->show();
    vtest::savePanelShot(hs, "time-limit");
}

TEST_F(CashShopShots, Hub) {
    ConfigInfo::ISNET = true;
    MainMenuTips::initServerData(nlohmann::json::parse(R"({"activity":{"1":1,"3":1}})"));
    nlohmann::json titles = nlohmann::json::array();
    // Only 7 and 9 carry the new mark; the hub opens on activity 1, which has none.
    for (int id : {7, 1, 3, 2, 5, 6, 8, 9, 10, 11}) titles.push_back({{"id", id}, {"isNew", id == 7 || id == 9}});
    Q::setPanelState(Q::STATE_GAME_EVENT, GameEventStateData{std::make_shared<const nlohmann::json>(titles), 1});
    vtest::savePanelShot(hs, "hub");
}

// An activity of the hub, online, its state answered.
TEST_F(CashShopShots, FirstPay) {
    goOnlinePhone();
    answer("/Activity/getFirstPayInfo", R"({"isFirstPay":1,"isGetReward":0})");
    openHubOn(9);
    vtest::savePanelShot(hs, "first-pay");
}

TEST_F(CashShopShots, MonthCard) {
    goOnlinePhone();
    answer("/Activity/getMonthCardInfo", R"({"isGet":0,"leftDays":8,"freeQbNum":20})");
    openHubOn(8);
    vtest::savePanelShot(hs, "month-card");
}

TEST_F(CashShopShots, Coupons) {
    goOnlinePhone();
    answer("/Activity/getCouponsInfo",
           R"({"costJade":300,"needCostJade":1000,"couponsRate":15,"returnJade":150,"isGet":0})");
    openHubOn(11);
    vtest::savePanelShot(hs, "coupons");
}

}  // namespace
