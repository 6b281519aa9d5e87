/*
 * Drives the stamina purchase against a loopback server with canned replies. One request asks how
 * many refills are left and at what price, and a confirmed panel sends the second, which buys one.
 * Each step is followed by settle, so the reply is in before the panels, alerts and player values
 * are read. The player's data is shared through GameUtils and is therefore reset before and after
 * each test.
 */
#include <gtest/gtest.h>

#include "data/info/myInfos/MyInfo.h"
#include "net/NetFixture.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/GamePrompts.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

using namespace varnholt;

namespace {
struct ApPurchase : vtest::NetFixture {
    void SetUp() override {
        vtest::NetFixture::SetUp();
        GameUtils::resetMyInfo();
        // The cap of 60 turns up twice: in the prompt's wording and as the stamina after a refill.
        GameUtils::myInfo().setMaxAP(60);
        GameUtils::myInfo().setDiamond(500);
        GameUtils::myInfo().setCurAP(10);
    }
    void TearDown() override {
        GameUtils::resetMyInfo();
        vtest::NetFixture::TearDown();
    }
};
}  // namespace

TEST_F(ApPurchase, ARefillSetsJadeAndFillsStaminaToTheCap) {
    server.on("/game/User/getApRestoreInfo", vtest::LoopbackServer::reply(R"({"status":200,"data":{"leftTimes":3,"jade":20}})"));
    server.on("/game/User/restoreAp", vtest::LoopbackServer::reply(R"({"status":200,"data":{"jade":480}})"));
    GamePrompts::showApNotEnoughPanel("主公，");
    ASSERT_TRUE(settle());
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "主公，要花费20勾玉将体力回满至60点么？(今日可购买3次)");
    EXPECT_EQ(ConfirmPanel::confirmLabel(), "购买");
    // Changed while the prompt is open. Ending at 60 shows the refill assigns the cap, since
    // adding to 70 or keeping the larger value would not give 60.
    GameUtils::myInfo().setCurAP(70);  // above the cap: still set to the cap
    ConfirmPanel::tapConfirm();
    ASSERT_TRUE(settle());
    // The reply carries the balance left, not the price: 500 - 20 = 480.
    EXPECT_EQ(GameUtils::myInfo().diamond(), 480);
    EXPECT_EQ(GameUtils::myInfo().curAP(), 60);
    EXPECT_EQ(TextAlert::recentTexts().back(), "体力恢复成功");
}

TEST_F(ApPurchase, NoRefillsLeftShowsOnlyTheMessageAndThePrefixResets) {
    server.on("/game/User/getApRestoreInfo", vtest::LoopbackServer::reply(R"({"status":200,"data":{"leftTimes":0,"jade":20}})"));
    GamePrompts::showApNotEnoughPanel("主公，");
    ASSERT_TRUE(settle());
    EXPECT_FALSE(ConfirmPanel::isShown());
    EXPECT_EQ(Alert::text(), "主公，今天的购买体力次数已用完了,请耐心等待体力恢复吧!");
    // Called without a prefix, the second message opens with the default words, so the first
    // call's prefix was not kept.
    GamePrompts::showApNotEnoughPanel();
    ASSERT_TRUE(settle());
    EXPECT_EQ(Alert::text(), "体力不够啦，今天的购买体力次数已用完了,请耐心等待体力恢复吧!");
    EXPECT_EQ(GameUtils::myInfo().curAP(), 10);
}

TEST_F(ApPurchase, JadeShortLeadsToTheJadeOfferAndChangesNothing) {
    // The price of 900 is above the 500 held, and the purchase is answered with status 17.
    // Confirming swaps the panel's text for the jade offer and leaves both balances alone.
    server.on("/game/User/getApRestoreInfo", vtest::LoopbackServer::reply(R"({"status":200,"data":{"leftTimes":2,"jade":900}})"));
    server.on("/game/User/restoreAp", vtest::LoopbackServer::reply(R"({"status":17,"keep":1,"info":"勾玉不足"})"));
    GamePrompts::showApNotEnoughPanel();
    ASSERT_TRUE(settle());
    ConfirmPanel::tapConfirm();
    ASSERT_TRUE(settle());
    EXPECT_EQ(ConfirmPanel::text(), "主公，勾玉不够啦，要去购买吗？");
    EXPECT_EQ(GameUtils::myInfo().diamond(), 500);
    EXPECT_EQ(GameUtils::myInfo().curAP(), 10);
}
