// Purchases from the pay call to the confirmation: the pay kits' first start,
// the order placed with the game server, each store's pay call with its
// amounts converted, the pay results, the completion with its effects on the
// player state, the App Store's receipt road, and the purchases that cannot
// go on ending in their boxes instead of a spinner for ever.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ane/KitEvents.h"
#include "ane/QihooKit.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/native/InAppPurchase.h"
#include "platform/PaymentFixture.h"
#include "support/Toasts.h"
#include "support/TraceCapture.h"

using namespace varnholt;
using engine::NativeValue;
using E = KitEvents;

namespace {

// Takes purchases through the whole chain: pay starts the kit if needed, an order request goes to
// the loopback game server, its reply leads to the kit's pay call, and a scripted status from the
// kit leads to the completion request that changes the player. Tests choose the store with build,
// then alternate between playing kit statuses and waiting with ordered or completed. Kit
// readiness, pay type, spinner and alert are shared state, so cases that loop over stores reset
// them on each pass. The App Store tests at the end skip the order and send a receipt instead.
class Payment : public vtest::PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        // The capture starts after the base SetUp, so only what the test itself causes is searched
        // for secrets.
        traces = std::make_unique<vtest::TraceCapture>();
    }
    void TearDown() override {
        // No order id, receipt, push token or key ever reaches a trace.
        for (const auto& line : traces->lines())
            for (const char* secret : {"o-1", "AQID", "tok-player", "t-77"})
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
        traces.reset();
        PaymentFixture::TearDown();
    }

    // Reads PAY_TYPE at the time of the call, so build or an assignment has to come first.
    [[nodiscard]] static std::string kitExt() { return extOf(P::PAY_TYPE); }
    [[nodiscard]] std::vector<vtest::ScriptedExtension::Call> payCalls(const std::string& fn = KitFunction::PAY_ORDER) const {
        return this->ext.callsOf(extOf(P::PAY_TYPE), fn);
    }
    // Counts all orders since the last clearRequests. A second purchase either clears the list
    // first or passes 2, otherwise the earlier order ends the wait at once.
    bool ordered(std::size_t n = 1) {
        return this->settle([&] { return requestsTo("/game/Pay/placeOrder").size() >= n; });
    }
    // Looks for at least one request to the path, so an earlier completion has to be cleared
    // before another is awaited.
    bool completed(const std::string& path = "/game/Pay/cmpltOrder") {
        return this->settle([&] { return !requestsTo(path).empty(); });
    }
    // The latest toast since the mark taken before the action.
    [[nodiscard]] std::string lastToast() const { return toastMark.last(); }
    // take() is called before the action under test, so that a toast from an earlier step is not
    // mistaken for the new one.
    vtest::ToastMark toastMark;

    std::unique_ptr<vtest::TraceCapture> traces;
};

std::string text(const NativeValue& v) { return engine::nativeText(v); }

