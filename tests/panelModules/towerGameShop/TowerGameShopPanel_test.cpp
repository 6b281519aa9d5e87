// The tower shop against the loopback game server: the list and its rows,
// the countdown to the server's own refresh, the paid refresh, buying with
// the tower gold, the timer ending with the screen, offline, and goods that
// are not what they should be.
#include <gtest/gtest.h>

#include "data/staticData/sds/ShopItemSDS.h"
#include "engine/display/Image.h"
#include "panelModules/towerGame/TowerFixture.h"
#include "panelModules/towerGame/TowerGameGoldView.h"
#include "panelModules/towerGameShop/TowerGameShopItemView.h"
#include "panelModules/towerGameShop/TowerGameShopPanel.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"

using namespace varnholt;

namespace {

using Q = QelPanelManager;
using json = nlohmann::json;

// One entry of the server's list. The item text holds the reward with its amount: "i#30004:2" is
// two of shop item 30004.
json good(int id, const std::string& item, int price, int sold = 0) {
    return {{"id", id}, {"isSold", sold}, {"item", item}, {"price", price}};
}

// The whole list reply. The defaults leave two paid refreshes at a cost of 50 and an hour until
// the server's own refresh.
json list(const json& goods, int left = 2, int cost = 50, int seconds = 3600) {
    return {{"leftRefreshNum", left},
            {"nextRefreshCost", cost},
            {"autoRefreshLeftTime", seconds},
            {"autoRefreshLeftTimeDesc", "21:00"},
            {"itemList", goods}};
}

// Ids, amounts and prices grow with the position, so an entry can be told by its id: the third is
// id 3, with amount 3 and price 30.
json goods(int n) {
    json out = json::array();
    for (int i = 1; i <= n; ++i) out.push_back(good(i, "i#30004:" + std::to_string(i), 10 * i));
    return out;
}

class TowerShop : public TowerFixture {
protected:
    // The answers are registered before the screen is entered, because entering it sends the list
    // request. The spinner must be up until settle() has let the reply through.
    std::shared_ptr<TowerGameShopPanel> open(const json& data) {
        goOnline();
        answerMenu();
        answer("/Tower/getTStoreList", data.dump());
        // The hub's shop button comes from a screen; the back button returns there.
        Q::setToMain();
        Q::setPanelState(Q::STATE_TOWER_GAME_SHOP);
        auto panel = std::dynamic_pointer_cast<TowerGameShopPanel>(Q::getPanel(Q::PANEL_TOWER_GAME_SHOP));
        EXPECT_TRUE(panel);
        EXPECT_TRUE(LoadingSpinner::isShown());
        EXPECT_TRUE(settle());
        return panel;
    }
    // The clock moves one second at a time, so that a countdown tick is handled before the next
    // one is due.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) hs.runtime().advance(1000);
    }
};

TEST_F(TowerShop, TheListShowsFiveARowWithTheTipAndTheirFaces) {
    auto panel = open(list(goods(7)));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(LoadingSpinner::isShown());
    // Seven goods at five a row make one full row and a rest of two.
    EXPECT_EQ(panel->rowSizes(), (std::vector<int>{5, 2}));
    EXPECT_EQ(panel->tipLab()->text(), "下次自动刷新时间21:00");
    EXPECT_EQ(panel->leftRefreshNum(), 2);
    EXPECT_EQ(panel->nextRefreshCost(), 50);
    // The countdown runs five seconds past the server's time: 3600 + 5.
    EXPECT_EQ(panel->secondsLeft(), 3605);
    ASSERT_EQ(panel->items().size(), 7U);
    const auto& first = panel->items()[0];
    EXPECT_TRUE(first->isBuilt());
    EXPECT_EQ(first->name(), StaticData::getShopItem(30004)->name().value_or("") + "x1");
    // Neighbours in a row stand one card width plus a gap of 25 apart.
    EXPECT_EQ(panel->items()[1]->x() - first->x(), TowerGameShopItemView::W + 25);
    EXPECT_EQ(requests("/Tower/getTStoreList").size(), 1U);
}

