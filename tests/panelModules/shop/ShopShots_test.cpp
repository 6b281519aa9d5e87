// Frames of the tavern and the item shop for looking at: the four cards, the
// ten-recruit board, the shop grid, the purchase confirmation and its success
// popup. Saved in the build's screenshot folder.
#include <gtest/gtest.h>

#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "panelModules/shop/BuyConfirmPanel.h"
#include "panelModules/shop/BuySucPanel.h"
#include "panelModules/shop/ItemShopItemView.h"
#include "panelModules/shop/ShopBuyConfirmAddBtn.h"
#include "panelModules/shop/ShopFixture.h"
#include "panelModules/shop/TenRecruitBonusView.h"
#include "toolkit/utils/Random.h"

using namespace varnholt;
using nlohmann::json;

namespace {

// Builds a filled tavern and shop from canned replies and saves frames of them. openOnline() gives
// the tavern, from which tests move on to the shop tab, while the ten-recruit board is built
// directly from its data. The random numbers are seeded before a test and released after it, so
// that random parts of a frame repeat from run to run and the seed does not reach other tests.
class ShopShots : public ShopFixture {
protected:
    ShopShots() {
        auto& me = GameUtils::myInfo();
        me.setGold(12000);
        me.setDiamond(6000);
        Random::seed(3);
    }
    ~ShopShots() override { Random::unseed(); }
    std::shared_ptr<ShopPanel> openOnline(const json& list) {
        goOnline();
        answerMenu();
        // Gives each card a different look: pub 1 has all its chances, pub 2 counts down from
        // 01:02:05, pub 3 from a full day with no chance left.
        answerRecruit(recruit(0, 3, 3725, 1, 86400, 0));
        answer("/Store/getShopItemList", list.dump());
        auto shop = enterShop();
        settle();
        // The fourth card gets its text on a tick of the clock, so the frame is taken a second
        // later.
        advance(1000);
        return shop;
    }
};

// The entries cover the combinations of buyLimit and timeLimit: neither set, the first alone, the
// second alone, and both for item 20003. The shop tab is expected to show a tile for each of the
// seven.
const json kList = json::parse(R"([
  {"itemId":30002,"buyLimit":0,"buyNum":0,"timeLimit":0,"endLeft":0},
  {"itemId":20002,"buyLimit":3,"buyNum":1,"timeLimit":0,"endLeft":0},
  {"itemId":60001,"buyLimit":0,"buyNum":0,"timeLimit":1,"endLeft":90061},
  {"itemId":20003,"buyLimit":2,"buyNum":1,"timeLimit":1,"endLeft":36000},
  {"itemId":40001,"buyLimit":0,"buyNum":0,"timeLimit":0,"endLeft":0},
  {"itemId":40002,"buyLimit":0,"buyNum":0,"timeLimit":0,"endLeft":0},
  {"itemId":60002,"buyLimit":0,"buyNum":0,"timeLimit":0,"endLeft":0}
])");

}  // namespace

TEST_F(ShopShots, Tavern) {
    auto shop = openOnline(kList);
    ASSERT_TRUE(shop);
    ASSERT_TRUE(shop->travenContent()->visible());
    vtest::savePanelShot(hs, "tavern");
}

TEST_F(ShopShots, TenRecruit) {
    json heroes = json::array();
    int sid = 100;
    for (int id : {10007, 10010, 10095, 10020, 10067, 10021, 10122}) heroes.push_back({{"heroId", id}, {"heroSid", ++sid}});
    // Seven heroes and three soul entries fill the ten places; the two exHeroSoul entries go to
    // the extra row.
    const json data = {{"hero", heroes},
                       {"heroSoul", json::array({{{"soulId", 10022}, {"num", 5}},
                                                 {{"soulId", 10030}, {"num", 2}},
                                                 {{"soulId", 10034}, {"num", 3}}})},
                       {"exHeroSoul", json::array({{{"soulId", 10257}, {"num", 1}}, {{"soulId", 10011}, {"num", 2}}})}};
    auto view = std::make_shared<TenRecruitBonusView>(data, nullptr);
    view->show();
    // Steps until the buttons are up, for 6 s at most, and then 200 ms more before the frame is
    // taken.
    for (int i = 0; i < 60 && !view->buttonsShown(); ++i) advance(100);
    ASSERT_TRUE(view->buttonsShown());
    advance(200);
    vtest::savePanelShot(hs, "ten-recruit");
}

TEST_F(ShopShots, ItemShop) {
    auto shop = openOnline(kList);
    ASSERT_TRUE(shop);
    shop->setIndex(1);
    // The tab's content is rebuilt 0.1 s after the change; the list request has to be out before
    // settle() can wait for its reply.
    advance(150);
    settle();
    ASSERT_EQ(shop->shopItems().size(), 7u);
    vtest::savePanelShot(hs, "item-shop");
}

TEST_F(ShopShots, BuyCountAndSuccess) {
    auto shop = openOnline(kList);
    shop->setIndex(1);
    advance(150);
    settle();
    const auto& tile = shop->shopItems()[1];
    tap(*tile->button());
    auto confirm = shownPopup<BuyConfirmPanel>();
    ASSERT_TRUE(confirm);
    tap(*confirm->plus1Btn());
    vtest::savePanelShot(hs, "buy-count");
    // The reply is canned and does not follow the count picked in the panel. Its num of 2 is
    // chosen to go with the single press of plus1Btn.
    answer("/Store/buyItem", R"([{"type":6,"id":20002,"sid":0,"num":2}])");
    tap(*confirm->okBtn());
    settle();
    ASSERT_TRUE(shownPopup<BuySucPanel>());
    vtest::savePanelShot(hs, "buy-success");
}
