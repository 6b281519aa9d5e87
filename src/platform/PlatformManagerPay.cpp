/*
 * Carries a purchase from the pay call to the granted goods. pay stores the pay id and success
 * callback in the shared state, and resumePay goes on from there: it starts the pay kit if needed,
 * then asks the game server for an order, whose reply selects the table row that hands it to a
 * store. A kit that must start first leads back to resumePay when it reports. A reported success
 * is confirmed at the server, and that answer updates the player. The App Store path places no
 * order and sends its receipt instead. The state has one slot for these values, so a second
 * purchase overwrites the first.
 */
#include "platform/PlatformManager.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ane/KitEvents.h"
#include "ane/QihooCont.h"
#include "ane/QihooKit.h"
#include "ane/StoreKit.h"
#include "app/Qel.h"
#include "data/config/ConfigInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/crypto/Base64.h"
#include "engine/native/InAppPurchase.h"
#include "net/UrlLoaderService.h"
#include "platform/NdComPlatformClient.h"
#include "platform/StoreSettings.h"
#include "platform/detail/StorePlatform.h"
#include "ui/Alert.h"
#include "ui/LoadingSpinner.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

// The payment: the pay kit's first start, the order at the game server, the
// store that takes it, and the confirmation.

namespace varnholt::detail::store {

namespace {

using engine::NativeArgs;
using engine::NativeValue;
using Json = nlohmann::json;
using P = PlatformManager;

void resumePay();
void placeOrder();

void box(const std::string& text) { Alert::show(text, {}, false, P::LABEL_CONFIRM); }

// The pay-only kits' first start: what waits for it.
void stopPayInitWait() {
    // This flag is what payKitReady tests, so a start reported after this point no longer resumes
    // a purchase.
    st().payInitWaiting = false;
    if (auto& t = st().payInitTimer) t->stop();  // kept: this may run inside its own tick
}

// A start that never reports ends the waiting purchase after the time-out.
void waitForPayInit(const std::function<void()>& giveUp) {
    // There is one wait at a time: the earlier timer is stopped, then replaced. giveUp is copied
    // into the listener because the caller's function object may be gone when the timer fires.
    stopPayInitWait();
    st().payInitWaiting = true;
    auto& timer = st().payInitTimer;
    timer = std::make_unique<engine::Timer>(P::payInitTimeoutMs, 1);
    timer->addEventListener(engine::Timer::TIMER_COMPLETE, [giveUp](engine::Event&) {
        engine::trace("the pay kit did not report its start in time; the purchase ends");
        // The flag falls before giveUp runs, so the wait already counts as over. giveUp may come
        // back through stopPayInitWait, which then stops the very timer that is ticking.
        st().payInitWaiting = false;
        giveUp();
    });
    timer->start();
}

// The kit and the handler name of the three kits that report their start and
// their pay results to a handler of the payment (iAppPay, MM, MM SMS).
std::optional<KitId> ownPayKit() {
    if (P::PAY_TYPE == P::PAY_TYPE_IAPPPAY) return KitId::IAppPay;
    if (P::PAY_TYPE == P::PAY_TYPE_MM) return KitId::MM;
    if (P::PAY_TYPE == P::PAY_TYPE_MM_SMS) return KitId::MMSMS;
    return std::nullopt;
}

const std::string ON_INIT = "onPlatformInitComplete";
const std::string ON_STATUS = "onStatus";

// Ends a start whatever its outcome. Besides levels sent by the kit it receives "unsupported" and
// "timeout" from initOwnPayKit, so all endings share one clean-up. Removing the handler first
// keeps a late report, after a time-out for instance, from resuming the purchase a second time.
void onPlatformInitComplete(const std::string& level) {
    if (auto kit = ownPayKit())
        if (auto* k = StoreKit::of(*kit)) k->removeStatusHandler(ON_INIT);
    stopPayInitWait();
    LoadingSpinner::hide();
    // Both spellings count as success. isInit has to be set before resumePay, which would
    // otherwise start the kit again. On failure it stays false, so the next purchase makes a new
    // attempt.
    if (level == "success" || level == "sucess") {
        st().isInit = true;
        resumePay();
    } else if (level == "1105") {
        box(P::MSG_PAY_1105);
    } else {
        box(P::MSG_PAY_INIT_FAILED + level);
    }
}

// Starts iAppPay or MM (SMS); a kit that is not there reports "unsupported".
void initOwnPayKit(KitId id) {
    auto* kit = StoreKit::of(id);
    if (!kit) {
        onPlatformInitComplete("unsupported");
        return;
    }
    // The handler and the timer are both in place before the kit is called, so even a report made
    // during the call is heard and ends the wait. Started afterwards, the timer would run on for a
    // start that had already been reported.
    kit->addStatusHandler(ON_INIT, [](engine::Event& e) {
        if (const auto* status = dynamic_cast<const engine::StatusEvent*>(&e)) onPlatformInitComplete(status->level());
    });
    waitForPayInit([] { onPlatformInitComplete("timeout"); });
    // The channel selects the iAppPay start function, the credentials and the notify address
    // together; channels not named here use the general set.
    if (id == KitId::IAppPay) {
        const int c = P::CHANNEL;
        if (c == P::CHANNEL_360SOCIAL || c == P::CHANNEL_38K3)
            kit->call(KitFunction::INIT_IAPPPAY_360_SOCIAL, {text("iapppay360Social.appId"),
                                                             text("iapppay360Social.appKey"),
                                                             accountUrl("/Pay/iAppPayNotify360Social")});
        else if (c == P::CHANNEL_LORBE)
            kit->call(KitFunction::INIT_IAPPPAY_LORBE,
                      {text("iapppayLorbe.appId"), text("iapppayLorbe.appKey"), accountUrl("/Pay/iAppPayNotifyQx")});
        else
            kit->call(KitFunction::INIT_IAPPPAY,
                      {text("iapppay.appId"), text("iapppay.appKey"), accountUrl("/Pay/iAppPayNotify")});
    } else if (id == KitId::MM) {
        kit->call(KitFunction::INIT, {text("mm.appId"), text("mm.appKey")});
    } else {
        kit->call(KitFunction::INIT, {text("mmsms.appId"), text("mmsms.appKey")});
    }
}

void onIAPPurchaseComplete(const engine::Transaction& tx);
void onIAPPurchaseFailed(const engine::Transaction& tx);

void initAppStore() {
    LoadingSpinner::hide();
    auto* iap = engine::InAppPurchase::get();
    if (!iap || !iap->isSupported() || !iap->canMakePayments()) {
        box(P::MSG_NO_APPSTORE);
        return;
    }
    iap->init();
    // resumePay is called below and would come straight back here if this flag were still false.
    st().isInit = true;
    // exchange returns the old value, so the listeners are added on the first start only. Added
    // twice, they would send each receipt to the server twice.
    if (!std::exchange(st().iapListening, true)) {
        iap->addEventListener(engine::TransactionEvent::PURCHASE_COMPLETED, [](engine::Event& e) {
            if (auto* t = dynamic_cast<engine::TransactionEvent*>(&e)) onIAPPurchaseComplete(t->transaction());
        });
        iap->addEventListener(engine::TransactionEvent::PURCHASE_FAILED, [](engine::Event& e) {
            if (auto* t = dynamic_cast<engine::TransactionEvent*>(&e)) onIAPPurchaseFailed(t->transaction());
        });
    }
    resumePay();
}

// The first purchase of a run starts its kit; a purchase nothing could resume
// ends at once.
void initPayment() {
    if (auto kit = ownPayKit()) return initOwnPayKit(*kit);
    if (P::PAY_TYPE == P::PAY_TYPE_APPSTORE) return initAppStore();
    // On desktop the Coolpad type skips this block and ends in the refusal at the bottom.
    if (P::PAY_TYPE == P::PAY_TYPE_COOLPAD && !onDesktop()) {
        if (!listen(H::Coolpad)) {
            LoadingSpinner::hide();
            box(P::MSG_PAY_INIT_FAILED + "unsupported");
            return;
        }
        // Its start failure is ignored by its handler: the time-out ends the wait.
        waitForPayInit([] {
            LoadingSpinner::hide();
            box(P::MSG_PAY_INIT_FAILED + "timeout");
        });
        callKit(KitId::Coolpad, KitFunction::INIT, {text("coolpad.appId"), text("coolpad.appKey")});
        return;
    }
    // A login kit whose login never ran, or a pay type without a kit.
    engine::trace("this build has no pay kit ready to start; the purchase ends");
    LoadingSpinner::hide();
    box(P::MSG_PAY_TYPE_WRONG);
}

// Step 3 onwards with the stored pay id.
void resumePay() {
    LoadingSpinner::show();
    // Reached from pay and again from each successful kit start. The first time isInit may be
    // false and control goes to initPayment; when the kit has reported, the same stored curID goes
    // through to the order.
    if (!st().isInit) return initPayment();
    if (P::PAY_TYPE == P::PAY_TYPE_APPSTORE) {
        // The App Store is asked for the product directly, without an order from the game server;
        // onIAPPurchaseComplete or onIAPPurchaseFailed carries on.
        if (auto* iap = engine::InAppPurchase::get()) iap->purchase(P::appStoreProductId(st().curID));
        return;
    }
    placeOrder();
}

// ---- the order reply ----

using detail::numberOf;
using detail::textOf;

// The two overloads differ in key order: plain Json writes keys sorted, ordered_json as they were
// added. Both give compact text and replace invalid UTF-8, so a broken nickname cannot make an
// order throw.
std::string dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }
std::string dump(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Keeps the type the server used: 6 stays an integer, 6.5 becomes a double and "6" stays text.
// Null, booleans, arrays and objects give a default value.
NativeValue asReceived(const Json& v) {
    if (v.is_number_integer()) return detail::int64Of(v);
    if (v.is_number()) return numberOf(v).value_or(0);
    if (v.is_string()) return v.get<std::string>();
    return {};
}

// The private data that several kits hand back to the account server.
std::string privateData(bool withOrderId) {
    // With uid 42 and order A1 this gives {"uid":42,"oid":"A1"}, or {"uid":42} without the order
    // id. The id comes from the shared state, so onPayServerCallback must have stored it first.
    nlohmann::ordered_json j;
    j["uid"] = GameUtils::myInfo().uid;
    if (withOrderId) j["oid"] = st().orderID;
    return dump(j);
}

std::string wholeText(double d) {
    // 120.0 becomes "120", where a JSON dump would write "120.0"; 12.5 takes the second path and
    // stays "12.5". The limit of 1e15 keeps the cast well inside the range of long long.
    if (d == std::trunc(d) && std::abs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    return Json(d).dump();
}

void payFailed(const char* why) {
    engine::trace(std::string("the order reply is unusable (") + why + "); no store is asked");
    LoadingSpinner::hide();
    TextAlert::showTextTips(P::TIP_PAY_FAILED);
}

void onStatus(const std::string& level);

// The pay kits of iAppPay and MM report their result to one handler of the purchase.
void listenPayResult(StoreKit* kit) {
    kit->addStatusHandler(ON_STATUS, [](engine::Event& e) {
        if (const auto* status = dynamic_cast<const engine::StatusEvent*>(&e)) onStatus(status->level());
    });
}

// What the game server's order reply holds, read once for every kit.
struct Order {
    // A reference, not a copy: an Order is valid only during the reply callback, so a row must
    // copy whatever it needs later.
    const Json& reply;
    std::string orderId;
    std::string desc;
    std::string payCode;
    std::optional<double> amount;  // none when missing or when its fen no 64-bit count holds

    // A missing key gives null. value() throws on anything but an object, which is why
    // onPayServerCallback refuses other replies before it builds an Order.
    [[nodiscard]] Json field(const char* key) const { return reply.value(key, Json()); }
    // A row that needs the amount is only reached with one (the order is refused first).
    [[nodiscard]] double yuan() const { return amount.value_or(0.0); }
    // The fraction is dropped before multiplying, so 6.5 gives 600. The product fits because
    // amounts of 9.0e16 and above are discarded earlier: 9.0e16 times 100 is 9.0e18, below the
    // 64-bit limit of about 9.22e18.
    [[nodiscard]] std::int64_t fen() const { return static_cast<std::int64_t>(std::trunc(yuan())) * 100; }
};

// iAppPay and MM (SMS): their own kit takes the order and reports its result
// to the purchase.
void payOnOwnKit(const NativeArgs& args, bool withSpinner) {
    // The dereference relies on the pay type being one of the three in ownPayKit; only their rows
    // call this function.
    auto* kit = StoreKit::of(*ownPayKit());
    if (!kit) return payFailed("no pay kit");
    // onPayServerCallback has already hidden the spinner, so a row that wants it during payment
    // must show it again; onStatus deals with it afterwards.
    if (withSpinner) LoadingSpinner::show();
    kit->call(KitFunction::PAY_ORDER, args);
    listenPayResult(kit);
}

// Which kit takes the order of each pay type and what it is given. A pay type
// in no row has no store to pay at.
struct PayRow {
    std::vector<int> payTypes;
    bool needsAmount;  // the order is refused when the reply has no usable amount
    // A plain function pointer, so the lambdas in the table can capture nothing and take their
    // data from the Order and the shared state.
    void (*pay)(const Order& order);
};

const std::vector<PayRow>& payRows() {
    // Built on the first call and never changed afterwards, so the row pointers handed out by
    // payRowOf stay valid.
    static const std::vector<PayRow> table = {
        {{P::PAY_TYPE_360, P::PAY_TYPE_360_NEW, P::PAY_TYPE_360_MARVO}, true,
         [](const Order& o) {
             if (!listen(H::Qihoo)) return unreachable(H::Qihoo);
             const auto& me = GameUtils::myInfo();
             const auto& s = st();
             QihooKit::qihoo().payOrder(o.fen(), o.orderId, me.uid, me.nickName, o.desc, s.curID, s.notifyUrl,
                                        Qel::GAME_NAME);
         }},
        {{P::PAY_TYPE_LENOVO}, true,
         [](const Order& o) {
             callKit(KitId::Lenovo, KitFunction::PAY_ORDER, {o.payCode, o.fen(), o.orderId, privateData(false)});
         }},
        {{P::PAY_TYPE_IAPPPAY}, false,
         [](const Order& o) { payOnOwnKit({o.payCode, o.orderId, privateData(false)}, false); }},
        {{P::PAY_TYPE_MM}, false, [](const Order& o) { payOnOwnKit({o.payCode, privateData(true)}, false); }},
        {{P::PAY_TYPE_MM_SMS}, false, [](const Order& o) { payOnOwnKit({o.payCode, o.orderId}, true); }},
        {{P::PAY_TYPE_OPPO}, true,
         [](const Order& o) {
             // The amount goes out as a floating-point number of hundredths here and for Wdj,
             // while the rows that use fen() send an integer.
             callKit(KitId::Nearme, KitFunction::PAY_ORDER,
                     {o.yuan() * 100, o.desc, "X" + o.desc, accountUrl("/Pay/nearmePayNotify"), o.orderId,
                      std::int64_t{1}});
         }},
        {{P::PAY_TYPE_WDJ, P::PAY_TYPE_WDJ_MARVO}, true,
         [](const Order& o) {
             onKit(H::Wdj, KitId::Wdj, KitFunction::PAY_ORDER, {o.yuan() * 100, o.desc, Qel::GAME_NAME, o.orderId});
         }},
        {{P::PAY_TYPE_MI}, true,
         [](const Order& o) {
             const auto& me = GameUtils::myInfo();
             const auto& server = UrlLoaderService::curServer();
             nlohmann::ordered_json info;
             info["jade"] = wholeText(me.diamond());
             info["vip"] = "0";
             info["level"] = std::to_string(me.level());
             info["party"] = "null";
             info["name"] = me.nickName;
             info["uid"] = std::to_string(me.uid);
             info["serverName"] = server ? server->name : std::string();
             // The amount is passed on in the type the server sent, not as the parsed number; that
             // number only served to show the reply is usable.
             onKit(H::Mi, KitId::Mi, KitFunction::PAY_WITH_AMOUNT,
                   {asReceived(o.field("amount")), o.orderId, dump(info)});
         }},
        {{P::PAY_TYPE_AMIGO}, false,
         [](const Order& o) {
             nlohmann::ordered_json order;
             order["api_key"] = StoreSettings::value("amigo.apiKey");
             order["out_order_no"] = o.orderId;
             // Copied from the reply with its JSON type unchanged; it is null when the server
             // leaves it out.
             order["submit_time"] = o.field("submit_time");
             onKit(H::Amigo, KitId::Amigo, KitFunction::PAY_ORDER, {dump(order), text("amigo.payIcon")});
         }},
        {{P::PAY_TYPE_UC}, true,
         [](const Order& o) {
             const auto& me = GameUtils::myInfo();
             onKit(H::Uc, KitId::Uc, KitFunction::PAY_ORDER,
                   {o.fen(), o.orderId, std::to_string(me.uid), me.nickName, std::to_string(me.level())});
         }},
        {{P::PAY_TYPE_BAIDU}, true,
         [](const Order& o) {
             // This kit gets whole yuan instead of fen: 6.9 is sent as 6.
             onKit(H::Baidu, KitId::Duoku, KitFunction::PAY_ORDER,
                   {static_cast<std::int64_t>(std::trunc(o.yuan())), o.orderId});
         }},
        {{P::PAY_TYPE_VIVO}, false,
         [](const Order& o) {
             // The server nests this store's fields in an object of their own. It is checked first
             // because the lookups below would throw on anything else.
             const auto vivo = o.field("vivoOrder");
             if (!vivo.is_object()) return payFailed("no Vivo order");
             const auto v = [&](const char* key) { return textOf(vivo.value(key, Json())); };
             onKit(H::Vivo, KitId::Vivo, KitFunction::PAY_ORDER,
                   {st().vivoUid, v("amount"), v("productName"), v("productDesc"), text("vivo.appId"), v("vivoOrder"),
                    v("signature")});
         }},
        {{P::PAY_TYPE_ANZHI}, true,
         [](const Order& o) {
             onKit(H::Anzhi, KitId::Anzhi, KitFunction::PAY_ORDER, {o.fen(), o.desc, o.orderId});
         }},
        {{P::PAY_TYPE_COOLPAD}, true,
         [](const Order& o) {
             onKit(H::Coolpad, KitId::Coolpad, KitFunction::PAY_ORDER,
                   {o.payCode, o.fen(), o.orderId, privateData(false)});
         }},
        {{P::PAY_TYPE_GAMEBOX}, true,
         [](const Order& o) {
             onKit(H::Gamebox, KitId::Gamebox, KitFunction::PAY_ORDER,
                   {textOf(o.field("amount")), o.orderId, o.desc});
         }},
        {{P::PAY_TYPE_DOWNJOY}, true,
         [](const Order& o) {
             onKit(H::Downjoy, KitId::Downjoy, KitFunction::PAY_ORDER, {o.fen(), o.orderId, o.desc});
         }},
        {{P::PAY_TYPE_MZ}, false,
         [](const Order& o) { onKit(H::Mz, KitId::Mz, KitFunction::PAY_ORDER, {dump(o.field("extraOrder"))}); }},
        {{P::PAY_TYPE_YYH}, false,
         [](const Order& o) {
             // The reply is const, so a copy takes the two extra settings before the whole object
             // goes to the kit.
             Json order = o.reply;
             order["payAppId"] = StoreSettings::value("yyh.payAppId");
             order["payAppKey"] = StoreSettings::value("yyh.payAppKey");
             onKit(H::Yyh, KitId::Yyh, KitFunction::PAY_ORDER, {dump(order)});
         }},
        {{P::PAY_TYPE_SD}, false,
         [](const Order& o) { onKit(H::Sd, KitId::Sd, KitFunction::PAY_ORDER, {dump(o.reply)}); }},
        {{P::PAY_TYPE_91, P::PAY_TYPE_91_test}, false,
         [](const Order& o) {
             if (!listen(H::Nd)) return unreachable(H::Nd);
             NdComPlatformClient::getInstance().payOrder(dump(o.reply), st().curID);
         }},
    };
    return table;
}

const PayRow* payRowOf(int payType) {
    // The first row that lists the pay type wins, so a type should appear in one row only. The
    // null result is turned into the wrong pay type message by onPayServerCallback.
    for (const auto& row : payRows())
        for (int t : row.payTypes)
            if (t == payType) return &row;
    return nullptr;
}

void onPayServerCallback(const Json& reply) {
    if (!reply.is_object()) return payFailed("no object");
    Order order{reply, textOf(reply.value("orderId", Json())), {}, {}, {}};
    // Refused before the shared state is touched, so an unusable reply does not overwrite the
    // stored order id.
    if (order.orderId.empty()) return payFailed("no order id");
    // Must be stored before the row runs: privateData reads it while the order is built, and
    // sendCompleteOrder needs it once the store reports success.
    st().orderID = order.orderId;
    LoadingSpinner::hide();
    order.desc = textOf(order.field("desc"));
    order.payCode = textOf(order.field("payCode"));
    order.amount = numberOf(order.field("amount"));
    // Written as a negated "less than" so that NaN, for which every comparison is false, is
    // discarded along with amounts too large for fen().
    if (order.amount && !(std::abs(*order.amount) < 9.0e16)) order.amount.reset();
    const auto* row = payRowOf(P::PAY_TYPE);
    if (!row) return box(P::MSG_PAY_TYPE_WRONG);
    // Only rows that use the amount insist on it; the others go ahead without one, as their kits
    // get their price data in another way or not from this field.
    if (row->needsAmount && !order.amount) return payFailed("no amount");
    row->pay(order);
}

void placeOrder() {
    UrlLoaderService::payOrder(st().curID, P::PAY_TYPE, [](const Json& reply) { onPayServerCallback(reply); });
}

void onStatus(const std::string& level) {
    // The handler is detached on the first report, good or bad, so one order cannot be completed
    // twice by a repeated status; the next order attaches it again.
    if (auto kit = ownPayKit())
        if (auto* k = StoreKit::of(*kit)) k->removeStatusHandler(ON_STATUS);
    if (level == "success" || level == "11")
        paid();  // the spinner stays up until the completion
    else
        LoadingSpinner::hide();
}

// ---- completion ----

void completeOrderCallback(const Json& data) {
    auto& s = st();
    LoadingSpinner::hide();
    TextAlert::showTextTips(P::TIP_PAID);
    // The slot is emptied before the call, so the callback runs once per purchase and may store a
    // new one.
    if (auto back = std::exchange(s.paySuccBack, nullptr)) back();
    auto& me = GameUtils::myInfo();
    const Json none;
    const auto& fields = data.is_object() ? data : none;
    if (auto jade = numberOf(fields.value("jade", Json())))
        me.setDiamond(*jade);
    else
        engine::trace("the order completion gives no jade balance; jade stays as it is");
    if (P::PAY_TYPE == P::PAY_TYPE_APPSTORE) {
        const auto tranId = textOf(fields.value("tranId", Json()));
        // The transaction is closed only now that the server has confirmed the receipt; until it
        // is finished, the App Store keeps it in its queue.
        if (auto* iap = engine::InAppPurchase::get(); iap && !tranId.empty()) iap->finishTransaction(tranId);
    }
    // The last three digits of the pay id decide: 2007 and 7 both leave 7 and set the flag, while
    // 2017 leaves 17 and does not.
    if (s.curID % 1000 == 7) me.setTimeLimitBuyDone(true);
    // The month card has its own benefits and event, and buying it does not set the first-payment
    // flag because that sits in the else branch.
    if (s.curID == P::monthCardId()) {
        me.freeQbNum = 20;
        me.vipDayLeft = 30;
        MyEvent e(MyEvent::MONTH_CARD_GET);
        me.dispatchEvent(e);
    } else if (!me.hasFirstPayed()) {
        me.setHasFirstPayed(true);
    }
}

void completeOrderFailedCallback(const Json& data) {
    LoadingSpinner::hide();
    if (P::PAY_TYPE == P::PAY_TYPE_APPSTORE && data.is_object()) {
        const auto status = data.value("server_status", Json());
        const auto tranId = textOf(data.value("tranId", Json()));
        // A receipt the server reports as already used has nothing left to confirm, so its
        // transaction is closed. After other failures it stays open. A missing status is an empty
        // optional and never equals the constant.
        if (numberOf(status) == double{P::STATUS_RECEIPT_USED} && !tranId.empty())
            if (auto* iap = engine::InAppPurchase::get()) iap->finishTransaction(tranId);
    }
    TextAlert::showTextTips(P::TIP_VERIFY_FAILED);
}

void sendCompleteOrder() {
    LoadingSpinner::show();
    // The order id is read when the delay has run out, not when the kit reported its success.
    UrlLoaderService::completeOrder(st().orderID, completeOrderCallback, completeOrderFailedCallback);
}

// Every pay success completes its order a second later, on the frame clock.
void scheduleCompleteOrder() { GameUtils::addSimpleDelayCall(sendCompleteOrder, 1); }

void sendAppStoreCompleteOrder(const std::string& receipt) {
    LoadingSpinner::show();
    UrlLoaderService::completeAppStoreOrder(receipt, completeOrderCallback, completeOrderFailedCallback);
}

void onIAPPurchaseComplete(const engine::Transaction& tx) {
    if (tx.receipt.empty()) {
        engine::trace("the App Store completed a purchase without a receipt; nothing is confirmed");
        LoadingSpinner::hide();
        return;
    }
    // The raw receipt is sent as Base64 text. The transaction is deliberately not finished here;
    // that waits for the server's answer in the completion callbacks.
    sendAppStoreCompleteOrder(engine::Base64::encode(tx.receipt));
}

void onIAPPurchaseFailed(const engine::Transaction& tx) {
    // A failed purchase has nothing to confirm, so its transaction is finished at once and does
    // not linger in the payment queue.
    if (auto* iap = engine::InAppPurchase::get()) iap->finishTransaction(tx.id);
    LoadingSpinner::hide();
}

}  // namespace

void paid() {
    // The spinner covers the one-second delay as well as the request; one of the two completion
    // callbacks takes it down.
    LoadingSpinner::show();
    scheduleCompleteOrder();
}

void payKitReady() {
    // A kit may report ready with no purchase pending, or after the time-out. isInit is then left
    // alone, so a later purchase starts the kit anew.
    if (!st().payInitWaiting) return;  // no purchase waits
    stopPayInitWait();
    st().isInit = true;
    resumePay();
}

}  // namespace varnholt::detail::store

namespace varnholt {

using namespace detail::store;

void PlatformManager::pay(int payId, std::function<void()> onSuccess) {
    auto& s = st();
    s.paySuccBack = std::move(onSuccess);
    // Without ISNET the purchase ends here: no kit is started, no order is placed and curID keeps
    // its earlier value.
    if (!ConfigInfo::ISNET) return;
    s.curID = payId;
    resumePay();
}

}  // namespace varnholt