// With 0 seconds left the countdown starts at 5. Four seconds must ask nothing, and the fifth must
// send the second request.
TEST_F(TowerShop, TheListIsAskedForAgainFiveSecondsAfterTheServersRefresh) {
    auto panel = open(list(goods(2), 1, 50, 0));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->timerRunning());
    seconds(4);
    settle();
    EXPECT_EQ(requests("/Tower/getTStoreList").size(), 1U);
    // The new answer has to be in place before the fifth second, since that tick sends the
    // request.
    answer("/Tower/getTStoreList", list(goods(3), 1, 50, 1).dump());
    seconds(1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(requests("/Tower/getTStoreList").size(), 2U);
    EXPECT_EQ(panel->items().size(), 3U);
    // The new reply restarts the countdown from its own value: 1 + 5.
    EXPECT_EQ(panel->secondsLeft(), 6);

    // Leaving ends the countdown: nothing is asked afterwards.
    tap(*panel->backBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_TOWER_GAME_SHOP));
    // Eight seconds are more than the six that were left, so a timer still running would have
    // asked again by now.
    seconds(8);
    settle();
    EXPECT_EQ(requests("/Tower/getTStoreList").size(), 2U);
}

TEST_F(TowerShop, APaidRefreshAsksChecksTheGoldAndDeductsTheAskedPrice) {
    auto& my = GameUtils::myInfo();
    auto panel = open(list(goods(1), 0, 50));
    ASSERT_TRUE(panel);
    // With no refresh left the tap ends in a toast, before any question about the price.
    tap(*panel->refreshBtn());
    EXPECT_FALSE(ConfirmPanel::isShown());
    ASSERT_FALSE(TextAlert::recentTexts().empty());
    EXPECT_EQ(TextAlert::recentTexts().back(), "已达本日刷新上限");

    Q::setToMain();
    panel = open(list(goods(1), 2, 50));
    // One short of the price: the question is still asked, and the gold is checked only once the
    // player has confirmed.
    my.setTowerGameGold(49);
    tap(*panel->refreshBtn());
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "刷新需要花费50战功，确定继续吗？");
    ConfirmPanel::tapConfirm();
    EXPECT_EQ(TextAlert::recentTexts().back(), "战功不足!");
    settle();
    EXPECT_TRUE(requests("/Tower/refreshTStore").empty());

    my.setTowerGameGold(120);
    answer("/Tower/refreshTStore", list(goods(6), 1, 80, 100).dump());
    tap(*panel->refreshBtn());
    ConfirmPanel::tapConfirm();
    ASSERT_TRUE(settle());
    EXPECT_EQ(requests("/Tower/refreshTStore").size(), 1U);
    // 120 - 50 = 70. The reply already carries the next cost of 80, so the price must be the one
    // named in the question.
    EXPECT_EQ(my.towerGameGold(), 70) << "the price asked, not the next one the reply names";
    EXPECT_EQ(panel->goldView()->lab()->text(), "70");
    EXPECT_EQ(panel->nextRefreshCost(), 80);
    EXPECT_EQ(panel->leftRefreshNum(), 1);
    EXPECT_EQ(panel->items().size(), 6U);
    EXPECT_EQ(panel->secondsLeft(), 105);
}

