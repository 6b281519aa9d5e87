// The cash shop: the grid's order, the double bonuses from the server and
// after a purchase, the closed-shop build, the first-purchase entry, offline taps.
#include <gtest/gtest.h>

#include "data/info/event/MyEvent.h"
#include "data/staticData/sds/PaySDS.h"
#include "panelModules/cashShop/CashShopFixture.h"
#include "toolkit/asset/LocalImage.h"
#include "toolkit/slComponent/BoxLayout.h"
#include "toolkit/slComponent/HBox.h"
#include "support/TraceCapture.h"

using namespace varnholt;

namespace {

// Drives the shop through taps and scripted replies and reads the result back from its tiles,
// labels and the panel manager's state. Online, the used doubles must be registered as a reply
// before the shop is entered, since entering asks for them and the grid stays hidden until they
// arrive. Offline, nothing is asked and the grid shows at once. A purchase goes from the tile's
// button through the payment to the completed order, which changes the open shop without asking
// for the doubles again.
class CashShop : public CashShopFixture {
protected:
    // The text in used is the JSON list of doubles already spent, "[]" for none. The checks are
    // EXPECTs because an ASSERT cannot be used in a function that returns a value; the shop may
    // therefore come back null, and callers assert it before use.
    std::shared_ptr<CashShopPanel> openOnline(const std::string& used) {
        goOnlinePhone();
        answer("/Activity/getPayDoubleInfo", used);
        auto shop = enterCashShop();
        EXPECT_TRUE(shop);
        EXPECT_TRUE(settle());
        return shop;
    }
    // Reads the ids in drawing order, row by row and left to right. Children that are no tiles are
    // passed over. The month card is asked for first and stands as 0, so that its paySDS is not
    // read.
    static std::vector<int> gridIds(const CashShopPanel& shop) {
        std::vector<int> ids;
        for (const auto& row : shop.grid()->rows())
            for (int i = 0; i < row->numChildren(); ++i)
                if (auto tile = std::dynamic_pointer_cast<CashShopItem>(row->getChildAt(i)))
                    ids.push_back(tile->isMonthCard() ? 0 : tile->paySDS()->id());
        return ids;
    }
    // A tile without a banner reads as the empty text, so a comparison fails plainly instead of
    // following a null pointer.
    static std::string bannerOf(const CashShopItem& tile) { return tile.banner() ? tile.banner()->url() : ""; }
};

TEST_F(CashShop, MonthCardFirstThenTheFiveDearestOffers) {
    // The shipped table: six offers, the cheapest falls out.
    auto shop = enterCashShop();
    ASSERT_TRUE(shop);
    // The 0 is the month card, ahead of the offers; after it the price falls from left to right
    // and 2001 has no place.
    EXPECT_EQ(gridIds(*shop), (std::vector<int>{0, 2006, 2005, 2004, 2003, 2002}));
    const auto& card = *shop->tiles().front();
    EXPECT_EQ(card.titleLab()->text(), "超值月卡");
    EXPECT_EQ(card.bonusLab()->text(), "连续30天每天可领500勾玉");
    EXPECT_EQ(card.priceLab()->text(), "￥30");
    EXPECT_EQ(bannerOf(card), "res/icon/cashShop/hot.atf");
    // Each picture is centred with its bottom 76 px above the tile's bottom.
    for (const auto& tile : shop->tiles()) {
        ASSERT_TRUE(tile->picture());
        const auto& picture = *tile->picture();
        EXPECT_DOUBLE_EQ(picture.y() + picture.height(), CashShopItem::H - 76);
        EXPECT_DOUBLE_EQ(picture.x() + picture.width() / 2, CashShopItem::W / 2.0);
    }
    Q::setToMain();

    // Seven offers, two of one price: ties by id, the two cheapest outside.
    vtest::TraceCapture traces;  // the added offer has no picture: its tile goes without
    // Each offer is its id, price, jade, ordinary bonus and the number of its double, where 0
    // means it has none. So 2003 costs 68, gives 680 jade, adds 68 more once its double is spent,
    // and uses double 3.
    payTable({{2001, 6, 60, 0, 1}, {2002, 30, 300, 15, 2}, {2003, 68, 680, 68, 3}, {2004, 128, 1280, 0, 0},
              {2005, 328, 3280, 656, 5}, {2006, 648, 6480, 1620, 6}, {2011, 128, 1280, 192, 0}});
    shop = enterCashShop();
    ASSERT_TRUE(shop);
    // By price the order is 648, 328, 128, 128, 68. The tie at 128 goes to the lower id, 2004
    // before 2011, and the offers at 30 and 6 find no room.
    EXPECT_EQ(gridIds(*shop), (std::vector<int>{0, 2006, 2005, 2004, 2011, 2003}));
    EXPECT_TRUE(shop->grid()->visible()) << "offline nothing is waited for";
    const auto& offer = *tileOf(*shop, 2003);
    EXPECT_EQ(offer.titleLab()->text(), "680勾玉");
    EXPECT_EQ(offer.bonusLab()->text(), "另赠680勾玉(限购1次)") << "offline every double shows as available";
    EXPECT_EQ(offer.priceLab()->text(), "￥68");
    EXPECT_EQ(bannerOf(offer), "res/icon/cashShop/double.atf");
    EXPECT_EQ(tileOf(*shop, 2004)->bonusLab()->text(), "另赠0勾玉") << "no double, no coupon";
    EXPECT_TRUE(traces.contains("icon_qian11"));
}

TEST_F(CashShop, UsedDoublesFromTheServerShowTheCouponBonusAndOwnBanner) {
    goOnlinePhone();
    // The list holds numbers of doubles, not offer ids: 2 belongs to offer 2002 and 6 to 2006.
    // Offer 2005 uses double 5, so its first purchase still doubles.
    answer("/Activity/getPayDoubleInfo", "[2, 6]");
    auto shop = enterCashShop();
    ASSERT_TRUE(shop);
    // These two checks must come before settle(), which lets the reply in and ends the waiting
    // state.
    EXPECT_FALSE(shop->grid()->visible()) << "the grid waits for the used doubles";
    EXPECT_TRUE(LoadingSpinner::isShown());
    ASSERT_TRUE(settle());
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_TRUE(shop->grid()->visible());
    const auto& used = *tileOf(*shop, 2002);
    EXPECT_EQ(used.bonusLab()->text(), "另赠15勾玉");
    EXPECT_EQ(bannerOf(used), "res/icon/cashShop/null.atf");
    // With its double spent a tile falls back to the banner of its own offer: 2006 has a "hot"
    // one, 2002 the "null" picture.
    EXPECT_EQ(bannerOf(*tileOf(*shop, 2006)), "res/icon/cashShop/hot.atf");
    EXPECT_EQ(tileOf(*shop, 2005)->bonusLab()->text(), "另赠3280勾玉(限购1次)");
    EXPECT_EQ(sent("/Activity/getPayDoubleInfo"), 1);
}

TEST_F(CashShop, RefusedDoublesLeaveTheGridHiddenAndTheSpinnerDown) {
    goOnlinePhone();
    // A status other than 200 stands for a refusal. The server takes the whole path with "/game",
    // while answer() and sent() are given the path without it.
    server.on("/game/Activity/getPayDoubleInfo", vtest::LoopbackServer::reply(R"({"status":3,"info":"忙"})"));
    auto shop = enterCashShop();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(shop->grid()->visible());
    EXPECT_FALSE(LoadingSpinner::isShown()) << "the back button stays reachable";
}

TEST_F(CashShop, ACompletedPurchaseUsesUpTheDoubleWithoutANewRequest) {
    // No double is spent yet, so 2003 starts with a bonus of 680, as much as the jade it sells.
    auto shop = openOnline("[]");
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->firstPayBtn());
    auto tile = tileOf(*shop, 2003);
    ASSERT_TRUE(tile);
    tap(*tile->btn());
    EXPECT_EQ(P::curID(), 2003);
    ASSERT_TRUE(completePurchase());
    EXPECT_EQ(sent("/Pay/cmpltOrder"), 1);
    // The tile fetched before the purchase is the one that changes, so the grid is updated in
    // place. The bonus drops from 680 to the ordinary 68.
    EXPECT_EQ(tile->bonusLab()->text(), "另赠68勾玉");
    EXPECT_EQ(bannerOf(*tile), "res/icon/cashShop/null.atf");
    // Still the one request from opening: the spent double was noted on the client.
    EXPECT_EQ(sent("/Activity/getPayDoubleInfo"), 1);
    // The first purchase took the entry away.
    EXPECT_TRUE(GameUtils::myInfo().hasFirstPayed());
    EXPECT_FALSE(shop->firstPayBtn());
    EXPECT_FALSE(shop->firstPayLab());
}

