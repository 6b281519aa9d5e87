// The purchase confirmation: the maximum count and its clamps, the held step
// buttons, the checks before buying, and the purchase with its success popup.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "panelModules/shop/BuyConfirmPanel.h"
#include "panelModules/shop/BuySucPanel.h"
#include "panelModules/shop/ItemShopItemView.h"
#include "panelModules/shop/ShopBuyConfirmAddBtn.h"
#include "panelModules/shop/ShopFixture.h"
#include "ui/ConfirmPanel.h"

using namespace varnholt;
using nlohmann::json;

namespace {

// A shopItem row with those prices.
std::shared_ptr<ShopItemSDS> row(int gold, int diamond) {
    pugi::xml_document doc;
    const std::string xml = "<row><id>30002</id><name>经验丹</name><gold>" + std::to_string(gold) +
                            "</gold><diamond>" + std::to_string(diamond) + "</diamond></row>";
    doc.load_string(xml.c_str());
    // The document ends with this function, so ShopItemSDS has to read what it needs from the node
    // while it is being constructed.
    return std::make_shared<ShopItemSDS>(doc.child("row"));
}

class BuyConfirmTest : public ShopFixture {
protected:
    // Opens the confirmation without the shop panel behind it. The limit is the number still to be
    // bought: -1 for no limit, 0 for an offer that is used up.
    std::shared_ptr<BuyConfirmPanel> open(std::shared_ptr<const ShopItemSDS> sds, int limit) {
        auto panel = std::make_shared<BuyConfirmPanel>(std::move(sds), limit);
        panel->show();
        return panel;
    }
};

}  // namespace