TEST_F(Payment, IAppPayFirstPurchaseStartsTheKitThenPlacesPaysAndCompletes) {
    build(P::PAY_TYPE_IAPPPAY);
    const auto kit = kitExt();
    // The scripted status is held back until replay(), which leaves room to look at the state
    // between the kit's start and its answer.
    ext.script(kit, KitFunction::INIT_IAPPPAY_LORBE, {{E::INIT_SUCCESS_STATUS, "success"}});
    int called = 0;
    toastMark.take();
    P::pay(2001, [&] { ++called; });
    EXPECT_TRUE(LoadingSpinner::isShown());
    const auto init = ext.callsOf(kit, KitFunction::INIT_IAPPPAY_LORBE);
    ASSERT_EQ(init.size(), 1U) << "the compiled-in channel picks its own merchant";
    EXPECT_EQ(text(init[0].args.at(2)), "http://acc.example/Pay/iAppPayNotifyQx");
    EXPECT_TRUE(requestsTo("/game/Pay/placeOrder").empty()) << "the order waits for the kit";

    // The kit's success resumes the purchase that was waiting, without another call to pay.
    ext.replay();
    ASSERT_TRUE(ordered());
    const auto order = requestsTo("/game/Pay/placeOrder").front();
    EXPECT_EQ(order.field("payId"), "2001");
    EXPECT_EQ(order.field("platform"), "2");
    EXPECT_EQ(order.field("token"), "tok-player");
    ASSERT_EQ(payCalls().size(), 1U);
    const auto args = payCalls()[0].args;
    ASSERT_EQ(args.size(), 3U);
    EXPECT_EQ(text(args[0]), "PC6");
    EXPECT_EQ(text(args[1]), "o-1");
    // The kit receives the player id wrapped in JSON as its private data.
    EXPECT_EQ(text(args[2]), R"({"uid":5})");
    EXPECT_FALSE(LoadingSpinner::isShown()) << "the store's own screen is up";

    ext.status(kit, E::PAY_RESULT_STATUS, "success");
    EXPECT_TRUE(LoadingSpinner::isShown());
    // 900 ms stay just below the delay of one second; settle then moves the game time past it.
    stage.runtime().advance(900);
    EXPECT_TRUE(requestsTo("/game/Pay/cmpltOrder").empty()) << "a second after the pay success";
    ASSERT_TRUE(completed());
    EXPECT_EQ(requestsTo("/game/Pay/cmpltOrder").front().field("orderId"), "o-1");
    EXPECT_EQ(lastToast(), P::TIP_PAID);
    EXPECT_EQ(called, 1);
    // The 180 from the reply replaces the balance of 120; added to it, the result would be 300.
    EXPECT_EQ(GameUtils::myInfo().diamond(), 180);
    EXPECT_TRUE(GameUtils::myInfo().hasFirstPayed());
    EXPECT_FALSE(LoadingSpinner::isShown());

    // The kit is ready from now on; the second purchase goes straight to the order.
    P::pay(2002);
    // Still one start in total, so the second purchase reused the running kit.
    EXPECT_EQ(ext.callsOf(kit, KitFunction::INIT_IAPPPAY_LORBE).size(), 1U);
    ASSERT_TRUE(ordered(2));
    EXPECT_EQ(called, 1) << "the callback ran once and was cleared";
}

TEST_F(Payment, PayKitStartLevelsAndMerchantsByChannel) {
    struct Case {
        int payType;
        int channel;
        std::string function;
        std::string level;
        std::string box;  // "" : ready, the order is placed
    };
    // The channel picks the start function. Both "success" and "sucess" count as ready, 1105 has a
    // box of its own, and another code such as E9 is put into the general message.
    const std::vector<Case> cases = {
        {P::PAY_TYPE_IAPPPAY, P::CHANNEL_360SOCIAL, KitFunction::INIT_IAPPPAY_360_SOCIAL, "sucess", ""},
        {P::PAY_TYPE_IAPPPAY, P::CHANNEL_38K3, KitFunction::INIT_IAPPPAY_360_SOCIAL, "1105", P::MSG_PAY_1105},
        {P::PAY_TYPE_IAPPPAY, P::CHANNEL_NONE, KitFunction::INIT_IAPPPAY, "E9", "支付平台初始化失败，错误代码E9"},
        {P::PAY_TYPE_MM, P::CHANNEL_MM, KitFunction::INIT, "success", ""},
        {P::PAY_TYPE_MM_SMS, P::CHANNEL_MM, KitFunction::INIT, "1105", P::MSG_PAY_1105},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.payType) + "/" + std::to_string(c.channel) + " " + c.level);
        // Without the reset the kit would still count as started and the next case would never
        // call its start function.
        P::reset();
        Alert::clear();
        server.clearRequests();
        build(c.payType);
        P::CHANNEL = c.channel;
        // The script is bound to the expected function, so a start through another one would get
        // no answer and the case would fail.
        ext.script(kitExt(), c.function, {{E::INIT_SUCCESS_STATUS, c.level}});
        P::pay(2001);
        ext.replay();
        EXPECT_EQ(Alert::isShown(), !c.box.empty());
        if (!c.box.empty()) {
            EXPECT_EQ(Alert::text(), c.box);
            EXPECT_FALSE(LoadingSpinner::isShown());
            EXPECT_FALSE(P::isInit()) << "the next purchase starts the kit again";
            continue;
        }
        EXPECT_TRUE(P::isInit());
        EXPECT_TRUE(ordered());
    }
}

