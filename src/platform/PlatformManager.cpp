#include "platform/PlatformManager.h"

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
#include "data/info/myInfos/MyInfo.h"
#include "engine/core/Timer.h"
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
    std::unique_ptr<engine::Timer> orderTimer;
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

// The order completes a second after the kit's pay success, behind the
// spinner. Completing it belongs to the payment flow, which is not built yet:
// until then the spinner is taken away again.
void paid() {
    LoadingSpinner::show();
    auto& timer = st().orderTimer;
    timer = std::make_unique<engine::Timer>(1000, 1);
    timer->addEventListener(engine::Timer::TIMER_COMPLETE, [](engine::Event&) { LoadingSpinner::hide(); });
    timer->start();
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
        case R::Ready: announce(PlatformEvent::INIT_COMPLETE); break;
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
const std::string& PlatformManager::notifyUrl() { return st().notifyUrl; }
const std::string& PlatformManager::vivoUid() { return st().vivoUid; }
int PlatformManager::yyhAndroidVersion() { return st().yyhAndroidVersion; }
int PlatformManager::androidVersion(const std::string& text) { return detail::androidVersion(text); }

void PlatformManager::reset() {
    st() = State{};
    QihooKit::reset();
    StoreKit::reset();
    NdComPlatformClient::reset();
}

}  // namespace varnholt