// Money is divided by the price and rounded down, then cut by the limit: 250 gold at 100 gives 2.
// Too little money still gives 1, so that the panel can open and explain the shortage, but a limit
// of 0 gives 0. Only -1 means unlimited; -3 counts as used up.
TEST(BuyConfirmMax, TheMaximumIsWhatThePlayerCanAffordCappedByTheLimit) {
    struct Case {
        int gold, diamond, limit;
        double myGold, myJade;
        int max;
    } cases[] = {
        {100, 0, 3, 1000, 0, 3},    // limited, money for 10
        {100, 0, -1, 700, 0, 7},    // no limit: what is affordable
        {0, 50, -1, 0, 120, 2},     // a jade row
        {100, 50, -1, 250, 0, 2},   // both prices: the gold one counts
        {100, 0, -1, 0, 0, 1},      // nothing affordable: still 1
        {100, 0, 0, 1000, 0, 0},    // used up: nothing
        {100, 0, -3, 1000, 0, 0},
        {0, 0, -1, 0, 0, 1},        // no price at all: jade 0, at most the limit (1 without)
        {0, 0, 4, 0, 0, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuyConfirmPanel::maxCountOf(*row(c.gold, c.diamond), c.limit, c.myGold, c.myJade), c.max)
            << c.gold << "/" << c.diamond << " limit " << c.limit;
}

// 1000 gold at 100 each would pay for 10, but the limit cuts that to 3. Plus ten from 1 therefore
// stops at 3 and not 11, and the price follows the clamped count: 3 * 100 = 300.
TEST_F(BuyConfirmTest, StepsAreClampedToOneAndTheMaximum) {
    GameUtils::myInfo().setGold(1000);
    auto panel = open(row(100, 0), 3);
    EXPECT_EQ(panel->curCount(), 1);
    EXPECT_EQ(panel->priceText(), "100");
    tap(*panel->plus10Btn());
    EXPECT_EQ(panel->curCount(), 3);
    EXPECT_EQ(panel->countText(), "3");
    EXPECT_EQ(panel->priceText(), "300");
    panel->hide();

    GameUtils::myInfo().setGold(1000);
    auto free = open(row(100, 0), -1);
    // Without a limit the maximum is 10, so 5 is accepted as it is. Minus ten would give -5 and
    // stops at 1.
    free->setCurCount(5);
    tap(*free->minus10Btn());
    EXPECT_EQ(free->curCount(), 1);
    tap(*free->minus1Btn());
    EXPECT_EQ(free->curCount(), 1);
    tap(*free->plus1Btn());
    EXPECT_EQ(free->curCount(), 2);
    free->hide();
}

// The lower bound of 1 does not hold here: with a maximum of 0 the count is 0 as well, and a step
// up cannot raise it.
TEST_F(BuyConfirmTest, AnOfferWithNothingLeftShowsZeroAndCannotBeConfirmed) {
    GameUtils::myInfo().setGold(1000);
    auto panel = open(row(100, 0), 0);
    EXPECT_EQ(panel->curCount(), 0);
    EXPECT_EQ(panel->countText(), "0");
    EXPECT_FALSE(panel->okBtn()->touchable());
    tap(*panel->plus1Btn());
    EXPECT_EQ(panel->curCount(), 0);
    panel->hide();
}

// The price of 1 against 100000 gold keeps the maximum far away, so the clamp cannot hide a
// missing or an extra step.
TEST_F(BuyConfirmTest, AHeldStepRepeatsAfterHalfASecondAndOnceMoreOnRelease) {
    GameUtils::myInfo().setGold(100000);
    auto panel = open(row(1, 0), -1);
    const auto [x, y] = vtest::centreOf(*panel->plus1Btn());
    touch.down(x, y);
    advance(450);
    // Pressing alone does not count: at 450 ms, before the repeat begins, the count is still 1.
    EXPECT_EQ(panel->curCount(), 1);
    // Twenty frames are about 333 ms, which takes the hold to roughly 783 ms. They run one by one
    // so that the repeat can act in each frame, and the count must have passed 3 by then.
    for (int i = 0; i < 20; ++i) advance(1000.0 / 60);
    const int held = panel->curCount();
    EXPECT_GT(held, 3);
    touch.up(x, y);
    // The release adds its own step on top of the repeated ones, the same step that a short tap
    // makes.
    EXPECT_EQ(panel->curCount(), held + 1);
    panel->hide();
}

// With nothing affordable the count is still 1, so the OK button can be tapped and the check for
// money happens there. Short gold leaves the confirmation open under a toast; short jade closes it
// and asks a question instead.
TEST_F(BuyConfirmTest, ShortMoneyGivesTheToastOrTheJadeQuestionAndSendsNothing) {
    onlineFromMenu();
    // Drops the requests made while the menu opened, so that the count at the end covers only the
    // two attempts.
    server.clearRequests();
    auto gold = open(row(100, 0), -1);
    tap(*gold->okBtn());
    EXPECT_EQ(TextAlert::recentTexts().back(), "没有足够的铜钱");
    EXPECT_TRUE(PopupManager::contain(gold));
    gold->hide();

    auto jade = open(row(0, 50), -1);
    tap(*jade->okBtn());
    EXPECT_FALSE(PopupManager::contain(jade));
    EXPECT_TRUE(ConfirmPanel::isShown());
    settle();
    EXPECT_EQ(server.requestCount(), 0u);
}

// The limit of 2 is used up by buying 2, so that offer leaves the list, while the one with
// buyLimit 0 stays. The gold falls from 1200 to 200, which makes 500 for each piece.
TEST_F(BuyConfirmTest, ThePurchaseTakesThePriceFillsTheBagAndRemovesTheSoldOutOffer) {
    onlineFromMenu();
    ItemShopData::arr = ItemShopData::fromJson(json::parse(
        R"([{"itemId":30002,"buyLimit":2,"buyNum":0},{"itemId":20002,"buyLimit":0,"buyNum":0}])"));
    int changes = 0;
    ItemShopData::dispather.addEventListener(ItemShopDataEvent::COUNT_CHANGE, [&](engine::Event&) { ++changes; });
    // The reply names the goods and their number; the bag is expected to hold exactly these 2
    // afterwards.
    answer("/Store/buyItem", R"([{"type":6,"id":30002,"sid":0,"num":2}])");
    auto& me = GameUtils::myInfo();
    me.setGold(1200);
    auto panel = open(StaticData::getShopItem(30002), 2);
    panel->setCurCount(2);
    tap(*panel->okBtn());
    settle();
    const auto* sent = lastRequest("/Store/buyItem");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->field("itemId"), "30002");
    EXPECT_EQ(sent->field("num"), "2");
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_EQ(me.getShopItemCount(30002), 2);
    EXPECT_DOUBLE_EQ(me.gold(), 200);
    EXPECT_FALSE(PopupManager::contain(panel));
    auto success = shownPopup<BuySucPanel>();
    ASSERT_TRUE(success);
    EXPECT_EQ(success->text(), "主公，您购买的“经验丹”已放入背包。");
    // One event for the whole purchase, not one for each piece bought.
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(ItemShopData::arr->size(), 1u);
    EXPECT_EQ(ItemShopData::arr->front().itemId, 20002);
    // "查看背包" leads to the bag on its first tab.
    tap(*success->bagBtn());
    EXPECT_EQ(QelPanelManager::curState(), QelPanelManager::STATE_ITEM_LIST);
    // any_cast throws unless the state's data was stored as json, so this checks the type that is
    // handed on as well as its value.
    const auto data = std::any_cast<json>(QelPanelManager::curData());
    EXPECT_EQ(data["type"], 0);
    EXPECT_FALSE(PopupManager::contain(success));
}

// Gold and bag change only with a good reply. After a refusal the confirmation stays open, unlike
// after a purchase, and the spinner must be gone so that the player can go on.
TEST_F(BuyConfirmTest, ARefusedPurchaseChangesNothing) {
    onlineFromMenu();
    refuse("/Store/buyItem");
    auto& me = GameUtils::myInfo();
    me.setGold(1200);
    auto panel = open(StaticData::getShopItem(30002), -1);
    tap(*panel->okBtn());
    settle();
    EXPECT_DOUBLE_EQ(me.gold(), 1200);
    EXPECT_EQ(me.getShopItemCount(30002), 0);
    EXPECT_TRUE(PopupManager::contain(panel));
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_FALSE(shownPopup<BuySucPanel>());
}
