#pragma once
// The store platform of this build: its distribution channel and pay type, the
// rules that follow from them (the pay table, the pay id of the time-limited
// jade offer, the splash colour, whether a store SDK or our own account system
// logs the player in), and the store SDK's calls. This is the one place where
// pay types and channels are decided; everything else asks here.
//
// A channel code only travels to the servers (and picks an iAppPay merchant);
// the store SDK follows from the pay type alone. A pay type that is none of
// the codes below drives no SDK and takes the "every other pay type" branch of
// each rule.
//
// Each store kit reports statuses (a code and a level text); one handler per
// kit, registered with the kit at most once, turns each status into the
// game's reaction: the device token and the platform events, the prompts to
// log in again, the restart after an account switch, the pay results. The
// desktop build calls no kit at all: preparation and exit only call back.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/EventDispatcher.h"

namespace varnholt {

class PlatformManager {
public:
    PlatformManager() = delete;

    // ---- channels (declaration order of the channel table) ----
    static constexpr int CHANNEL_NONE = 1000;
    static constexpr int CHANNEL_MM = 1001;
    static constexpr int CHANNEL_OLEM = 1002;
    static constexpr int CHANNEL_LENOVO = 1027;
    static constexpr int CHANNEL_VARDECK = 1003;
    static constexpr int CHANNEL_4QV = 1004;
    static constexpr int CHANNEL_GLIMRA = 1005;
    static constexpr int CHANNEL_QOVA = 1006;
    static constexpr int CHANNEL_DUOKU = 1007;
    static constexpr int CHANNEL_ZERRIDUN = 1008;
    static constexpr int CHANNEL_360SOCIAL = 1010;
    static constexpr int CHANNEL_OPPO = 1016;
    static constexpr int CHANNEL_38K3 = 1019;
    static constexpr int CHANNEL_MZ = 1024;
    static constexpr int CHANNEL_TESSO01 = 2001;
    static constexpr int CHANNEL_TESSO02 = 2002;
    static constexpr int CHANNEL_TESSO03 = 2003;
    static constexpr int CHANNEL_TESSO04 = 2004;
    static constexpr int CHANNEL_TESSO05 = 2006;  // 2005 was never given out
    static constexpr int CHANNEL_PRAVO = 3001;
    static constexpr int CHANNEL_360 = 1013;
    static constexpr int CHANNEL_APPSTORE = 100001;
    static constexpr int CHANNEL_LORBE = 1018;  // the compiled-in default
    static constexpr int CHANNEL_AMIGO = 1032;
    static constexpr int CHANNEL_UC = 1033;
    static constexpr int CHANNEL_BAIDU = 1034;
    static constexpr int CHANNEL_GAMEBOX = 1035;
    static constexpr int CHANNEL_VIVO = 1036;
    static constexpr int CHANNEL_ANZHI = 1037;
    static constexpr int CHANNEL_COOLPAD = 1038;
    static constexpr int CHANNEL_DOWNJOY = 1039;
    static constexpr int CHANNEL_YYH = 1044;
    static constexpr int CHANNEL_SD = 1045;
    static constexpr int CHANNEL_AISI = 100002;
    static constexpr int CHANNEL_91 = 1000001;
    static constexpr int CHANNEL_91_TEST = 100;

    // ---- pay types ----
    static constexpr int PAY_TYPE_MM = 1;
    static constexpr int PAY_TYPE_IAPPPAY = 2;  // the compiled-in default
    static constexpr int PAY_TYPE_MM_SMS = 3;
    static constexpr int PAY_TYPE_360 = 5;
    static constexpr int PAY_TYPE_OPPO = 6;
    static constexpr int PAY_TYPE_LENOVO = 7;
    static constexpr int PAY_TYPE_360_NEW = 8;
    static constexpr int PAY_TYPE_WDJ = 9;
    static constexpr int PAY_TYPE_MI = 10;
    static constexpr int PAY_TYPE_AMIGO = 11;
    static constexpr int PAY_TYPE_UC = 12;
    static constexpr int PAY_TYPE_BAIDU = 13;
    static constexpr int PAY_TYPE_VIVO = 14;
    static constexpr int PAY_TYPE_GAMEBOX = 15;
    static constexpr int PAY_TYPE_ANZHI = 16;
    static constexpr int PAY_TYPE_COOLPAD = 17;
    static constexpr int PAY_TYPE_DOWNJOY = 18;
    static constexpr int PAY_TYPE_360_MARVO = 19;
    static constexpr int PAY_TYPE_WDJ_MARVO = 20;
    static constexpr int PAY_TYPE_MZ = 21;
    static constexpr int PAY_TYPE_YYH = 22;
    static constexpr int PAY_TYPE_SD = 23;
    static constexpr int PAY_TYPE_APPSTORE = 100;
    static constexpr int PAY_TYPE_AISI = 101;
    // The 91 store and its test build (their own support contacts in the about
    // text); the test build never starts the 91 client.
    static constexpr int PAY_TYPE_91 = 10001;
    static constexpr int PAY_TYPE_91_test = 10002;

