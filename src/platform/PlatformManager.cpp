#include "platform/PlatformManager.h"

#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ane/KitEvents.h"
#include "ane/QihooCont.h"
#include "ane/QihooKit.h"
#include "ane/StoreKit.h"
#include "app/Qel.h"
#include "data/config/ConfigInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/core/Timer.h"
#include "engine/crypto/Base64.h"
#include "engine/native/InAppPurchase.h"
#include "engine/core/Trace.h"
#include "engine/native/DeviceServices.h"
#include "net/UrlLoaderService.h"
#include "platform/NdComPlatformClient.h"
#include "platform/PlatformEvent.h"
#include "platform/StoreSettings.h"
#include "platform/detail/StatusLevel.h"
#include "toolkit/platform/Platform.h"
#include "ui/Alert.h"
#include "ui/LoadingSpinner.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

namespace varnholt {

engine::EventDispatcher& PlatformManager::dispatcher() {
    static engine::EventDispatcher d;
    return d;
}

std::uint32_t PlatformManager::getPlatformSplashBGColor() {
    if (isBaidu()) return 0xE3E3E3;
    if (isAnzhi()) return 0xF7FAF1;
    return 0xF6F6F6;
}

std::string PlatformManager::payMapName() {
    if (PAY_TYPE == PAY_TYPE_IAPPPAY) return "pay_ipay";
    if (PAY_TYPE == PAY_TYPE_MM) return "pay_mm";
    if (PAY_TYPE == PAY_TYPE_MM_SMS) return "pay_mmsms";
    if (is360()) return "pay_360";
    if (PAY_TYPE == PAY_TYPE_APPSTORE) return "pay_appstore";
    if (isOppo()) return "pay_oppo";
    if (isWanDouJia()) return "pay_wdj";
    if (isMi()) return "pay_mi";
    return "pay_ipay";
}

int PlatformManager::timeLimitId() {
    if (PAY_TYPE == PAY_TYPE_IAPPPAY || isLenovo()) return 2007;
    if (PAY_TYPE == PAY_TYPE_MM) return 1007;
    if (PAY_TYPE == PAY_TYPE_MM_SMS) return 3007;
    if (is360()) return 5007;
    if (isOppo()) return 6007;
    if (isWanDouJia()) return 9007;
    if (isMi()) return 10007;
    if (PAY_TYPE == PAY_TYPE_APPSTORE) return 100007;
    return 7;
}

bool PlatformManager::isAndriodAcc() {
    return isSD() || isYYH() || is360() || isOppo() || isLenovo() || isWanDouJia() || isMi() || isAmigo() || isUC() ||
           isBaidu() || isVivo() || isAnzhi() || isGamebox() || isDownjoy() || isMz();
}

bool PlatformManager::isAccountSDK() {
    if (!ConfigInfo::ISNET) return false;
    if (Platform::type == Platform::TYPE_ANDROID) return isAndriodAcc();
    if (Platform::type == Platform::TYPE_IOS) return isIOSAcc();
    return false;
}

}  // namespace varnholt

// ==== the store SDKs ====