TEST_F(Payment, MmPaysWithTheOrderInItsPrivateDataAndElevenCountsAsPaid) {
    build(P::PAY_TYPE_MM);
    ext.script(kitExt(), KitFunction::INIT, {{E::INIT_SUCCESS_STATUS, "success"}});
    toastMark.take();
    P::pay(1001);
    ext.replay();
    ASSERT_TRUE(ordered());
    ASSERT_EQ(payCalls().size(), 1U);
    EXPECT_EQ(text(payCalls()[0].args.at(0)), "PC6");
    // This kit takes two arguments, so the order id travels inside the private data next to the
    // player id.
    EXPECT_EQ(text(payCalls()[0].args.at(1)), R"({"uid":5,"oid":"o-1"})");
    ext.status(kitExt(), E::PAY_RESULT_STATUS, "11");
    ASSERT_TRUE(completed());
    EXPECT_EQ(lastToast(), P::TIP_PAID);

    // Another level: the spinner goes, nothing is shown, nothing completes.
    server.clearRequests();
    // The kit is ready by now, so no replay is needed before the order.
    P::pay(1002);
    ASSERT_TRUE(ordered());
    ext.status(kitExt(), E::PAY_RESULT_STATUS, "-3");
    EXPECT_FALSE(LoadingSpinner::isShown());
    // 1500 ms go past the one-second delay after which a completion would have been sent.
    stage.runtime().advance(1500);
    EXPECT_TRUE(requestsTo("/game/Pay/cmpltOrder").empty());
}

TEST_F(Payment, MmSmsKeepsTheSpinnerOverItsOwnScreen) {
    build(P::PAY_TYPE_MM_SMS);
    ext.script(kitExt(), KitFunction::INIT, {{E::INIT_SUCCESS_STATUS, "success"}});
    P::pay(3001);
    ext.replay();
    ASSERT_TRUE(ordered());
    // Unlike the other kits, where the spinner goes once the pay call is made, it stays here while
    // the kit is at work.
    EXPECT_TRUE(LoadingSpinner::isShown());
    ASSERT_EQ(payCalls().size(), 1U);
    // The order id is passed plainly as the second argument, without the JSON that the MM kit
    // gets.
    EXPECT_EQ(payCalls()[0].args, (engine::NativeArgs{std::string("PC6"), std::string("o-1")}));
}

TEST_F(Payment, OfflineOnlyKeepsTheCallback) {
    ConfigInfo::ISNET = false;
    build(P::PAY_TYPE_IAPPPAY);
    int called = 0;
    P::pay(2001, [&] { ++called; });
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_TRUE(ext.calls().empty());
    // Leaves time for a delayed step; neither the callback nor a kit call may come from it.
    stage.runtime().advance(2000);
    EXPECT_EQ(called, 0);
}

// The amount of 6 (and 6.5) yuan as each store takes it.
TEST_F(Payment, EachStoreGetsTheAmountInItsOwnUnit) {
    struct Case {
        int payType;
        std::string function;
        // Position of the amount among the arguments; Lenovo takes it second.
        std::size_t arg;
        NativeValue six;
        NativeValue sixAndAHalf;
    };
    // Stores with a whole number of hundredths drop the half yuan first: 6.5 becomes 6 and then
    // 600. Oppo and WDJ multiply the fraction and get 650.0. Baidu takes whole yuan, Xiaomi a
    // whole number or a fraction as it comes, and Gamebox a text.
    const std::vector<Case> cases = {
        {P::PAY_TYPE_360, "PAY_ORDER", 0, std::int64_t{600}, std::int64_t{600}},
        {P::PAY_TYPE_UC, KitFunction::PAY_ORDER, 0, std::int64_t{600}, std::int64_t{600}},
        {P::PAY_TYPE_BAIDU, KitFunction::PAY_ORDER, 0, std::int64_t{6}, std::int64_t{6}},
        {P::PAY_TYPE_OPPO, KitFunction::PAY_ORDER, 0, 600.0, 650.0},
        {P::PAY_TYPE_WDJ, KitFunction::PAY_ORDER, 0, 600.0, 650.0},
        {P::PAY_TYPE_MI, KitFunction::PAY_WITH_AMOUNT, 0, std::int64_t{6}, 6.5},
        {P::PAY_TYPE_ANZHI, KitFunction::PAY_ORDER, 0, std::int64_t{600}, std::int64_t{600}},
        {P::PAY_TYPE_DOWNJOY, KitFunction::PAY_ORDER, 0, std::int64_t{600}, std::int64_t{600}},
        {P::PAY_TYPE_LENOVO, KitFunction::PAY_ORDER, 1, std::int64_t{600}, std::int64_t{600}},
        {P::PAY_TYPE_GAMEBOX, KitFunction::PAY_ORDER, 0, std::string("6"), std::string("6.5")},
    };
    for (const auto& c : cases) {
        for (const bool half : {false, true}) {
            SCOPED_TRACE(std::to_string(c.payType) + (half ? " 6.5" : " 6"));
            // Each pass starts from a fresh platform state, since build is called again for the
            // same or another store.
            P::reset();
            ext.clearCalls();
            build(c.payType);
            answerOrder({{"orderId", "o-1"}, {"amount", half ? nlohmann::json(6.5) : nlohmann::json(6)}, {"desc", "d"}});
            P::login();  // the login kit is ready
            P::pay(2001);
            ASSERT_TRUE(ordered());
            const auto calls = ext.callsOf(kitExt(), c.function);
            ASSERT_EQ(calls.size(), 1U);
            EXPECT_EQ(calls[0].args.at(c.arg), half ? c.sixAndAHalf : c.six);
            // Otherwise the next pass would find this order and look for the pay call too early.
            server.clearRequests();
        }
    }
}

