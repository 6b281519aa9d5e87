/*
 * Drives the store kit of a build from start-up to exit: each step checks which store applies and
 * sends that store's kit the matching call, while desktop runs leave the kits alone. The expected
 * order is preInit, init and login, then submitLoginInfo for the player, with onExit last. Kits
 * answer later through statuses, so callbacks and flags wait in the shared state behind st(). The
 * payment code reads the same state: isInit set by login and notifyUrl set by init shape how a
 * purchase runs. reset empties that state together with the kit wrappers.
 */
#include "platform/PlatformManager.h"

#include <memory>
#include <utility>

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
#include "engine/native/InAppPurchase.h"
#include "net/UrlLoaderService.h"
#include "platform/NdComPlatformClient.h"
#include "platform/PlatformEvent.h"
#include "platform/StoreSettings.h"
#include "platform/detail/StatusLevel.h"
#include "platform/detail/StorePlatform.h"
#include "toolkit/platform/Platform.h"
#include "ui/Alert.h"
#include "utils/GameUtils.h"

// The store kits' start, login and life, and what the store platform holds.

namespace varnholt {

using namespace detail::store;

// ---- start and login ----

void PlatformManager::preInit(const std::function<void()>& done) {
    // The callback is stored before the kit is asked to start, so a ready status finds it however
    // soon it arrives.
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
    // Taking the callback out of the state before running it means it runs once, even if it leads
    // back here; an empty callback is passed over. On desktop, for other stores, or when the UC
    // kit cannot be listened to, the start-up goes on within this call.
    if (auto next = std::exchange(s.onPreInitComplete, nullptr)) next();
}

// The branches are tried from the top and the first match wins, so at most one kit is started. The
// result is 0 on every path, also when a kit is unreachable, so a caller learns nothing from it.
int PlatformManager::init() {
    if (onDesktop()) return 0;
    auto& s = st();
    if (is360()) {
        const char* login = "/Qihoo/qihooLogin";
        const char* notify = "/Pay/qihooPayNotify";
        // The other two 360 pay types replace both paths as a pair, and the defaults above remain
        // for the rest. With PAY_TYPE_360_NEW, for example, the login goes to /Qihoo/newQihooLogin
        // and the payment notice to /Pay/qihooNewPayNotify.
        if (PAY_TYPE == PAY_TYPE_360_NEW) {
            login = "/Qihoo/newQihooLogin";
            notify = "/Pay/qihooNewPayNotify";
        } else if (PAY_TYPE == PAY_TYPE_360_MARVO) {
            login = "/Login/qihooNnLogin";
            notify = "/Pay/qihooNewNewPayNotify";
        }
        // Kept for later: the 360 row of the payment table passes this address to the kit with
        // each order, after init has returned.
        s.notifyUrl = accountUrl(notify);
        // Listening comes before the start, because a status sent with no handler in place would
        // be missed.
        if (!listen(H::Qihoo)) {
            unreachable(H::Qihoo);
            return 0;
        }
        QihooKit::qihoo().init(true, accountUrl(login));
    } else if (isOppo()) {
        // Kit arguments are a bare list without names, so their order and their types (text,
        // number, address) are the contract with the kit.
        onKit(H::Nearme, KitId::Nearme, KitFunction::INIT,
              {text("oppo.appKey"), text("oppo.appSecret"), accountUrl("/Nearme/nearmeLogin"), number("oppo.number")});
    } else if (isLenovo()) {
        onKit(H::Lenovo, KitId::Lenovo, KitFunction::INIT,
              {text("lenovo.appId"), text("lenovo.appKey"), accountUrl("/Lenovo/lenovoLogin")});
    } else if (PAY_TYPE == PAY_TYPE_WDJ) {
        // The two Wdj pay types share one kit and one handler; they differ in the start function,
        // the credentials and the login address.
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
        // Nothing is left to start for UC here, yet whoever waits for INIT_COMPLETE still has to
        // be told.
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
        // This kit is called directly, and completion is announced straight after the call instead
        // of waiting for a status from the kit.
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
    // Set before any kit answers. resumePay tests this flag and turns to initPayment while it is
    // false, so once login has run a purchase goes on without starting a pay kit. On desktop this
    // flag is all that login changes.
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
        // Nd has its own client class and does not go through onKit, so the handler has to be
        // attached by hand before the login call, as for Qihoo above.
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
    // Without a current server the id is 0, and UC is also given an empty zone name.
    const int serverId = server ? server->id : 0;
    if (isOppo()) {
        // The level goes to this kit as text, while UC below receives it as a JSON number.
        callKit(KitId::Nearme, KitFunction::SUBMIT_INFO,
                {std::int64_t{serverId}, me.nickName, std::to_string(me.level())});
    } else if (isUC()) {
        // ordered_json writes the keys in the order they are added here; plain json would sort
        // them.
        nlohmann::ordered_json role;
        role["roleId"] = me.uid;
        role["roleName"] = me.nickName;
        role["roleLevel"] = me.level();
        role["zoneId"] = serverId;
        role["zoneName"] = server ? server->name : std::string();
        // Invalid UTF-8, for instance in a nickname, is replaced in the output; with the default
        // handler dump would throw.
        callKit(KitId::Uc, KitFunction::SUBMIT_EX_DATA,
                {role.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)});
    }
}

// ---- life ----

void PlatformManager::onExit(const std::function<void()>& done) {
    // An installed exitStep replaces the whole procedure: no kit is told, done is not stored, and
    // running it is up to the step.
    if (exitStep) {
        exitStep(done);
        return;
    }
    auto& s = st();
    s.onExitComplete = done;
    // It looks the state up again and captures nothing. The callback leaves its slot before it
    // runs, so a second finish does nothing.
    auto finish = [] {
        if (auto next = std::exchange(st().onExitComplete, nullptr)) next();
    };
    if (onDesktop()) return finish();
    if (isUC()) {
        // The UC path returns with the callback still stored, because the player may yet stay in
        // the game. If the kit cannot be listened to, no exit status could come, so control falls
        // through to finish() and the exit still goes on.
        if (listen(H::Uc)) {
            callKit(KitId::Uc, KitFunction::EXIT);  // the UC exit screen; its exit status ends the game
            return;
        }
    } else if (isBaidu()) {
        // From here on the kits are only told to close or to remove their button; the exit does
        // not wait for an answer.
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
    // Several calls have a twin in hidePlatformBtn that must stay in step: SET_SPRITE gets 1 here
    // and 0 there, the UC, Anzhi and Gamebox buttons get true here and false there, and Baidu
    // resumes here and pauses there.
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
        // The shared state owns the timer, so it outlives this call; a local one would be
        // destroyed before it could fire. Another deactivation replaces the pending timer and
        // starts the wait afresh.
        timer = std::make_unique<engine::Timer>(0.6, 1);
        timer->addEventListener(engine::Timer::TIMER_COMPLETE,
                                [](engine::Event&) { callKit(KitId::Duoku, KitFunction::ON_PAUSE); });
        timer->start();
    }
}

void PlatformManager::restartAppByService() {
    Qel::tryToExit();
    // The platform test comes first, so a restart is only requested on Android, and the trace is
    // written only when that request fails.
    if (Platform::type == Platform::TYPE_ANDROID && !engine::DeviceServices::restartApplication())
        engine::trace("this device cannot restart the game; it only ends");
}

void PlatformManager::showPlatformError() { Alert::show(MSG_PLATFORM_ERROR, {}, false, LABEL_CONFIRM); }

// ---- state ----

bool PlatformManager::isInit() { return st().isInit; }
int PlatformManager::curID() { return st().curID; }
// The string getters return references into the live state: the next order or a reset changes what
// they show, so copy the text if it must last.
const std::string& PlatformManager::orderID() { return st().orderID; }
const std::string& PlatformManager::notifyUrl() { return st().notifyUrl; }
const std::string& PlatformManager::vivoUid() { return st().vivoUid; }
int PlatformManager::yyhAndroidVersion() { return st().yyhAndroidVersion; }
int PlatformManager::androidVersion(const std::string& text) { return detail::androidVersion(text); }

// Assigning a fresh State drops waiting callbacks and destroys the timers it owns, so this must
// not run from inside one of those timers. The App Store wrapper is reset along with it because
// iapListening records whether listeners were added to that wrapper; resetting one without the
// other would break initAppStore's check.
void PlatformManager::reset() {
    st() = State{};
    engine::InAppPurchase::reset();
    QihooKit::reset();
    StoreKit::reset();
    NdComPlatformClient::reset();
}

}  // namespace varnholt
