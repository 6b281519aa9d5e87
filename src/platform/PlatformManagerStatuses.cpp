/*
 * Turns the statuses that the store kits report into the game's login, logout, payment and restart
 * reactions. listen() subscribes a handler to its kit's dispatcher. Each status event then reaches
 * handleStatus(), which looks its code up in the handler's table rows and runs the row's before
 * step, its reaction and its after step, in that order. A code without a row gets the handler's
 * fallback reaction and no steps. Results leave through PlatformManager's boxes, the announced
 * platform events, the device token in UrlLoaderService and the run state behind st().
 */
#include "platform/PlatformManager.h"

#include <optional>
#include <utility>
#include <vector>

#include "ane/KitEvents.h"
#include "ane/QihooCont.h"
#include "ane/QihooKit.h"
#include "ane/StoreKit.h"
#include "engine/core/Trace.h"
#include "net/UrlLoaderService.h"
#include "platform/NdComPlatformClient.h"
#include "platform/PlatformEvent.h"
#include "platform/detail/StatusLevel.h"
#include "platform/detail/StorePlatform.h"
#include "ui/Alert.h"
#include "ui/LoadingSpinner.h"
#include "ui/TextAlert.h"

// What each store kit's statuses lead to: one table of handlers, one row per
// status code, and the reactions the rows name.