TEST_F(Payment, XiaomiGetsItsRoleInfoAsStringsInOrder) {
    build(P::PAY_TYPE_MI);
    P::login();
    P::pay(10001);
    ASSERT_TRUE(ordered());
    const auto calls = ext.callsOf(kitExt(), KitFunction::PAY_WITH_AMOUNT);
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(text(calls[0].args.at(1)), "o-1");
    // The numbers are written as texts too, and a player without a party is given as the text
    // "null". The level is read from the player because the fixture sets none.
    EXPECT_EQ(text(calls[0].args.at(2)),
              R"({"jade":"120","vip":"0","level":")" + std::to_string(GameUtils::myInfo().level()) +
                  R"(","party":"null","name":"赵云","uid":"5","serverName":"三区 赤壁"})");
}

TEST_F(Payment, QihooPaysWithPlayerAndNotifyAddress) {
    build(P::PAY_TYPE_360);
    P::init();
    P::login();
    P::pay(5001);
    ASSERT_TRUE(ordered());
    const auto calls = ext.callsOf(QihooKit::EXT_ID, "PAY_ORDER");
    ASSERT_EQ(calls.size(), 1U);
    // The amount of 6 yuan goes out as 600, followed by order, player id and name, description,
    // the product id as passed to pay, the notify address and the game's name.
    EXPECT_EQ(calls[0].args, (engine::NativeArgs{std::int64_t{600}, std::string("o-1"), std::int64_t{5},
                                                 std::string("赵云"), std::string("60勾玉"), std::int64_t{5001},
                                                 std::string("http://acc.example/Pay/qihooPayNotify"),
                                                 std::string("Varnholt")}));
}

TEST_F(Payment, TheTimeLimitedOfferAndTheMonthCardOnOtherStores) {
    // A login kit's pay success goes through its handler (reaction "paid").
    build(P::PAY_TYPE_BAIDU);
    P::login();
    P::pay(P::timeLimitId());
    // The offer's id is 7 on this store, and the App Store sells it as product 7 as well.
    EXPECT_EQ(P::timeLimitId(), 7);
    ASSERT_TRUE(ordered());
    // The status carries no order id; the completion uses the order placed just before.
    status(E::PAY_SUCCESS_STATUS);
    ASSERT_TRUE(completed());
    EXPECT_TRUE(GameUtils::myInfo().timeLimitBuyDone());
    EXPECT_TRUE(GameUtils::myInfo().hasFirstPayed());

    server.clearRequests();
    // The offer above counted as a first purchase, so the flag is cleared to show that the month
    // card does not set it again.
    GameUtils::myInfo().setHasFirstPayed(false);
    int cards = 0;
    GameUtils::myInfo().addEventListener(MyEvent::MONTH_CARD_GET, [&](engine::Event&) { ++cards; });
    P::payMonthCard();
    ASSERT_TRUE(ordered());
    // Here the month card is ordered as id 11, while on the App Store it is product 12.
    EXPECT_EQ(requestsTo("/game/Pay/placeOrder").front().field("payId"), "11");
    status(E::PAY_SUCCESS_STATUS);
    ASSERT_TRUE(completed());
    EXPECT_EQ(cards, 1);
    // The completion reply holds nothing but the jade balance, so the 20 and the 30 are set by the
    // client itself.
    EXPECT_EQ(GameUtils::myInfo().freeQbNum, 20);
    EXPECT_EQ(GameUtils::myInfo().vipDayLeft, 30);
    EXPECT_FALSE(GameUtils::myInfo().hasFirstPayed()) << "the month card is no first purchase";
}