    // Set by the shell at start-up (from "channel.dat" and "pay.dat" on phones).
    static inline int CHANNEL = CHANNEL_LORBE;
    static inline int PAY_TYPE = PAY_TYPE_IAPPPAY;

    // Where the store platform announces PlatformEvents; listeners run inside
    // the announcement, in the order they were added.
    [[nodiscard]] static engine::EventDispatcher& dispatcher();

    // ---- the store SDK's start, login and life ----
    // Prepares the store SDK, then calls `done` once: a UC build waits for
    // the UC kit's ready status, every other build calls back before returning.
    static void preInit(const std::function<void()>& done);
    // Starts the kit of the pay type with the build's settings; it announces
    // INIT_COMPLETE when ready (UC and Aisi at once). Always 0.
    static int init();
    // Opens the store's login; LOGIN_COMPLETE follows with the device token
    // stored. Also what every prompt to log in again calls.
    static void login();
    // Tells the store which player plays on which server (Oppo, UC).
    static void submitLoginInfo();
    static void submitCreatePlayerInfo() {}
    // The store SDK's exit step: it may ask its own question first and calls
    // `done` only when the player lets the game end. Tests put one in place
    // of the store's to see the exit pass through it.
    using ExitStep = std::function<void(const std::function<void()>& done)>;
    static inline ExitStep exitStep;
    // Ends the store SDK's use and then calls `done` (a UC build once the player
    // chooses to leave in the UC exit screen).
    static void onExit(const std::function<void()>& done);
    // The application went to the background / came back: the kit's floating
    // button hides / shows.
    static void onDeactivate();
    static void onActivate();
    static void showPlatformBtn();
    static void hidePlatformBtn();
    // After a store account switch: the exit through the store, then the
    // device's restart of the application (on Android; iOS only exits).
    static void restartAppByService();
    // The platform-error box ("平台初始化异常…"), also what the login screen
    // shows when the kit never reports ready.
    static void showPlatformError();
    // How long the login screen waits for INIT_COMPLETE, ms (a setting).
    static inline double initTimeoutMs = 30000;

    // ---- payment ----
    // Buys the pay item: the game server places the order, the store takes
    // the payment, the game server confirms it; `onSuccess` runs once after the
    // confirmation. One purchase at a time: a new one replaces the pay id and
    // the callback of a pending one. Offline only the callback is kept.
    static void pay(int payId, std::function<void()> onSuccess = {});
    // Buys the month card of the pay type.
    static void payMonthCard() { pay(monthCardId()); }
    // 12 on the App Store, 11 elsewhere.
    [[nodiscard]] static int monthCardId() { return PAY_TYPE == PAY_TYPE_APPSTORE ? 12 : 11; }
    // How long a pay kit's first start may take before the purchase gives up, ms.
    static inline double payInitTimeoutMs = 30000;

    static inline const std::string MSG_PAY_INIT_FAILED = "支付平台初始化失败，错误代码";
    static inline const std::string MSG_PAY_1105 = "错误代码1105，无法完成充值。(本版本为中国移动用户定制版)";
    static inline const std::string MSG_PAY_TYPE_WRONG = "支付类型异常，请重新下载安装游戏";
    static inline const std::string MSG_NO_APPSTORE = "设备不支持APPStore支付";
    static inline const std::string TIP_PAID = "付费成功";
    static inline const std::string TIP_VERIFY_FAILED = "支付验证失败，请稍后再试。";
    // The completion refused for an App Store receipt the server has already
    // seen: its transaction is finished all the same.
    static constexpr int STATUS_RECEIPT_USED = 53;

    // ---- what the store platform holds, for its users and tests ----
    [[nodiscard]] static int curID();
    [[nodiscard]] static const std::string& orderID();
    [[nodiscard]] static bool isInit();
    [[nodiscard]] static const std::string& notifyUrl();
    [[nodiscard]] static const std::string& vivoUid();
    [[nodiscard]] static int yyhAndroidVersion();
    // a.b.c → a × 100 + b × 10 + c ("4.1.2" 412, "5.0" 500, "x.y" 0).
    [[nodiscard]] static int androidVersion(const std::string& text);
    // Back to the start of a run: no handler, no pending callback, flags cleared.
    static void reset();