namespace varnholt::detail::store {

namespace {

// What a status leads to: the shared reactions, then the steps a single
// handler takes.
enum class R {
    // react() holds the one switch over these values and has no default branch, so a value added
    // here without a case there would do nothing at run time.
    None,
    Ready,             // announce INIT_COMPLETE
    Token,             // store the device token, announce LOGIN_COMPLETE
    AskLogin,          // "please log in first", its button logs in
    LoggedOut,         // announce LOGOUT_COMPLETE, then ask to log in again
    Restart,           // the restart box
    RestartByVersion,  // the restart box from Android 4.1 on, else the locked box
    Paid,
    // The status level is shown behind the tip as the code; PayFailed shows its tip without one.
    PayFailedCode,
    PayFailed,
    PayCancelled,
    CodedPay,          // "0" paid, "-1" cancelled, else failed with the code
    PlatformError,
    UcPreInitDone,
    UcExitDone,
    BaiduInitRetry,
    BaiduPayFailed,
    AnzhiLogoutFailed,
    AnzhiExit,
    OpenShop,
    NdLoggedOut,
    AisiLoginAgain,
};

// How the level is read before the reaction.
enum class Level {
    Text,        // as it is
    Json,        // a JSON object text with `device_token` (and the kit's uid)
    Xml,         // the Aisi XML: the token in `paramToken`
    Version,     // an Android version text
    YyhVersion,  // the version the Yingyonghui kit's initialisation reported
};

// A step beside the reaction.
enum class Step { None, Unregister, ShowSprite, UcFloatButton, ShowFloaticon, ShowPlatformBtn, KeepYyhVersion };

struct Row {
    // Held by reference, so it has to name a string that outlives the table, such as a static
    // constant. A text built on the spot would be gone once the table is initialised, and the
    // later comparison would read freed memory.
    const std::string& code;
    R reaction;
    // Looked at only by the Token and RestartByVersion reactions; the others take the level as the
    // raw text it is.
    Level level = Level::Text;
    // Runs ahead of the reaction. Account switches use it to unregister, so that the handler is
    // already off the kit when the restart box opens.
    Step before = Step::None;
    Step after = Step::None;
};

struct Handler {
    H id;
    // Also the key under which listen() registers the handler and unlisten() removes it again.
    const char* name;
    const char* kitName;       // for trace lines
    std::vector<Row> rows;
    // PlatformError for most kits; 91 and Aisi have None, so a code they do not name is ignored
    // there instead of opening the error box.
    R other;                   // every code the handler does not name
    // handleStatus() takes such a handler off before it reacts, so the next call on the kit has to
    // register it again, as onKit() does.
    bool unregisterEvery;      // hears one status per registration
    // Null for kits whose login is no JSON; jsonLogin() then looks for no user id.
    const char* uidKey = nullptr;  // the JSON login's user id beside the token
};

using E = KitEvents;

// Built once on first use and constant from then on, which is why handlerOf() may hand out
// references into it and handleStatus() may keep one through a whole reaction. Within a handler
// the first row with a matching code wins.
const std::vector<Handler>& handlers() {
    static const std::vector<Handler> table = {
        {H::Qihoo, "handle360PlatformStatus", "Qihoo 360",
         {{E::INIT_SUCCESS_STATUS, R::Ready}, {E::LOGIN_SUCCESS_STATUS, R::Token},
          {E::LOGIN_FAILED_STATUS, R::AskLogin}, {E::PAY_SUCCESS_STATUS, R::Paid},
          {E::PAY_FAIL_STATUS, R::PayFailedCode}},
         R::PlatformError, false},
        {H::Lenovo, "handleLenovoPlatformStatus", "Lenovo",
         {{E::INIT_SUCCESS_STATUS, R::Ready}, {E::INIT_FAIL_STATUS, R::None}, {E::LOGIN_SUCCESS_STATUS, R::Token},
          {E::LOGIN_FAILED_STATUS, R::AskLogin}, {E::LOGOUT_SUCCESS_STATUS, R::LoggedOut},
          {E::PAY_SUCCESS_STATUS, R::Paid}, {E::PAY_FAIL_STATUS, R::PayFailed}},
         R::PlatformError, false},
        {H::Nearme, "handleNearmePlatformStatus", "Oppo",
         {{NearmeEvents::NEARME_SDK_STATUS, R::Ready},
          {NearmeEvents::NEARME_LOGIN_SUCCESS_STATUS, R::Token, Level::Text, Step::None, Step::ShowSprite},
          {NearmeEvents::NEARME_LOGIN_FAILED_STATUS, R::AskLogin},
          {NearmeEvents::NEARME_SWITCH_ACCOUNT_SUCCESS_STATUS, R::Restart, Level::Text, Step::Unregister},
          {NearmeEvents::NEARME_PAY_STATUS, R::CodedPay}},
         R::PlatformError, false},
        {H::Wdj, "handleWdjPlatformStatus", "Wandoujia",
         {{WdjEvents::WDJ_SDK_STATUS, R::Ready}, {WdjEvents::WDJ_LOGIN_SUCCESS_STATUS, R::Token},
          {WdjEvents::WDJ_LOGIN_FAILED_STATUS, R::AskLogin}, {WdjEvents::WDJ_PAY_STATUS, R::CodedPay}},
         R::PlatformError, true},
        {H::Mi, "handleMiPlatformStatus", "Xiaomi",
         {{MiEvents::MI_SDK_STATUS, R::Ready}, {MiEvents::MI_LOGIN_SUCCESS_STATUS, R::Token},
          {MiEvents::MI_LOGIN_FAILED_STATUS, R::AskLogin}, {MiEvents::MI_PAY_STATUS, R::CodedPay}},
         R::PlatformError, true},
        {H::Amigo, "handleAmigoPlatformStatus", "Gionee",
         {{E::INIT_SUCCESS_STATUS, R::Ready}, {E::LOGIN_SUCCESS_STATUS, R::Token},
          {E::LOGIN_FAILED_STATUS, R::AskLogin}, {E::PAY_SUCCESS_STATUS, R::Paid},
          {E::PAY_FAIL_STATUS, R::PayFailedCode}},
         R::PlatformError, false},
        {H::Uc, "handleUCPlatformStatus", "UC",
         {{UcEvents::UC_SDK_STATUS, R::UcPreInitDone},
          {UcEvents::UC_LOGIN_SUCCESS_STATUS, R::Token, Level::Text, Step::None, Step::UcFloatButton},
          {UcEvents::UC_LOGIN_FAILED_STATUS, R::AskLogin}, {UcEvents::UC_PAY_STATUS, R::CodedPay},
          {UcEvents::UC_EXIT_CONTINUE_STATUS, R::None}, {UcEvents::UC_EXIT_STATUS, R::UcExitDone}},
         R::PlatformError, false},
        {H::Baidu, "handleBaiduPlatformStatus", "Baidu",
         {{E::INIT_SUCCESS_STATUS, R::Ready}, {E::INIT_FAIL_STATUS, R::BaiduInitRetry},
          {E::LOGIN_SUCCESS_STATUS, R::Token}, {E::LOGIN_FAILED_STATUS, R::Restart},
          {E::LOGIN_CANCEL_STATUS, R::AskLogin}, {E::PAY_SUCCESS_STATUS, R::Paid},
          {E::SWITCH_ACCOUNT_SUCCESS_STATUS, R::RestartByVersion, Level::Version, Step::None, Step::Unregister},
          {E::PAY_FAIL_STATUS, R::BaiduPayFailed}},
         R::PlatformError, false},
        {H::Vivo, "handleVivoPlatformStatus", "Vivo",
         {{E::INIT_SUCCESS_STATUS, R::Ready}, {E::LOGIN_SUCCESS_STATUS, R::Token, Level::Json},
          {E::LOGIN_FAILED_STATUS, R::AskLogin}, {E::PAY_SUCCESS_STATUS, R::Paid},
          {E::PAY_FAIL_STATUS, R::PayFailed}},
         R::PlatformError, false, "vivoUid"},
        {H::Anzhi, "handleAnzhiPlatformStatus", "Anzhi",
         {{E::INIT_SUCCESS_STATUS, R::Ready}, {E::INIT_FAIL_STATUS, R::None},
          {E::LOGIN_SUCCESS_STATUS, R::Token, Level::Text, Step::None, Step::ShowFloaticon},
          {E::LOGIN_FAILED_STATUS, R::AskLogin}, {E::LOGOUT_SUCCESS_STATUS, R::Restart},
          {E::SWITCH_ACCOUNT_SUCCESS_STATUS, R::Restart}, {E::LOGOUT_FAILED_STATUS, R::AnzhiLogoutFailed},
          {E::PAY_SUCCESS_STATUS, R::Paid}, {E::PAY_FAIL_STATUS, R::PayFailedCode},
          {E::EXIT_SDK_SUCCESS_STATUS, R::AnzhiExit}},
         R::PlatformError, false},
        {H::Coolpad, "handleCoolpadPlatformStatus", "Coolpad",
         {{E::INIT_SUCCESS_STATUS, R::Ready}, {E::INIT_FAIL_STATUS, R::None}, {E::PAY_SUCCESS_STATUS, R::Paid},
          {E::PAY_FAIL_STATUS, R::PayFailedCode}},
         R::PlatformError, false},
        {H::Gamebox, "handleGameboxPlatformStatus", "Huawei game box",
         {{E::INIT_SUCCESS_STATUS, R::Ready}, {E::INIT_FAIL_STATUS, R::None},
          {E::LOGIN_SUCCESS_STATUS, R::Token, Level::Json, Step::None, Step::ShowPlatformBtn},
          {E::LOGIN_FAILED_STATUS, R::AskLogin}, {E::LOGOUT_SUCCESS_STATUS, R::LoggedOut},
          {E::PAY_SUCCESS_STATUS, R::Paid}, {E::PAY_FAIL_STATUS, R::PayFailedCode},
          {E::SWITCH_ACCOUNT_SUCCESS_STATUS, R::RestartByVersion, Level::Version, Step::Unregister},
          {E::SWITCH_ACCOUNT_FAIL_STATUS, R::None}},
         R::PlatformError, false, "huaweiUid"},
        {H::Downjoy, "handleDownjoyPlatformStatus", "Downjoy",
         {{E::INIT_SUCCESS_STATUS, R::Ready}, {E::INIT_FAIL_STATUS, R::None},
          {E::LOGIN_SUCCESS_STATUS, R::Token, Level::Json}, {E::LOGIN_FAILED_STATUS, R::AskLogin},
          {E::LOGOUT_SUCCESS_STATUS, R::LoggedOut}, {E::PAY_SUCCESS_STATUS, R::Paid},
          {E::PAY_FAIL_STATUS, R::PayFailedCode},
          {E::SWITCH_ACCOUNT_SUCCESS_STATUS, R::Restart, Level::Text, Step::Unregister},
          {E::SWITCH_ACCOUNT_FAIL_STATUS, R::None}},
         R::PlatformError, false, "downjoyUid"},
        {H::Mz, "handleMzPlatformStatus", "Meizu",
         {{E::INIT_SUCCESS_STATUS, R::Ready}, {E::INIT_FAIL_STATUS, R::None}, {E::LOGIN_SUCCESS_STATUS, R::Token},
          {E::LOGIN_FAILED_STATUS, R::AskLogin}, {E::LOGOUT_SUCCESS_STATUS, R::LoggedOut},
          {E::PAY_SUCCESS_STATUS, R::Paid}, {E::PAY_FAIL_STATUS, R::PayFailed},
          {E::PAY_CANCEL_STATUS, R::PayCancelled}},
         R::PlatformError, false},
        {H::Yyh, "handleYYHPlatformStatus", "Yingyonghui",
         {{E::INIT_SUCCESS_STATUS, R::Ready, Level::Text, Step::KeepYyhVersion},
          {E::INIT_FAIL_STATUS, R::None}, {E::LOGIN_SUCCESS_STATUS, R::Token},
          {E::LOGIN_FAILED_STATUS, R::AskLogin}, {E::LOGOUT_SUCCESS_STATUS, R::LoggedOut},
          {E::PAY_SUCCESS_STATUS, R::Paid}, {E::PAY_FAIL_STATUS, R::PayFailed},
          {E::PAY_CANCEL_STATUS, R::PayCancelled},
          {E::SWITCH_ACCOUNT_SUCCESS_STATUS, R::RestartByVersion, Level::YyhVersion, Step::Unregister},
          {E::SWITCH_ACCOUNT_FAIL_STATUS, R::None}, {E::OPEN_SHOP, R::OpenShop}},
         R::PlatformError, false},
        {H::Sd, "handleSDPlatformStatus", "Shanda",
         {{E::INIT_SUCCESS_STATUS, R::Ready}, {E::INIT_FAIL_STATUS, R::None}, {E::LOGIN_SUCCESS_STATUS, R::Token},
          {E::LOGIN_FAILED_STATUS, R::AskLogin}, {E::LOGOUT_SUCCESS_STATUS, R::LoggedOut},
          {E::PAY_SUCCESS_STATUS, R::Paid}, {E::PAY_FAIL_STATUS, R::PayFailed},
          {E::PAY_CANCEL_STATUS, R::PayCancelled}},
         R::PlatformError, false},
        {H::Nd, "handle91Status", "91",
         {{E::INIT_SUCCESS_STATUS, R::Ready}, {E::LOGIN_SUCCESS_STATUS, R::Token},
          {E::LOGIN_FAILED_STATUS, R::AskLogin}, {E::LOGOUT_SUCCESS_STATUS, R::NdLoggedOut},
          {E::PAY_SUCCESS_STATUS, R::Paid}, {E::PAY_FAIL_STATUS, R::PayFailed}},
         R::None, false},
        {H::Aisi, "handleAisiStatus", "Aisi",
         {{AisiEvents::LOGIN, R::Token, Level::Xml}, {AisiEvents::VERIFYING_UPDATE_PASS, R::AisiLoginAgain},
          {AisiEvents::LOG_OFF, R::Restart}, {AisiEvents::PAY_RESULT, R::None},
          {AisiEvents::CLOSED_CENTER_VIEW, R::None}, {AisiEvents::CLOSE_PAGE_VIEW, R::None},
          {AisiEvents::CLOSE_WEB_VIEW, R::None}},
         R::None, false},
    };
    return table;
}

const Handler& handlerOf(H id) {
    for (const auto& h : handlers())
        if (h.id == id) return h;
    // Each value of H has an entry today, so the search succeeds. A new value without an entry
    // would take over the first handler's name and rows, so the enum and the table have to grow
    // together.
    return handlers().front();
}


// The kit behind a handler; null (traced) where it does not exist.
engine::StatusDispatcher* sourceOf(H id) {
    switch (id) {
        case H::Qihoo:
            // An exception from starting the kit becomes a null source, so listen() returns false
            // and onKit() shows the platform-error box instead of passing the exception on to its
            // caller.
            try {
                return &QihooKit::qihoo();
            } catch (const std::exception& e) {
                engine::trace(std::string("the Qihoo 360 kit cannot start: ") + e.what());
                return nullptr;
            }
        case H::Nd: {
            auto& client = NdComPlatformClient::getInstance();
            // The client object can be had either way; without its context it counts as a kit that
            // does not exist.
            return client.hasContext() ? &client : nullptr;
        }
        case H::Nearme: return StoreKit::of(KitId::Nearme);
        case H::Lenovo: return StoreKit::of(KitId::Lenovo);
        case H::Wdj: return StoreKit::of(KitId::Wdj);
        case H::Mi: return StoreKit::of(KitId::Mi);
        case H::Amigo: return StoreKit::of(KitId::Amigo);
        case H::Uc: return StoreKit::of(KitId::Uc);
        // The Baidu handler listens to the kit filed under Duoku, the one pair here whose two
        // names differ.
        case H::Baidu: return StoreKit::of(KitId::Duoku);
        case H::Vivo: return StoreKit::of(KitId::Vivo);
        case H::Anzhi: return StoreKit::of(KitId::Anzhi);
        case H::Coolpad: return StoreKit::of(KitId::Coolpad);
        case H::Gamebox: return StoreKit::of(KitId::Gamebox);
        case H::Downjoy: return StoreKit::of(KitId::Downjoy);
        case H::Mz: return StoreKit::of(KitId::Mz);
        case H::Yyh: return StoreKit::of(KitId::Yyh);
        case H::Sd: return StoreKit::of(KitId::Sd);
        case H::Aisi: return StoreKit::of(KitId::Aisi);
    }
    return nullptr;
}

// Declared ahead because listen() needs it, while its body needs step(), which in turn calls
// unlisten().
void handleStatus(H id, const engine::StatusEvent& status);

}  // namespace

// The registered lambda captures only the id by value and finds its table entry anew for each
// event, so it holds no pointer to a kit or row that could go stale.
bool listen(H id) {
    auto* source = sourceOf(id);
    if (!source) return false;
    source->addStatusHandler(handlerOf(id).name, [id](engine::Event& e) {
        // The dispatcher passes the base event type; the cast lets status events through and drops
        // the rest.
        if (const auto* status = dynamic_cast<const engine::StatusEvent*>(&e)) handleStatus(id, *status);
    });
    return true;
}

// May run while the kit is still delivering a status, since both step() and handleStatus() call it
// from inside the handler. A kit that does not exist has nothing to remove.
void unlisten(H id) {
    if (auto* source = sourceOf(id)) source->removeStatusHandler(handlerOf(id).name);
}

void unreachable(H id) {
    engine::trace(std::string("the store kit ") + handlerOf(id).kitName + " is not there; its platform fails");
    PlatformManager::showPlatformError();
}

// The order matters: the handler is registered before the call, so a status that the kit reports
// from inside the call is already heard. When registration fails, the function is not called at
// all.
void onKit(H id, KitId kit, const std::string& function, const engine::NativeArgs& args) {
    if (!listen(id)) {
        unreachable(id);
        return;
    }
    // listen() found its source by handler id, and for Qihoo and 91 not through StoreKit, so this
    // lookup by kit id needs its own null check.
    if (auto* k = StoreKit::of(kit)) k->call(function, args);
}

namespace {

// The button starts the login again, so a login that keeps failing comes back to this box each
// time.
void askLogin() { Alert::show(PlatformManager::MSG_ASK_LOGIN, [] { PlatformManager::login(); }, false, PlatformManager::LABEL_LOGIN); }

void restartBox() {
    Alert::show(PlatformManager::MSG_RESTART, [] { PlatformManager::restartAppByService(); }, false,
                PlatformManager::LABEL_CONFIRM);
}

// Has an empty callback, unlike restartBox(), so confirming starts nothing; the alert is then
// locked.
void lockedBox(const std::string& text) {
    Alert::show(text, {}, false, PlatformManager::LABEL_CONFIRM);
    Alert::lock();
}

// Ends the wait for the payment before showing the tip. The code is appended as the kit gave it,
// so an empty level leaves the tip with nothing behind it.
void payFailedWithCode(const std::string& code) {
    LoadingSpinner::hide();
    TextAlert::showTextTips(PlatformManager::TIP_PAY_FAILED_CODE + code);
}

// Serves both the before and the after step of a row. Only Unregister needs the handler and only
// KeepYyhVersion needs the level.
void step(Step s, const Handler& h, const std::string& level) {
    switch (s) {
        case Step::None: break;
        case Step::Unregister: unlisten(h.id); break;
        case Step::ShowSprite: callKit(KitId::Nearme, KitFunction::SET_SPRITE, {std::int64_t{1}}); break;
        case Step::UcFloatButton:
            callKit(KitId::Uc, KitFunction::CREATE_FLOAT_BUTTON);
            PlatformManager::showPlatformBtn();
            break;
        case Step::ShowFloaticon: callKit(KitId::Anzhi, KitFunction::SHOW_FLOATICON, {true}); break;
        case Step::ShowPlatformBtn: PlatformManager::showPlatformBtn(); break;
        // The version is at hand only in the initialisation status, so it is kept as a number for
        // a later account switch: "4.1.2" is stored as 412.
        case Step::KeepYyhVersion: st().yyhAndroidVersion = detail::androidVersion(level); break;
    }
}

// The device token of a login status; none (traced by the kit's name, never
// the level) when the level is not of the kit's form.
std::optional<std::string> tokenOf(const Handler& h, Level form, const std::string& level) {
    if (form == Level::Json) {
        auto login = detail::jsonLogin(level, h.uidKey);
        if (!login) {
            engine::trace(std::string("the ") + h.kitName + " login result is no JSON object with a device token");
            return std::nullopt;
        }
        // Written before the token is returned, so the user id is in place when LOGIN_COMPLETE is
        // announced. A login without a readable id overwrites the earlier one with an empty text.
        if (h.id == H::Vivo) st().vivoUid = login->uid;
        return login->deviceToken;
    }
    if (form == Level::Xml) {
        auto token = detail::xmlChild(level, "paramToken");
        // An element that is present but empty counts as no token, just like a missing one.
        if (!token.found || token.text.empty()) {
            engine::trace(std::string("the ") + h.kitName + " login result holds no token");
            return std::nullopt;
        }
        return token.text;
    }
    // The remaining forms hand the level on unchecked, so here the kit's text is the token, even
    // when it is empty.
    return level;
}

// The row is null when the handler's fallback reaction runs. Token and RestartByVersion are the
// cases that look at it, and both then treat the level as coming straight from the status.
void react(R reaction, const Handler& h, const Row* row, const std::string& level) {
    switch (reaction) {
        case R::None: break;
        case R::Ready:
            announce(PlatformEvent::INIT_COMPLETE);
            if (h.id == H::Coolpad) payKitReady();  // the purchase that started it goes on
            break;
        case R::Token: {
            auto token = tokenOf(h, row ? row->level : Level::Text, level);
            // An unreadable login is treated like a failed one: the stored device token keeps its
            // earlier value, nothing is announced, and the player is asked to log in again.
            if (!token) {
                askLogin();
                break;
            }
            // Stored first: the login screen sends the account login from inside the announcement.
            UrlLoaderService::deviceToken = *token;
            announce(PlatformEvent::LOGIN_COMPLETE);
            break;
        }
        case R::AskLogin: askLogin(); break;
        case R::LoggedOut:
            // Announced before the box opens, so the listeners have heard of the logout before the
            // player can press the login button.
            announce(PlatformEvent::LOGOUT_COMPLETE);
            Alert::show(PlatformManager::MSG_LOGGED_OUT, [] { PlatformManager::login(); }, false,
                        PlatformManager::LABEL_LOGIN);
            break;
        case R::Restart: restartBox(); break;
        case R::RestartByVersion: {
            // For Yingyonghui the number kept at initialisation decides, not the level of the
            // switch status. If none was kept it is still 0, which leads to the locked box.
            const int v = row && row->level == Level::YyhVersion ? st().yyhAndroidVersion
                                                                 : detail::androidVersion(level);
            // 410 is Android 4.1 as androidVersion() counts it. "4.1.2" gives 412 and gets the
            // restart box; "4.0.4" gives 404 and an unreadable text 0, and both get the locked box
            // that asks for a restart by hand.
            if (v >= 410)
                restartBox();
            else
                lockedBox(PlatformManager::MSG_RESTART_BY_HAND);
            break;
        }
        case R::Paid: paid(); break;
        case R::PayFailedCode: payFailedWithCode(level); break;
        case R::PayFailed:
            LoadingSpinner::hide();
            TextAlert::showTextTips(PlatformManager::TIP_PAY_FAILED);
            break;
        case R::PayCancelled: LoadingSpinner::hide(); break;
        case R::CodedPay:
            // Compared as text, not as a number: "00" or an empty level is neither paid nor
            // cancelled and is shown as a failure with that text as its code.
            if (level == "0")
                paid();
            else if (level == "-1")
                LoadingSpinner::hide();
            else
                payFailedWithCode(level);
            break;
        case R::PlatformError: PlatformManager::showPlatformError(); break;
        case R::UcPreInitDone:
            // The exchange empties the slot before the callback runs. A repeated status then finds
            // nothing to run, and the callback can set a new one without it being wiped
            // afterwards.
            if (auto done = std::exchange(st().onPreInitComplete, nullptr)) done();
            break;
        case R::UcExitDone:
            // Runs at most once per callback set, for the same reason as the one above.
            if (auto done = std::exchange(st().onExitComplete, nullptr)) done();
            break;
        case R::BaiduInitRetry:
            // The button runs the whole initialisation again, so another failure status leads back
            // to this box.
            Alert::show(PlatformManager::MSG_INIT_FAILED, [] { PlatformManager::init(); }, false,
                        PlatformManager::LABEL_CONFIRM);
            break;
        case R::BaiduPayFailed:
            // This kit reports a cancelled payment under its failure status, so the level "cancel"
            // is picked out first and any other level is shown as the failure code.
            if (level == "cancel") {
                LoadingSpinner::hide();
                TextAlert::showTextTips(PlatformManager::TIP_PAY_CANCELLED);
            } else {
                payFailedWithCode(level);
            }
            break;
        case R::AnzhiLogoutFailed:
            Alert::show(PlatformManager::MSG_LOGOUT_FAILED, [] { PlatformManager::login(); }, false,
                        PlatformManager::LABEL_LOGIN);
            break;
        case R::AnzhiExit:
            // Only the exact text "Login" asks for a new login; an exit with any other level
            // passes without a reaction.
            if (level == "Login") askLogin();
            break;
        case R::OpenShop: Alert::show(KitEvents::OPEN_SHOP); break;
        case R::NdLoggedOut:
            // The logout is announced as for the other kits, but the box that follows offers no
            // login and stays locked.
            announce(PlatformEvent::LOGOUT_COMPLETE);
            lockedBox(PlatformManager::MSG_ND_LOGGED_OUT);
            break;
        // Needs no new registration: the Aisi handler is not taken off after a status, so the
        // answer to this login comes back to the same table.
        case R::AisiLoginAgain: callKit(KitId::Aisi, KitFunction::LOGIN); break;
    }
}

void handleStatus(H id, const engine::StatusEvent& status) {
    const auto& h = handlerOf(id);
    // This happens during delivery of the status, and removal may destroy the running lambda. What
    // follows therefore uses the id copied into this call and the static table, not the lambda's
    // capture.
    if (h.unregisterEvery) unlisten(id);
    const Row* row = nullptr;
    for (const auto& r : h.rows)
        if (r.code == status.code()) {
            row = &r;
            break;
        }
    if (!row) {
        // A null row tells react() that the code was not in the table.
        react(h.other, h, nullptr, status.level());
        return;
    }
    step(row->before, h, status.level());
    react(row->reaction, h, row, status.level());
    // react() reports no result, so the after step runs whatever came of the reaction. Float
    // buttons and the like therefore appear only once the login has been announced.
    step(row->after, h, status.level());
}

}  // namespace

}  // namespace varnholt::detail::store