namespace varnholt {

namespace {

using engine::NativeArgs;
using engine::NativeValue;

// The status handlers, one per kit.
enum class H {
    Qihoo, Nearme, Lenovo, Wdj, Mi, Amigo, Uc, Baidu, Vivo, Anzhi, Coolpad, Gamebox, Downjoy, Mz, Yyh, Sd, Nd, Aisi,
};

// What a status leads to: the shared reactions, then the steps a single
// handler takes.
enum class R {
    None,
    Ready,             // announce INIT_COMPLETE
    Token,             // store the device token, announce LOGIN_COMPLETE
    AskLogin,          // "please log in first", its button logs in
    LoggedOut,         // announce LOGOUT_COMPLETE, then ask to log in again
    Restart,           // the restart box
    RestartByVersion,  // the restart box from Android 4.1 on, else the locked box
    Paid,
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
    const std::string& code;
    R reaction;
    Level level = Level::Text;
    Step before = Step::None;
    Step after = Step::None;
};

struct Handler {
    H id;
    const char* name;
    const char* kitName;       // for trace lines
    std::vector<Row> rows;
    R other;                   // every code the handler does not name
    bool unregisterEvery;      // hears one status per registration
    const char* uidKey = nullptr;  // the JSON login's user id beside the token
};

using E = KitEvents;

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
    return handlers().front();
}

struct State {
    bool isInit = false;
    std::string notifyUrl;
    std::string vivoUid;
    int yyhAndroidVersion = 0;
    std::function<void()> onPreInitComplete;
    std::function<void()> onExitComplete;
    std::unique_ptr<engine::Timer> pauseTimer;
    // The purchase under way.
    int curID = 0;
    std::string orderID;
    std::function<void()> paySuccBack;
    std::unique_ptr<engine::Timer> payInitTimer;  // a pay kit's first start that may never report
    bool payInitWaiting = false;
    bool iapListening = false;
};

State& st() {
    static State s;
    return s;
}

bool onDesktop() { return Platform::type != Platform::TYPE_ANDROID && Platform::type != Platform::TYPE_IOS; }

std::string accountUrl(const char* path) { return ConfigInfo::ACCOUNT_BASE_URL + path; }

NativeValue text(const std::string& name) { return StoreSettings::value(name); }
NativeValue number(const std::string& name) { return static_cast<std::int64_t>(StoreSettings::number(name)); }

// The kit behind a handler; null (traced) where it does not exist.
engine::StatusDispatcher* sourceOf(H id) {
    switch (id) {
        case H::Qihoo:
            try {
                return &QihooKit::qihoo();
            } catch (const std::exception& e) {
                engine::trace(std::string("the Qihoo 360 kit cannot start: ") + e.what());
                return nullptr;
            }
        case H::Nd: {
            auto& client = NdComPlatformClient::getInstance();
            return client.hasContext() ? &client : nullptr;
        }
        case H::Nearme: return StoreKit::of(KitId::Nearme);
        case H::Lenovo: return StoreKit::of(KitId::Lenovo);
        case H::Wdj: return StoreKit::of(KitId::Wdj);
        case H::Mi: return StoreKit::of(KitId::Mi);
        case H::Amigo: return StoreKit::of(KitId::Amigo);
        case H::Uc: return StoreKit::of(KitId::Uc);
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

void handleStatus(H id, const engine::StatusEvent& status);

// Registers the handler with its kit (once); false when the kit does not exist.
bool listen(H id) {
    auto* source = sourceOf(id);
    if (!source) return false;
    source->addStatusHandler(handlerOf(id).name, [id](engine::Event& e) {
        if (const auto* status = dynamic_cast<const engine::StatusEvent*>(&e)) handleStatus(id, *status);
    });
    return true;
}

void unlisten(H id) {
    if (auto* source = sourceOf(id)) source->removeStatusHandler(handlerOf(id).name);
}

// A kit that cannot be reached: the platform-error box.
void unreachable(H id) {
    engine::trace(std::string("the store kit ") + handlerOf(id).kitName + " is not there; its platform fails");
    PlatformManager::showPlatformError();
}

// Registers the handler and runs `call` on the kit; the platform-error box
// when the kit does not exist.
void onKit(H id, KitId kit, const std::string& function, const NativeArgs& args = {}) {
    if (!listen(id)) {
        unreachable(id);
        return;
    }
    if (auto* k = StoreKit::of(kit)) k->call(function, args);
}

// A call on a kit that needs no handler (buttons, pauses, exits); nothing
// where the kit does not exist.
void callKit(KitId kit, const std::string& function, const NativeArgs& args = {}) {
    if (auto* k = StoreKit::of(kit)) k->call(function, args);
}

void announce(const std::string& type) {
    PlatformEvent event(type);
    PlatformManager::dispatcher().dispatchEvent(event);
}

void askLogin() { Alert::show(PlatformManager::MSG_ASK_LOGIN, [] { PlatformManager::login(); }, false, PlatformManager::LABEL_LOGIN); }

void restartBox() {
    Alert::show(PlatformManager::MSG_RESTART, [] { PlatformManager::restartAppByService(); }, false,
                PlatformManager::LABEL_CONFIRM);
}

void lockedBox(const std::string& text) {
    Alert::show(text, {}, false, PlatformManager::LABEL_CONFIRM);
    Alert::lock();
}

void scheduleCompleteOrder();
void payKitReady();

// A pay success: the order completes a second later, behind the spinner.
void paid() {
    LoadingSpinner::show();
    scheduleCompleteOrder();
}

void payFailedWithCode(const std::string& code) {
    LoadingSpinner::hide();
    TextAlert::showTextTips(PlatformManager::TIP_PAY_FAILED_CODE + code);
}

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
        if (h.id == H::Vivo) st().vivoUid = login->uid;
        return login->deviceToken;
    }
    if (form == Level::Xml) {
        auto token = detail::xmlChild(level, "paramToken");
        if (!token.found || token.text.empty()) {
            engine::trace(std::string("the ") + h.kitName + " login result holds no token");
            return std::nullopt;
        }
        return token.text;
    }
    return level;
}

void react(R reaction, const Handler& h, const Row* row, const std::string& level) {
    switch (reaction) {
        case R::None: break;
        case R::Ready:
            announce(PlatformEvent::INIT_COMPLETE);
            if (h.id == H::Coolpad) payKitReady();  // the purchase that started it goes on
            break;
        case R::Token: {
            auto token = tokenOf(h, row ? row->level : Level::Text, level);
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
            announce(PlatformEvent::LOGOUT_COMPLETE);
            Alert::show(PlatformManager::MSG_LOGGED_OUT, [] { PlatformManager::login(); }, false,
                        PlatformManager::LABEL_LOGIN);
            break;
        case R::Restart: restartBox(); break;
        case R::RestartByVersion: {
            const int v = row && row->level == Level::YyhVersion ? st().yyhAndroidVersion
                                                                 : detail::androidVersion(level);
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
            if (level == "0")
                paid();
            else if (level == "-1")
                LoadingSpinner::hide();
            else
                payFailedWithCode(level);
            break;
        case R::PlatformError: PlatformManager::showPlatformError(); break;
        case R::UcPreInitDone:
            if (auto done = std::exchange(st().onPreInitComplete, nullptr)) done();
            break;
        case R::UcExitDone:
            if (auto done = std::exchange(st().onExitComplete, nullptr)) done();
            break;
        case R::BaiduInitRetry:
            Alert::show(PlatformManager::MSG_INIT_FAILED, [] { PlatformManager::init(); }, false,
                        PlatformManager::LABEL_CONFIRM);
            break;
        case R::BaiduPayFailed:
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
            if (level == "Login") askLogin();
            break;
        case R::OpenShop: Alert::show(KitEvents::OPEN_SHOP); break;
        case R::NdLoggedOut:
            announce(PlatformEvent::LOGOUT_COMPLETE);
            lockedBox(PlatformManager::MSG_ND_LOGGED_OUT);
            break;
        case R::AisiLoginAgain: callKit(KitId::Aisi, KitFunction::LOGIN); break;
    }
}

void handleStatus(H id, const engine::StatusEvent& status) {
    const auto& h = handlerOf(id);
    if (h.unregisterEvery) unlisten(id);
    const Row* row = nullptr;
    for (const auto& r : h.rows)
        if (r.code == status.code()) {
            row = &r;
            break;
        }
    if (!row) {
        react(h.other, h, nullptr, status.level());
        return;
    }
    step(row->before, h, status.level());
    react(row->reaction, h, row, status.level());
    step(row->after, h, status.level());
}

}  // namespace

// ---- start and login ----

void PlatformManager::preInit(const std::function<void()>& done) {
    auto& s = st();
    s.onPreInitComplete = done;
    if (!onDesktop() && isUC()) {
        if (listen(H::Uc)) {
            callKit(KitId::Uc, KitFunction::INIT,
                    {!ConfigInfo::RELEASE, number("uc.cpId"), number("uc.gameId"), accountUrl("/Uc/ucLogin")});
            return;  // the start-up goes on with the kit's ready status
        }
        engine::trace("the UC kit is not there; the game starts without it");
    }
    if (auto next = std::exchange(s.onPreInitComplete, nullptr)) next();
}

int PlatformManager::init() {
    if (onDesktop()) return 0;
    auto& s = st();
    if (is360()) {
        const char* login = "/Qihoo/qihooLogin";
        const char* notify = "/Pay/qihooPayNotify";
        if (PAY_TYPE == PAY_TYPE_360_NEW) {
            login = "/Qihoo/newQihooLogin";
            notify = "/Pay/qihooNewPayNotify";
        } else if (PAY_TYPE == PAY_TYPE_360_MARVO) {
            login = "/Login/qihooNnLogin";
            notify = "/Pay/qihooNewNewPayNotify";
        }
        s.notifyUrl = accountUrl(notify);
        if (!listen(H::Qihoo)) {
            unreachable(H::Qihoo);
            return 0;
        }
        QihooKit::qihoo().init(true, accountUrl(login));
    } else if (isOppo()) {
        onKit(H::Nearme, KitId::Nearme, KitFunction::INIT,
              {text("oppo.appKey"), text("oppo.appSecret"), accountUrl("/Nearme/nearmeLogin"), number("oppo.number")});
    } else if (isLenovo()) {
        onKit(H::Lenovo, KitId::Lenovo, KitFunction::INIT,
              {text("lenovo.appId"), text("lenovo.appKey"), accountUrl("/Lenovo/lenovoLogin")});
    } else if (PAY_TYPE == PAY_TYPE_WDJ) {
        onKit(H::Wdj, KitId::Wdj, KitFunction::INIT, {text("wdj.appId"), text("wdj.appKey"), accountUrl("/Wdj/wdjLogin")});
    } else if (PAY_TYPE == PAY_TYPE_WDJ_MARVO) {
        onKit(H::Wdj, KitId::Wdj, KitFunction::INIT_WDJ_MARVO_PAY,
              {text("wdjMarvo.appId"), text("wdjMarvo.appKey"), accountUrl("/Login/wdjNewLogin")});
    } else if (isMi()) {
        onKit(H::Mi, KitId::Mi, KitFunction::INIT, {text("mi.appId"), text("mi.appKey"), accountUrl("/Mi/miLogin")});
    } else if (isAmigo()) {
        onKit(H::Amigo, KitId::Amigo, KitFunction::INIT,
              {text("amigo.apiKey"), text("amigo.secretKey"), accountUrl("/Amigo/amigoLogin")});
    } else if (isUC()) {
        announce(PlatformEvent::INIT_COMPLETE);  // the kit was started by preInit
    } else if (isBaidu()) {
        onKit(H::Baidu, KitId::Duoku, KitFunction::INIT,
              {number("baidu.appId"), text("baidu.appKey"), accountUrl("/Login/baiduLogin")});
    } else if (isVivo()) {
        onKit(H::Vivo, KitId::Vivo, KitFunction::INIT, {accountUrl("/Login/vivoLogin")});
    } else if (isAnzhi()) {
        onKit(H::Anzhi, KitId::Anzhi, KitFunction::INIT,
              {text("anzhi.appKey"), text("anzhi.appSecret"), Qel::GAME_NAME, accountUrl("/Login/anzhiLogin")});
    } else if (isGamebox()) {
        onKit(H::Gamebox, KitId::Gamebox, KitFunction::INIT,
              {text("gamebox.appId"), text("gamebox.payId"), text("gamebox.payPrivateKey"), text("gamebox.payId"),
               text("gamebox.buoyPrivateKey"), text("gamebox.publicKey"), accountUrl("/Login/gameboxLogin")});
    } else if (isDownjoy()) {
        onKit(H::Downjoy, KitId::Downjoy, KitFunction::INIT,
              {text("downjoy.appId"), text("downjoy.appKey"), text("downjoy.merchantId"), std::string("1"),
               accountUrl("/Login/downjoyLogin")});
    } else if (isMz()) {
        onKit(H::Mz, KitId::Mz, KitFunction::INIT, {text("mz.appId"), text("mz.appKey"), accountUrl("/Login/mzLogin")});
    } else if (isYYH()) {
        onKit(H::Yyh, KitId::Yyh, KitFunction::INIT,
              {text("yyh.appId"), text("yyh.appKey"), accountUrl("/Login/appchinaLogin")});
    } else if (isSD()) {
        onKit(H::Sd, KitId::Sd, KitFunction::INIT, {text("sd.appId"), text("sd.appKey"), accountUrl("/Login/sdoLogin")});
    } else if (is91()) {
        if (!listen(H::Nd)) {
            unreachable(H::Nd);
            return 0;
        }
        NdComPlatformClient::getInstance().init(StoreSettings::value("nd.appId"), StoreSettings::value("nd.appKey"),
                                                accountUrl("/Login/ndLogin"));
    } else if (isAisi()) {
        if (auto* aisi = StoreKit::of(KitId::Aisi)) {
            aisi->call(KitFunction::INIT, {number("aisi.appId"), text("aisi.appKey"), std::int64_t{0}, std::int64_t{0}});
            announce(PlatformEvent::INIT_COMPLETE);
        } else {
            unreachable(H::Aisi);
        }
    }
    // The pay-only kits (iAppPay, MM, MM SMS, Coolpad, the App Store) are
    // started by their first purchase.
    return 0;
}

void PlatformManager::login() {
    st().isInit = true;
    if (onDesktop()) return;
    if (is360()) {
        if (!listen(H::Qihoo)) return unreachable(H::Qihoo);
        QihooKit::qihoo().login();
    } else if (isLenovo()) {
        onKit(H::Lenovo, KitId::Lenovo, KitFunction::LOGIN);
    } else if (isOppo()) {
        onKit(H::Nearme, KitId::Nearme, KitFunction::LOGIN);
    } else if (isWanDouJia()) {
        onKit(H::Wdj, KitId::Wdj, KitFunction::LOGIN);
    } else if (isMi()) {
        onKit(H::Mi, KitId::Mi, KitFunction::LOGIN);
    } else if (isAmigo()) {
        onKit(H::Amigo, KitId::Amigo, KitFunction::LOGIN);
    } else if (isUC()) {
        onKit(H::Uc, KitId::Uc, KitFunction::LOGIN);
    } else if (isBaidu()) {
        onKit(H::Baidu, KitId::Duoku, KitFunction::LOGIN);
    } else if (isVivo()) {
        onKit(H::Vivo, KitId::Vivo, KitFunction::LOGIN);
    } else if (isAnzhi()) {
        onKit(H::Anzhi, KitId::Anzhi, KitFunction::LOGIN);
    } else if (isGamebox()) {
        onKit(H::Gamebox, KitId::Gamebox, KitFunction::LOGIN);
    } else if (isDownjoy()) {
        onKit(H::Downjoy, KitId::Downjoy, KitFunction::LOGIN);
    } else if (isMz()) {
        onKit(H::Mz, KitId::Mz, KitFunction::LOGIN);
    } else if (isYYH()) {
        onKit(H::Yyh, KitId::Yyh, KitFunction::LOGIN);
    } else if (isSD()) {
        onKit(H::Sd, KitId::Sd, KitFunction::LOGIN);
    } else if (is91() || PAY_TYPE == PAY_TYPE_91_test) {
        if (!listen(H::Nd)) return unreachable(H::Nd);
        NdComPlatformClient::getInstance().login();
    } else if (isAisi()) {
        onKit(H::Aisi, KitId::Aisi, KitFunction::LOGIN);
    }
}

void PlatformManager::submitLoginInfo() {
    if (onDesktop()) return;
    const auto& me = GameUtils::myInfo();
    const auto& server = UrlLoaderService::curServer();
    const int serverId = server ? server->id : 0;
    if (isOppo()) {
        callKit(KitId::Nearme, KitFunction::SUBMIT_INFO,
                {std::int64_t{serverId}, me.nickName, std::to_string(me.level())});
    } else if (isUC()) {
        nlohmann::ordered_json role;
        role["roleId"] = me.uid;
        role["roleName"] = me.nickName;
        role["roleLevel"] = me.level();
        role["zoneId"] = serverId;
        role["zoneName"] = server ? server->name : std::string();
        callKit(KitId::Uc, KitFunction::SUBMIT_EX_DATA,
                {role.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)});
    }
}

// ---- life ----

void PlatformManager::onExit(const std::function<void()>& done) {
    if (exitStep) {
        exitStep(done);
        return;
    }
    auto& s = st();
    s.onExitComplete = done;
    auto finish = [] {
        if (auto next = std::exchange(st().onExitComplete, nullptr)) next();
    };
    if (onDesktop()) return finish();
    if (isUC()) {
        if (listen(H::Uc)) {
            callKit(KitId::Uc, KitFunction::EXIT);  // the UC exit screen; its exit status ends the game
            return;
        }
    } else if (isBaidu()) {
        callKit(KitId::Duoku, KitFunction::EXIT);
    } else if (isAnzhi()) {
        callKit(KitId::Anzhi, KitFunction::DESTORY_FLOATICON);
    } else if (isGamebox()) {
        callKit(KitId::Gamebox, KitFunction::DESTORY_FLOAT_BUTTON);
    } else if (isMz()) {
        callKit(KitId::Mz, KitFunction::EXIT);
    } else if (isYYH()) {
        callKit(KitId::Yyh, KitFunction::EXIT);
    }
    finish();
}

void PlatformManager::onDeactivate() {
    if (!onDesktop()) hidePlatformBtn();
}

void PlatformManager::onActivate() {
    if (!onDesktop()) showPlatformBtn();
}

void PlatformManager::showPlatformBtn() {
    if (onDesktop()) return;
    if (isOppo())
        callKit(KitId::Nearme, KitFunction::SET_SPRITE, {std::int64_t{1}});
    else if (isUC())
        callKit(KitId::Uc, KitFunction::SHOW_FLOAT_BUTTON, {true});
    else if (isYYH())
        callKit(KitId::Yyh, KitFunction::SHOW_FLOAT_BUTTON);
    else if (isAnzhi())
        callKit(KitId::Anzhi, KitFunction::SHOW_FLOATICON, {true});
    else if (isGamebox())
        callKit(KitId::Gamebox, KitFunction::SHOW_FLOAT_BUTTON, {true});
    else if (isDownjoy())
        callKit(KitId::Downjoy, KitFunction::ON_RESUME);
    else if (isBaidu())
        callKit(KitId::Duoku, KitFunction::ON_RESUME);
    else if (is91() || PAY_TYPE == PAY_TYPE_91_test)
        NdComPlatformClient::getInstance().NdPause();
}

void PlatformManager::hidePlatformBtn() {
    if (onDesktop()) return;
    if (isOppo()) {
        callKit(KitId::Nearme, KitFunction::SET_SPRITE, {std::int64_t{0}});
    } else if (isUC()) {
        callKit(KitId::Uc, KitFunction::SHOW_FLOAT_BUTTON, {false});
    } else if (isYYH()) {
        callKit(KitId::Yyh, KitFunction::HIDE_FLOAT_BUTTON);
    } else if (isAnzhi()) {
        callKit(KitId::Anzhi, KitFunction::SHOW_FLOATICON, {false});
    } else if (isGamebox()) {
        callKit(KitId::Gamebox, KitFunction::SHOW_FLOAT_BUTTON, {false});
    } else if (isBaidu()) {
        // After the deactivation has been handled, not inside it.
        auto& timer = st().pauseTimer;
        timer = std::make_unique<engine::Timer>(0.6, 1);
        timer->addEventListener(engine::Timer::TIMER_COMPLETE,
                                [](engine::Event&) { callKit(KitId::Duoku, KitFunction::ON_PAUSE); });
        timer->start();
    }
}

void PlatformManager::restartAppByService() {
    Qel::tryToExit();
    if (Platform::type == Platform::TYPE_ANDROID && !engine::DeviceServices::restartApplication())
        engine::trace("this device cannot restart the game; it only ends");
}

void PlatformManager::showPlatformError() { Alert::show(MSG_PLATFORM_ERROR, {}, false, LABEL_CONFIRM); }

// ---- state ----

bool PlatformManager::isInit() { return st().isInit; }
int PlatformManager::curID() { return st().curID; }
const std::string& PlatformManager::orderID() { return st().orderID; }
const std::string& PlatformManager::notifyUrl() { return st().notifyUrl; }
const std::string& PlatformManager::vivoUid() { return st().vivoUid; }
int PlatformManager::yyhAndroidVersion() { return st().yyhAndroidVersion; }
int PlatformManager::androidVersion(const std::string& text) { return detail::androidVersion(text); }

void PlatformManager::reset() {
    st() = State{};
    engine::InAppPurchase::reset();
    QihooKit::reset();
    StoreKit::reset();
    NdComPlatformClient::reset();
}

}  // namespace varnholt