    // Box texts and labels of the store platform's reactions.
    static inline const std::string MSG_ASK_LOGIN = "您还没有登录，请先登录。";
    static inline const std::string MSG_LOGGED_OUT = "您已登出，请重新登陆";
    static inline const std::string MSG_RESTART = "帐号已经退出，点击确定后游戏将自动重新启动！";
    static inline const std::string MSG_RESTART_BY_HAND = "帐号已经退出，你的安卓版本低于4.10，请手动重新启动游戏！";
    static inline const std::string MSG_PLATFORM_ERROR = "平台初始化异常，请尝试重新启动游戏";
    static inline const std::string MSG_INIT_FAILED = "初始化失败。";
    static inline const std::string MSG_LOGOUT_FAILED = "登出账号失败";
    static inline const std::string MSG_ND_LOGGED_OUT = "帐号已经退出，手动重新启动游戏！";
    static inline const std::string TIP_PAY_FAILED_CODE = "支付失败，错误代码";
    static inline const std::string TIP_PAY_FAILED = "支付失败";
    static inline const std::string TIP_PAY_CANCELLED = "支付取消";
    static inline const std::string LABEL_LOGIN = "登录";
    static inline const std::string LABEL_CONFIRM = "确定";

    // The background of the two-second Android splash, 0xRRGGBB.
    [[nodiscard]] static std::uint32_t getPlatformSplashBGColor();
    // The pay table of the build's pay type.
    [[nodiscard]] static std::string payMapName();
    // The pay id of the time-limited jade offer.
    [[nodiscard]] static int timeLimitId();
    // The App Store's product id of a pay id: the pay id modulo 100000 as
    // decimal text ("4" for 100004, "12" for the month card 12).
    [[nodiscard]] static std::string appStoreProductId(int payId) { return std::to_string(payId % 100000); }
    // Whether the store SDK logs the player in (true) or our own e-mail
    // accounts do (false): never offline, never on the desktop, and on the
    // phones by the pay type.
    [[nodiscard]] static bool isAccountSDK();

    // Pay-type predicates.
    [[nodiscard]] static bool is360() {
        return PAY_TYPE == PAY_TYPE_360 || PAY_TYPE == PAY_TYPE_360_NEW || PAY_TYPE == PAY_TYPE_360_MARVO;
    }
    [[nodiscard]] static bool isMz() { return PAY_TYPE == PAY_TYPE_MZ; }
    [[nodiscard]] static bool isYYH() { return PAY_TYPE == PAY_TYPE_YYH; }
    [[nodiscard]] static bool isSD() { return PAY_TYPE == PAY_TYPE_SD; }
    [[nodiscard]] static bool isOppo() { return PAY_TYPE == PAY_TYPE_OPPO; }
    [[nodiscard]] static bool isLenovo() { return PAY_TYPE == PAY_TYPE_LENOVO; }
    [[nodiscard]] static bool isWanDouJia() { return PAY_TYPE == PAY_TYPE_WDJ || PAY_TYPE == PAY_TYPE_WDJ_MARVO; }
    [[nodiscard]] static bool isMi() { return PAY_TYPE == PAY_TYPE_MI; }

private:
    static bool isAmigo() { return PAY_TYPE == PAY_TYPE_AMIGO; }
    static bool isUC() { return PAY_TYPE == PAY_TYPE_UC; }
    static bool isBaidu() { return PAY_TYPE == PAY_TYPE_BAIDU; }
    static bool isVivo() { return PAY_TYPE == PAY_TYPE_VIVO; }
    static bool isAnzhi() { return PAY_TYPE == PAY_TYPE_ANZHI; }
    static bool isGamebox() { return PAY_TYPE == PAY_TYPE_GAMEBOX; }
    static bool isDownjoy() { return PAY_TYPE == PAY_TYPE_DOWNJOY; }
    static bool is91() { return PAY_TYPE == PAY_TYPE_91; }
    static bool isAisi() { return PAY_TYPE == PAY_TYPE_AISI; }
    // The pay types whose store SDK logs the player in, on Android and on iOS.
    static bool isAndriodAcc();
    static bool isIOSAcc() { return isAisi() || is91(); }
};

}  // namespace varnholt
