// The item shop: the offer list, the tiles with their badge and countdown,
// the grid of the shop tab and what changes rebuild it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "panelModules/shop/BuyConfirmPanel.h"
#include "panelModules/shop/ItemShopItemView.h"
#include "panelModules/shop/ShopFixture.h"
#include "support/TraceCapture.h"
#include "TestPaths.h"

using namespace varnholt;
using nlohmann::json;

namespace {

json fixtureList() {
    std::ifstream in(std::string(VARNHOLT_TEST_FIXTURES) + "/shop/shopItemList.json");
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

class ItemShopTest : public ShopFixture {
protected:
    // The shop tab with the game server's list.
    std::shared_ptr<ShopPanel> openShopWith(const json& list) {
        goOnline();
        answerMenu();
        answerRecruit(recruit(0, 3, 0, 1, 0, 1));
        answer("/Store/getShopItemList", list.dump());
        auto shop = enterShop();
        settle();
        shop->setIndex(1);
        advance(150);
        settle();
        return shop;
    }
};

}  // namespace

TEST(ItemShopText, TheCountdownShowsDaysHoursAndMinutesNeverSeconds) {
    EXPECT_EQ(ItemShopItemView::formatTimeLeft(36000), "10小时0分 ");
    EXPECT_EQ(ItemShopItemView::formatTimeLeft(90061), "1天1小时1分 ");
    EXPECT_EQ(ItemShopItemView::formatTimeLeft(86400), "1天 ");
    EXPECT_EQ(ItemShopItemView::formatTimeLeft(59), " ");
    EXPECT_EQ(ItemShopItemView::formatTimeLeft(0), " ");
}

// Fields that are not numbers read 0; an offer that names no stack of the
// tables (none, an id no row has, the largest int, an entry that is no
// object) has no name, price or picture: it is left out with one trace line
// (a purchase of it could only be a guess), and no tile looks it up.
TEST_F(ItemShopTest, FieldsThatAreNotNumbersReadZeroAndOffersOfNoStackAreLeftOut) {
    vtest::TraceCapture traces;
    const auto list = ItemShopData::fromJson(json::parse(
        R"([{"itemId":"20002","buyLimit":"x","buyNum":null,"timeLimit":1,"endLeft":"12"},{},)"
        R"({"itemId":99999},{"itemId":2147483647},7])"));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].itemId, 20002);
    EXPECT_EQ(list[0].buyLimit, 0);
    EXPECT_EQ(list[0].buyNum, 0);
    EXPECT_EQ(list[0].endLeft, 12);
    EXPECT_TRUE(traces.contains("[item shop] 4 offers of the list name no shopItem row; they are left out"));
    EXPECT_FALSE(traces.contains("not found"));
    EXPECT_TRUE(ItemShopData::fromJson(json::object()).empty());
}

TEST_F(ItemShopTest, TilesShowTheirLimitTimeAndPriceOnceShown) {
    auto shop = openShopWith(fixtureList());
    const auto& tiles = shop->shopItems();
    ASSERT_EQ(tiles.size(), 7u);
    EXPECT_EQ(shop->rowSizes(), (std::vector<int>{5, 2}));
    EXPECT_FALSE(tiles[0]->badgeShown());
    EXPECT_EQ(tiles[0]->leftCount(), -1);
    EXPECT_EQ(tiles[1]->badgeText(), "剩2次");
    EXPECT_EQ(tiles[2]->badgeText(), "限时");
    EXPECT_EQ(tiles[2]->timeText(), "1天1小时1分 ");
    EXPECT_EQ(tiles[3]->badgeText(), "限时\n剩1次");
    EXPECT_EQ(tiles[4]->badgeText(), "剩0次");
    // Both rows lie within the first page.
    for (const auto& t : tiles) EXPECT_TRUE(t->isDrawn());
    // Tiles 1 s on: the countdown goes on and writes back; the offer at 0 left.
    advance(1000);
    EXPECT_EQ(tiles[2]->timeLeft(), 90060);
    ASSERT_EQ(shop->shopItems().size(), 6u);
    EXPECT_FALSE(ItemShopData::find(50001));
    EXPECT_EQ(ItemShopData::find(60001)->endLeft, 90060);
    // The rebuilt grid goes on from where the countdowns were.
    EXPECT_EQ(shop->shopItems()[2]->timeLeft(), 90060);
    EXPECT_EQ(shop->shopItems()[3]->timeLeft(), 35999);
}

TEST_F(ItemShopTest, TwelveOffersMakeRowsOfFiveFiveAndTwo) {
    json list = json::array();
    for (int i = 0; i < 12; ++i) list.push_back({{"itemId", 30002}, {"buyLimit", 0}, {"buyNum", 0}});
    auto shop = openShopWith(list);
    EXPECT_EQ(shop->rowSizes(), (std::vector<int>{5, 5, 2}));
    EXPECT_DOUBLE_EQ(shop->shopItems()[1]->x() - shop->shopItems()[0]->x(), ItemShopItemView::W + 10);
}

TEST_F(ItemShopTest, OfflineTheShopListsEveryRowAndAPurchaseFillsTheBag) {
    auto shop = enterShop();
    shop->setIndex(1);
    advance(150);
    const auto rows = StaticData::getAllShopItem();
    ASSERT_EQ(shop->shopItems().size(), rows.size());
    auto& me = GameUtils::myInfo();
    me.setGold(5000);
    me.setDiamond(5000);
    const auto& tile = shop->shopItems()[0];
    const int id = tile->sds()->id();
    const int before = me.getShopItemCount(id);
    tap(*tile->button());
    auto confirm = shownPopup<BuyConfirmPanel>();
    ASSERT_TRUE(confirm);
    tap(*confirm->okBtn());
    EXPECT_EQ(me.getShopItemCount(id), before + 1);
    EXPECT_TRUE(PopupManager::contain(confirm));
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(ItemShopTest, DataOneOpensTheShopAndOpeningItHidesItsDot) {
    MainMenuTips::initServerData(json{{"store", 1}});
    using Q = QelPanelManager;
    enterMenu();
    Q::setPanelState(Q::STATE_SHOP, 1);
    auto shop = std::dynamic_pointer_cast<ShopPanel>(Q::getPanel(Q::PANEL_SHOP));
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->index(), 1);
    const auto& dot = shop->indexBtns()[1]->tip();
    ASSERT_TRUE(dot);
    EXPECT_TRUE(dot->visible());
    advance(150);
    EXPECT_FALSE(dot->visible());
    shop->setIndex(0);
    advance(150);
    shop->setIndex(1);
    advance(150);
    EXPECT_FALSE(dot->visible());
}