TEST_F(Payment, CoolpadStartsAtTheFirstPurchaseAndReportsThroughItsHandler) {
    build(P::PAY_TYPE_COOLPAD);
    P::init();
    EXPECT_TRUE(kitCalls().empty()) << "its start waits for the first purchase";
    // The first purchase calls only the start function; paying has to wait for its status.
    P::pay(2001);
    EXPECT_EQ(kitCalls(), std::vector<std::string>{KitFunction::INIT});
    // The same status does two things: it reports INIT_COMPLETE and lets the waiting purchase
    // place its order.
    status(E::INIT_SUCCESS_STATUS);
    EXPECT_EQ(events, std::vector<std::string>{PlatformEvent::INIT_COMPLETE});
    ASSERT_TRUE(ordered());
    ASSERT_EQ(payCalls().size(), 1U);
    // Product code, the amount of 6 yuan as 600, the order id, then the player id as JSON.
    EXPECT_EQ(payCalls()[0].args, (engine::NativeArgs{std::string("PC6"), std::int64_t{600}, std::string("o-1"),
                                                      std::string(R"({"uid":5})")}));
    toastMark.take();
    // A failure shows its code and ends this purchase only; the kit stays ready for the next one
    // below.
    status(E::PAY_FAIL_STATUS, "E42");
    EXPECT_EQ(lastToast(), "支付失败，错误代码E42");
    EXPECT_FALSE(LoadingSpinner::isShown());

    server.clearRequests();
    toastMark.take();
    P::pay(2002);
    ASSERT_TRUE(ordered());
    status(E::PAY_SUCCESS_STATUS);
    ASSERT_TRUE(completed());
    EXPECT_EQ(lastToast(), P::TIP_PAID);
}

TEST_F(Payment, PurchasesThatNothingWouldResumeEndInABox) {
    // A login kit whose login never ran.
    build(P::PAY_TYPE_UC);
    // UC is started by its login, so without one nothing would ever resume a waiting purchase and
    // pay ends it at once.
    P::pay(2001);
    EXPECT_EQ(Alert::text(), P::MSG_PAY_TYPE_WRONG);
    EXPECT_FALSE(LoadingSpinner::isShown());

    // Coolpad's ignored start failure: the time-out ends the wait.
    P::reset();
    Alert::clear();
    build(P::PAY_TYPE_COOLPAD);
    // Shortened from 30 seconds, the value put back further down, so that the wait can be run out
    // quickly.
    P::payInitTimeoutMs = 500;
    P::pay(2001);
    status(E::INIT_FAIL_STATUS);
    // The failure status ends nothing by itself, so the spinner still stands until the time-out.
    EXPECT_TRUE(LoadingSpinner::isShown());
    // 600 ms pass the limit of 500.
    stage.runtime().advance(600);
    EXPECT_EQ(Alert::text(), "支付平台初始化失败，错误代码timeout");
    EXPECT_FALSE(LoadingSpinner::isShown());
    status(E::INIT_SUCCESS_STATUS);
    stage.runtime().advance(100);
    EXPECT_TRUE(requestsTo("/game/Pay/placeOrder").empty()) << "a late start resumes nothing";
    P::payInitTimeoutMs = 30000;

    // A pay type without a store: the order comes back to no kit.
    P::reset();
    Alert::clear();
    build(999);
    P::login();
    P::pay(2001);
    // The order still reaches the server; the missing store is noticed only when the reply has to
    // be handed to a kit.
    ASSERT_TRUE(ordered());
    EXPECT_EQ(Alert::text(), P::MSG_PAY_TYPE_WRONG);
    EXPECT_FALSE(LoadingSpinner::isShown());
}