TEST_F(CashShop, ACompletionAfterLeavingDoesNothing) {
    auto shop = openOnline("[]");
    ASSERT_TRUE(shop);
    // Kept by the test only to look at it after the shop let it go.
    auto tile = tileOf(*shop, 2004);
    tap(*tile->btn());
    // The order has to be placed before the shop is left; otherwise there would be no purchase
    // under way to complete afterwards.
    ASSERT_TRUE(orderPlaced()) << "the store's own screen is up";
    tap(*shop->backBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
    // Drops the test's own hold on the shop, so that the completion arrives with only the tile
    // kept alive from here.
    shop.reset();
    ASSERT_TRUE(completePurchase());
    EXPECT_EQ(sent("/Pay/cmpltOrder"), 1) << "the purchase itself still completes";
    EXPECT_EQ(tile->bonusLab()->text(), "另赠1280勾玉(限购1次)") << "the disposed tile is left alone";
}

TEST_F(CashShop, ClosedShopKeepsTheGridHiddenAfterTheReply) {
    // Set before the shop is entered. The reply "[]" would otherwise bring the grid up, which
    // makes this the case where the closed flag has to win over it.
    ConfigInfo::vardeck_test = true;
    auto shop = openOnline("[]");
    ASSERT_TRUE(shop);
    EXPECT_FALSE(shop->grid()->visible());
    ASSERT_TRUE(shop->closedLab());
    EXPECT_EQ(shop->closedLab()->text(), "暂未开放");
    EXPECT_TRUE(shop->firstPayBtn()) << "the first-purchase entry stays";
}

TEST_F(CashShop, FirstPurchaseEntryFollowsThePlayerAndLeadsToTheHub) {
    auto shop = openOnline("[]");
    ASSERT_TRUE(shop);
    ASSERT_TRUE(shop->firstPayBtn());
    EXPECT_EQ(shop->firstPayLab()->text(), "首次充值可获首充奖励");
    // Setting the flag to false must leave the entry in place; only true takes it away.
    GameUtils::myInfo().setHasFirstPayed(false);
    EXPECT_TRUE(shop->firstPayBtn());

    const auto titles = R"([{"id":9,"isNew":1},{"id":3,"isNew":0}])";
    answer("/Activity/getActivityInfo", titles);
    // The count is taken first so that the check sees only the request of this tap, whatever was
    // asked for earlier.
    const int before = sent("/Activity/getActivityInfo");
    tap(*shop->firstPayBtn());
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent("/Activity/getActivityInfo"), before + 1);
    ASSERT_EQ(Q::curState(), Q::STATE_GAME_EVENT);
    // any_cast throws when the state carries data of another type, so the state is asserted just
    // before.
    const auto data = std::any_cast<GameEventStateData>(Q::curData());
    ASSERT_TRUE(data.titles);
    EXPECT_EQ(*data.titles, nlohmann::json::parse(titles));
    // 9 is the activity's id and not its place in the list, where it stands first, at position 0.
    EXPECT_EQ(data.index, 9);
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_CASH_SHOP)) << "the shop closed";
}