// ==== payment ====

namespace varnholt {

namespace {

using Json = nlohmann::json;
using P = PlatformManager;

void resumePay();
void placeOrder();

void box(const std::string& text) { Alert::show(text, {}, false, P::LABEL_CONFIRM); }

// The pay-only kits' first start: what waits for it.
void stopPayInitWait() {
    st().payInitWaiting = false;
    if (auto& t = st().payInitTimer) t->stop();  // kept: this may run inside its own tick
}

// A start that never reports ends the waiting purchase after the time-out.
void waitForPayInit(const std::function<void()>& giveUp) {
    stopPayInitWait();
    st().payInitWaiting = true;
    auto& timer = st().payInitTimer;
    timer = std::make_unique<engine::Timer>(P::payInitTimeoutMs, 1);
    timer->addEventListener(engine::Timer::TIMER_COMPLETE, [giveUp](engine::Event&) {
        engine::trace("the pay kit did not report its start in time; the purchase ends");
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

void onPlatformInitComplete(const std::string& level) {
    if (auto kit = ownPayKit())
        if (auto* k = StoreKit::of(*kit)) k->removeStatusHandler(ON_INIT);
    stopPayInitWait();
    LoadingSpinner::hide();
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
    kit->addStatusHandler(ON_INIT, [](engine::Event& e) {
        if (const auto* status = dynamic_cast<const engine::StatusEvent*>(&e)) onPlatformInitComplete(status->level());
    });
    waitForPayInit([] { onPlatformInitComplete("timeout"); });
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
    st().isInit = true;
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

void payKitReady() {
    if (!st().payInitWaiting) return;  // no purchase waits
    stopPayInitWait();
    st().isInit = true;
    resumePay();
}

// Step 3 onwards with the stored pay id.
void resumePay() {
    LoadingSpinner::show();
    if (!st().isInit) return initPayment();
    if (P::PAY_TYPE == P::PAY_TYPE_APPSTORE) {
        if (auto* iap = engine::InAppPurchase::get()) iap->purchase(P::appStoreProductId(st().curID));
        return;
    }
    placeOrder();
}

// ---- the order reply ----

using detail::numberOf;
using detail::textOf;

std::string dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }
std::string dump(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

NativeValue asReceived(const Json& v) {
    if (v.is_number_integer()) return detail::int64Of(v);
    if (v.is_number()) return numberOf(v).value_or(0);
    if (v.is_string()) return v.get<std::string>();
    return {};
}

// The private data that several kits hand back to the account server.
std::string privateData(bool withOrderId) {
    nlohmann::ordered_json j;
    j["uid"] = GameUtils::myInfo().uid;
    if (withOrderId) j["oid"] = st().orderID;
    return dump(j);
}

std::string wholeText(double d) {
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

void onPayServerCallback(const Json& reply) {
    if (!reply.is_object()) return payFailed("no object");
    const auto orderId = textOf(reply.value("orderId", Json()));
    if (orderId.empty()) return payFailed("no order id");
    auto& s = st();
    s.orderID = orderId;
    LoadingSpinner::hide();
    const auto& me = GameUtils::myInfo();
    const auto field = [&](const char* key) { return reply.value(key, Json()); };
    const auto desc = textOf(field("desc"));
    const auto payCode = textOf(field("payCode"));
    // An amount whose fen no 64-bit count holds is no amount.
    auto amount = numberOf(field("amount"));
    if (amount && !(std::abs(*amount) < 9.0e16)) amount.reset();
    const auto fen = [&] { return static_cast<std::int64_t>(std::trunc(*amount)) * 100; };
    const int t = P::PAY_TYPE;
    const bool needsAmount = P::is360() || P::isLenovo() || P::isOppo() || P::isWanDouJia() || P::isMi() ||
                             t == P::PAY_TYPE_UC || t == P::PAY_TYPE_BAIDU || t == P::PAY_TYPE_ANZHI ||
                             t == P::PAY_TYPE_COOLPAD || t == P::PAY_TYPE_GAMEBOX || t == P::PAY_TYPE_DOWNJOY;
    if (needsAmount && !amount) return payFailed("no amount");
    const auto onKitPay = [](H h, KitId kit, const std::string& fn, const NativeArgs& args) {
        onKit(h, kit, fn, args);
    };
    if (P::is360()) {
        if (!listen(H::Qihoo)) return unreachable(H::Qihoo);
        QihooKit::qihoo().payOrder(fen(), orderId, me.uid, me.nickName, desc, s.curID, s.notifyUrl, Qel::GAME_NAME);
    } else if (P::isLenovo()) {
        callKit(KitId::Lenovo, KitFunction::PAY_ORDER, {payCode, fen(), orderId, privateData(false)});
    } else if (t == P::PAY_TYPE_IAPPPAY || t == P::PAY_TYPE_MM || t == P::PAY_TYPE_MM_SMS) {
        auto* kit = StoreKit::of(*ownPayKit());
        if (!kit) return payFailed("no pay kit");
        if (t == P::PAY_TYPE_IAPPPAY) {
            kit->call(KitFunction::PAY_ORDER, {payCode, orderId, privateData(false)});
        } else if (t == P::PAY_TYPE_MM) {
            kit->call(KitFunction::PAY_ORDER, {payCode, privateData(true)});
        } else {
            LoadingSpinner::show();
            kit->call(KitFunction::PAY_ORDER, {payCode, orderId});
        }
        listenPayResult(kit);
    } else if (P::isOppo()) {
        callKit(KitId::Nearme, KitFunction::PAY_ORDER,
                {*amount * 100, desc, "X" + desc, accountUrl("/Pay/nearmePayNotify"), orderId, std::int64_t{1}});
    } else if (P::isWanDouJia()) {
        onKitPay(H::Wdj, KitId::Wdj, KitFunction::PAY_ORDER, {*amount * 100, desc, Qel::GAME_NAME, orderId});
    } else if (P::isMi()) {
        const auto& server = UrlLoaderService::curServer();
        nlohmann::ordered_json info;
        info["jade"] = wholeText(me.diamond());
        info["vip"] = "0";
        info["level"] = std::to_string(me.level());
        info["party"] = "null";
        info["name"] = me.nickName;
        info["uid"] = std::to_string(me.uid);
        info["serverName"] = server ? server->name : std::string();
        onKitPay(H::Mi, KitId::Mi, KitFunction::PAY_WITH_AMOUNT, {asReceived(field("amount")), orderId, dump(info)});
    } else if (t == P::PAY_TYPE_AMIGO) {
        nlohmann::ordered_json order;
        order["api_key"] = StoreSettings::value("amigo.apiKey");
        order["out_order_no"] = orderId;
        order["submit_time"] = field("submit_time");
        onKitPay(H::Amigo, KitId::Amigo, KitFunction::PAY_ORDER, {dump(order), text("amigo.payIcon")});
    } else if (t == P::PAY_TYPE_UC) {
        onKitPay(H::Uc, KitId::Uc, KitFunction::PAY_ORDER,
                 {fen(), orderId, std::to_string(me.uid), me.nickName, std::to_string(me.level())});
    } else if (t == P::PAY_TYPE_BAIDU) {
        onKitPay(H::Baidu, KitId::Duoku, KitFunction::PAY_ORDER,
                 {static_cast<std::int64_t>(std::trunc(*amount)), orderId});
    } else if (t == P::PAY_TYPE_VIVO) {
        const auto vivo = field("vivoOrder");
        if (!vivo.is_object()) return payFailed("no Vivo order");
        const auto v = [&](const char* key) { return textOf(vivo.value(key, Json())); };
        onKitPay(H::Vivo, KitId::Vivo, KitFunction::PAY_ORDER,
                 {s.vivoUid, v("amount"), v("productName"), v("productDesc"), text("vivo.appId"), v("vivoOrder"),
                  v("signature")});
    } else if (t == P::PAY_TYPE_ANZHI) {
        onKitPay(H::Anzhi, KitId::Anzhi, KitFunction::PAY_ORDER, {fen(), desc, orderId});
    } else if (t == P::PAY_TYPE_COOLPAD) {
        onKitPay(H::Coolpad, KitId::Coolpad, KitFunction::PAY_ORDER, {payCode, fen(), orderId, privateData(false)});
    } else if (t == P::PAY_TYPE_GAMEBOX) {
        onKitPay(H::Gamebox, KitId::Gamebox, KitFunction::PAY_ORDER, {textOf(field("amount")), orderId, desc});
    } else if (t == P::PAY_TYPE_DOWNJOY) {
        onKitPay(H::Downjoy, KitId::Downjoy, KitFunction::PAY_ORDER, {fen(), orderId, desc});
    } else if (P::isMz()) {
        onKitPay(H::Mz, KitId::Mz, KitFunction::PAY_ORDER, {dump(field("extraOrder"))});
    } else if (P::isYYH()) {
        Json order = reply;
        order["payAppId"] = StoreSettings::value("yyh.payAppId");
        order["payAppKey"] = StoreSettings::value("yyh.payAppKey");
        onKitPay(H::Yyh, KitId::Yyh, KitFunction::PAY_ORDER, {dump(order)});
    } else if (P::isSD()) {
        onKitPay(H::Sd, KitId::Sd, KitFunction::PAY_ORDER, {dump(reply)});
    } else if (t == P::PAY_TYPE_91 || t == P::PAY_TYPE_91_test) {
        if (!listen(H::Nd)) return unreachable(H::Nd);
        NdComPlatformClient::getInstance().payOrder(dump(reply), s.curID);
    } else {
        box(P::MSG_PAY_TYPE_WRONG);
    }
}

void placeOrder() {
    UrlLoaderService::payOrder(st().curID, P::PAY_TYPE, [](const Json& reply) { onPayServerCallback(reply); });
}

void onStatus(const std::string& level) {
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
        if (auto* iap = engine::InAppPurchase::get(); iap && !tranId.empty()) iap->finishTransaction(tranId);
    }
    if (s.curID % 1000 == 7) me.setTimeLimitBuyDone(true);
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
        if (numberOf(status) == double{P::STATUS_RECEIPT_USED} && !tranId.empty())
            if (auto* iap = engine::InAppPurchase::get()) iap->finishTransaction(tranId);
    }
    TextAlert::showTextTips(P::TIP_VERIFY_FAILED);
}

void sendCompleteOrder() {
    LoadingSpinner::show();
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
    sendAppStoreCompleteOrder(engine::Base64::encode(tx.receipt));
}

void onIAPPurchaseFailed(const engine::Transaction& tx) {
    if (auto* iap = engine::InAppPurchase::get()) iap->finishTransaction(tx.id);
    LoadingSpinner::hide();
}

}  // namespace

void PlatformManager::pay(int payId, std::function<void()> onSuccess) {
    auto& s = st();
    s.paySuccBack = std::move(onSuccess);
    if (!ConfigInfo::ISNET) return;
    s.curID = payId;
    resumePay();
}

}  // namespace varnholt