TEST_F(Payment, TheDesktopHasNoPayKitAndTriesAgainNextTime) {
    P::PAY_TYPE = P::PAY_TYPE_IAPPPAY;
    Platform::type = Platform::TYPE_NORMAL;
    // The second round proves that a failed start is not remembered as done: pay tries again and
    // shows the box again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Alert::clear();
        P::pay(2001);
        EXPECT_EQ(Alert::text(), "支付平台初始化失败，错误代码unsupported");
        EXPECT_FALSE(LoadingSpinner::isShown());
    }
    // The start fails before the order step, so neither attempt reaches the game server.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Payment, AnOrderReplyWithoutOrderIdCallsNoKit) {
    build(P::PAY_TYPE_UC);
    P::login();
    // Replaces the fixture's order reply with one that has an amount but no order id. Without the
    // id a payment could not be matched to an order later, so the kit is not called.
    answerOrder({{"amount", 6}});
    toastMark.take();
    P::pay(2001);
    ASSERT_TRUE(ordered());
    EXPECT_TRUE(payCalls().empty());
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_EQ(lastToast(), P::TIP_PAY_FAILED);
}

TEST_F(Payment, ACompletionWithoutNumericJadeLeavesJadeAndAppliesTheRest) {
    build(P::PAY_TYPE_UC);
    P::login();
    // A text in place of the number must not turn into a balance of 0; the 120 jade stay, a trace
    // is left, and the callback and the first-purchase mark follow as usual.
    answerCompletion({{"jade", "lots"}});
    int called = 0;
    P::pay(2001, [&] { ++called; });
    ASSERT_TRUE(ordered());
    // UC reports a paid purchase with the level "0".
    status(E::PAY_RESULT_STATUS, "0");
    ASSERT_TRUE(completed());
    EXPECT_EQ(GameUtils::myInfo().diamond(), 120);
    EXPECT_TRUE(traces->contains("no jade balance"));
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(GameUtils::myInfo().hasFirstPayed());
}

TEST_F(Payment, ARefusedCompletionToasts) {
    build(P::PAY_TYPE_UC);
    P::login();
    // The exchange itself succeeds over HTTP; the status 52 in the body makes it a refusal.
    answer("/game/Pay/cmpltOrder", R"({"status":52,"info":"no","data":{}})");
    int called = 0;
    toastMark.take();
    P::pay(2001, [&] { ++called; });
    ASSERT_TRUE(ordered());
    status(E::PAY_RESULT_STATUS, "0");
    ASSERT_TRUE(completed());
    EXPECT_EQ(lastToast(), P::TIP_VERIFY_FAILED);
    // The callback stands for a confirmed purchase, so a refusal does not run it even though the
    // store reported the payment.
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(LoadingSpinner::isShown());
}

// ---- the App Store ----

class AppStorePayment : public Payment {
protected:
    void SetUp() override {
        Payment::SetUp();
        // Set directly and not through build, after the base SetUp, together with the two answers
        // that let the store start.
        P::PAY_TYPE = P::PAY_TYPE_APPSTORE;
        Platform::type = Platform::TYPE_IOS;
        ext.setResult(engine::InAppPurchase::EXT_ID, "isSupported", true);
        ext.setResult(engine::InAppPurchase::EXT_ID, "canMakePayments", true);
    }
    // Lists the product ids in the order they were asked for, so a test also sees a purchase made
    // twice.
    [[nodiscard]] std::vector<std::string> productsBought() const {
        std::vector<std::string> out;
        for (const auto& c : ext.callsOf(engine::InAppPurchase::EXT_ID, "purchase")) out.push_back(text(c.args.at(0)));
        return out;
    }
    // Lists the transactions handed back to the store as done.
    [[nodiscard]] std::vector<std::string> finished() const {
        std::vector<std::string> out;
        for (const auto& c : ext.callsOf(engine::InAppPurchase::EXT_ID, "finishTransaction"))
            out.push_back(text(c.args.at(0)));
        return out;
    }
    // Plays the store's report of a paid transaction; the receipt comes as the raw bytes 1, 2 and
    // 3.
    void complete(const std::string& productId) {
        ext.status(engine::InAppPurchase::EXT_ID, "purchaseCompleted",
                   R"({"id":"t-77","productId":")" + productId + R"(","productQuantity":1,"state":"purchased",)"
                   R"("date":"2026-12-28","receipt":[1,2,3]})");
    }
};