TEST_F(TowerShop, BuyingWithExactlyThePriceLeavesNoGoldAndSellsTheCard) {
    auto& my = GameUtils::myInfo();
    auto panel = open(list(json::array({good(11, "i#30004:2", 40), good(12, "g:500", 10, 1)})));
    ASSERT_TRUE(panel);
    // Both cards are held by pointer, so the test can watch the same card change from open to
    // sold.
    const auto card = panel->items()[0];
    const auto sold = panel->items()[1];
    EXPECT_FALSE(sold->enable());
    EXPECT_TRUE(sold->face()->filter()) << "darkened";
    EXPECT_FALSE(sold->face()->touchable());
    ASSERT_TRUE(sold->soldBadge());
    EXPECT_TRUE(sold->soldBadge()->visible());
    EXPECT_FALSE(card->soldBadge()->visible());
    my.setTowerGameGold(10);
    vtest::savePanelShot(hs, "tower-shop");

    // One short of the price: unlike the refresh, buying checks the gold before it asks, so no
    // question appears.
    my.setTowerGameGold(39);
    tap(*card->button());
    EXPECT_FALSE(ConfirmPanel::isShown());
    EXPECT_EQ(TextAlert::recentTexts().back(), "战功不足!");

    my.setTowerGameGold(40);
    const int before = my.getShopItemCount(30004);
    answer("/Tower/buyTStoreItem", R"([{"type":6,"id":30004,"sid":0,"num":2}])");
    tap(*card->button());
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "主公您确定花费40战功购买" + card->name() + "吗？");
    ConfirmPanel::tapConfirm();
    ASSERT_TRUE(settle());
    const auto sent = requests("/Tower/buyTStoreItem");
    ASSERT_EQ(sent.size(), 1U);
    // The request names the good's own id in the list, 11, and not the shop item 30004 it
    // contains.
    EXPECT_EQ(sent[0].field("id"), "11");
    // The price equals the gold held, so 40 - 40 leaves nothing; a check that asked for more than
    // the price would have refused.
    EXPECT_EQ(my.towerGameGold(), 0);
    EXPECT_EQ(panel->goldView()->lab()->text(), "0");
    // The two items come from the reply's reward, which matches the amount in the good's text.
    EXPECT_EQ(my.getShopItemCount(30004), before + 2);
    EXPECT_FALSE(card->enable());
    EXPECT_TRUE(card->soldBadge()->visible());
    tap(*card->button());
    EXPECT_FALSE(ConfirmPanel::isShown()) << "a sold card takes no tap";
}

TEST_F(TowerShop, OfflineTheShopIsEmptyWithoutATimer) {
    Q::setPanelState(Q::STATE_TOWER_GAME_SHOP);
    auto panel = std::dynamic_pointer_cast<TowerGameShopPanel>(Q::getPanel(Q::PANEL_TOWER_GAME_SHOP));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->items().empty());
    EXPECT_FALSE(panel->timerRunning());
    EXPECT_FALSE(LoadingSpinner::isShown());
    tap(*panel->refreshBtn());
    // Without a list there are no refreshes left, so the tap gets the same toast as a used-up
    // daily limit.
    EXPECT_EQ(TextAlert::recentTexts().back(), "已达本日刷新上限");
    EXPECT_FALSE(ConfirmPanel::isShown());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(TowerShop, AGoodThatIsNoRewardShowsAnEmptyCell) {
    // Capturing starts before the screen opens, because the traces are written while the list is
    // being read.
    vtest::TraceCapture traces;
    // The first text cannot be read, the second holds two rewards and the third exactly one. Only
    // the third may get a name.
    auto panel = open(list(json::array({good(1, "nonsense", 5), good(2, "g:1$d:2", 5), good(3, "d:30", 5)}),
                           1, 10));
    ASSERT_TRUE(panel);
    // An unreadable good still takes its cell, so the ones after it keep their places.
    ASSERT_EQ(panel->items().size(), 3U);
    EXPECT_EQ(panel->items()[0]->name(), "");
    EXPECT_EQ(panel->items()[1]->name(), "");
    EXPECT_EQ(panel->items()[2]->name(), "勾玉×30");
    EXPECT_TRUE(traces.contains("[tower shop] good 1 is not one reward"));
    EXPECT_TRUE(traces.contains("[tower shop] good 2 is not one reward"));

    Q::setToMain();
    // Here the list is a text and the other fields are absent; the screen must open empty instead
    // of failing.
    panel = open(json{{"itemList", "none"}});
    EXPECT_TRUE(panel->items().empty());
    EXPECT_TRUE(traces.contains("[tower shop] the goods are not a list"));
}

}  // namespace

namespace {

// More goods than a shop holds (100,000 took the screen past 12 GB under the
// sanitizers): the first ones are shown, with one line saying so.
TEST_F(TowerShop, AListLongerThanAShopShowsItsFirstGoods) {
    vtest::TraceCapture traces;
    auto panel = open(list(goods(250)));
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->items().size(), TowerGameShopPanel::MAX_GOODS);
    // The ids run from 1, so id 100 at the end shows that the first hundred were kept in their
    // order.
    EXPECT_EQ(panel->items().back()->id(), 100);
    EXPECT_TRUE(traces.contains("[tower shop] the goods: 250 entries; the first 100 are shown"));
}

}  // namespace