TEST_F(CashShop, FirstPayChangeRemovesTheEntry) {
    auto shop = enterCashShop();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(shop->firstPayBtn());
    // The player's flag alone removes the button and its label, with no purchase and no reply
    // involved.
    GameUtils::myInfo().setHasFirstPayed(true);
    EXPECT_FALSE(shop->firstPayBtn());
    EXPECT_FALSE(shop->firstPayLab());
}

TEST_F(CashShop, OfflineTilesSendNothingAndTheEntrySwitchesAtOnce) {
    auto shop = enterCashShop();
    ASSERT_TRUE(shop);
    const int diamond = GameUtils::myInfo().diamond();
    for (const auto& tile : shop->tiles()) {
        tap(*tile->btn());
        EXPECT_EQ(TextAlert::recentTexts().back(), "离线模式无法连接服务器");
    }
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(GameUtils::myInfo().diamond(), diamond);
    tap(*shop->firstPayBtn());
    ASSERT_EQ(Q::curState(), Q::STATE_GAME_EVENT);
    const auto data = std::any_cast<GameEventStateData>(Q::curData());
    // Offline there is no title list to pass on, so the pointer is null; the hub still learns
    // which activity to open.
    EXPECT_FALSE(data.titles);
    EXPECT_EQ(data.index, 9);
}

TEST_F(CashShop, BackGoesToTheMainMenuWhateverCameBefore) {
    // A different screen comes first, so that going back to it would be noticed.
    Q::setPanelState(Q::STATE_SHOP);
    hs.runtime().advance(200);
    auto shop = enterCashShop();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->y(), 60);
    tap(*shop->backBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
    // One state left means that neither the earlier screen nor the shop stays in the history
    // behind the main menu.
    EXPECT_EQ(Q::states().size(), 1U);
}

}  // namespace