TEST_F(AppStorePayment, TheMonthCardIsProductTwelveAndItsReceiptIsConfirmed) {
    // The balance of 130 differs from both the 120 at the start and the usual 180, so the check at
    // the end can only be met by this reply.
    answerCompletion({{"jade", 130}, {"tranId", "t-77"}});
    int cards = 0;
    GameUtils::myInfo().addEventListener(MyEvent::MONTH_CARD_GET, [&](engine::Event&) { ++cards; });
    P::payMonthCard();
    EXPECT_EQ(productsBought(), std::vector<std::string>{"12"});
    EXPECT_TRUE(requestsTo("/game/Pay/placeOrder").empty() && server.requests().empty()) << "no order step";
    complete("12");
    ASSERT_TRUE(completed("/game/Pay/cmpltAppStoreOrder"));
    // AQID is the Base64 form of the three receipt bytes 1, 2 and 3.
    EXPECT_EQ(requestsTo("/game/Pay/cmpltAppStoreOrder").front().field("receipt"), "AQID");
    // The transaction is finished exactly once.
    EXPECT_EQ(finished(), std::vector<std::string>{"t-77"});
    EXPECT_EQ(cards, 1);
    EXPECT_EQ(GameUtils::myInfo().freeQbNum, 20);
    EXPECT_EQ(GameUtils::myInfo().vipDayLeft, 30);
    EXPECT_FALSE(GameUtils::myInfo().hasFirstPayed());
    EXPECT_EQ(GameUtils::myInfo().diamond(), 130);
}

TEST_F(AppStorePayment, TheOfferIsProductSeven) {
    P::pay(P::timeLimitId());
    // The offer keeps its number and is not shortened the way 100004 becomes product 4.
    EXPECT_EQ(productsBought(), std::vector<std::string>{"7"});
    complete("7");
    ASSERT_TRUE(completed("/game/Pay/cmpltAppStoreOrder"));
    EXPECT_TRUE(GameUtils::myInfo().timeLimitBuyDone());
}

TEST_F(AppStorePayment, ARefusalFinishesTheTransactionOnlyForAReceiptAlreadyUsed) {
    // Both replies name the transaction, so the status alone decides. 53 means the receipt was
    // already used and the transaction can be closed. After 52 it stays open, and StoreKit
    // delivers an unfinished transaction again, so the purchase is not lost.
    for (const int status : {53, 52}) {
        SCOPED_TRACE(status);
        ext.clearCalls();
        server.clearRequests();
        answer("/game/Pay/cmpltAppStoreOrder",
               R"({"status":)" + std::to_string(status) + R"(,"info":"x","data":{"tranId":"t-77"}})");
        toastMark.take();
        // The id 100004 is sold as product 4 in the store.
        P::pay(100004);
        complete("4");
        ASSERT_TRUE(completed("/game/Pay/cmpltAppStoreOrder"));
        EXPECT_EQ(lastToast(), P::TIP_VERIFY_FAILED);
        EXPECT_EQ(finished().size(), status == 53 ? 1U : 0U);
    }
}

TEST_F(AppStorePayment, AFailedPurchaseIsFinishedQuietly) {
    P::pay(100004);
    // A failed transaction has to be finished as well, or it would stay in the store's queue; the
    // game server is not told.
    ext.status(engine::InAppPurchase::EXT_ID, "purchaseFailed", R"({"id":"t-9","productId":"4"})");
    EXPECT_EQ(finished(), std::vector<std::string>{"t-9"});
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_FALSE(Alert::isShown());
    // A notification that is no transaction is dropped.
    ext.status(engine::InAppPurchase::EXT_ID, "purchaseCompleted", "not json");
    EXPECT_TRUE(traces->contains("no transaction"));
    // Neither the failed purchase nor the unreadable report may lead to a completion request.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(AppStorePayment, ADeviceWithoutPaymentsSaysSoAndTriesAgain) {
    // Overrides the answer from SetUp: the store is supported, but this device may not pay.
    ext.setResult(engine::InAppPurchase::EXT_ID, "canMakePayments", false);
    P::pay(100004);
    EXPECT_EQ(Alert::text(), P::MSG_NO_APPSTORE);
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_FALSE(P::isInit());
    // Since the refused start was not kept as done, the next purchase asks the device again and
    // goes through.
    ext.setResult(engine::InAppPurchase::EXT_ID, "canMakePayments", true);
    P::pay(100004);
    EXPECT_EQ(productsBought(), std::vector<std::string>{"4"});
}

}  // namespace
