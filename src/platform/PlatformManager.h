#pragma once
// The store platform of this build: its distribution channel and pay type, and
// the name of the pay table the pay type selects (read by the data registry
// when it registers its tables). The store facade (login, pay) joins this class
// with the login and payment screens.
//
// The desktop build links no store SDK: preparation and exit complete at once,
// and the SDK's floating button has nothing to hide or show.
#include <cstdint>
#include <functional>
#include <string>

namespace varnholt {

class PlatformManager {
public:
    PlatformManager() = delete;

    static constexpr int CHANNEL_LORBE = 1018;

    static constexpr int PAY_TYPE_MM = 1;
    static constexpr int PAY_TYPE_IAPPPAY = 2;
    static constexpr int PAY_TYPE_MM_SMS = 3;
    static constexpr int PAY_TYPE_360 = 5;
    static constexpr int PAY_TYPE_OPPO = 6;
    // The 91 store and its test build (their own support contacts in the about text).
    static constexpr int PAY_TYPE_91 = 10001;
    static constexpr int PAY_TYPE_91_test = 10002;
    static constexpr int PAY_TYPE_360_NEW = 8;
    static constexpr int PAY_TYPE_WDJ = 9;
    static constexpr int PAY_TYPE_MI = 10;
    static constexpr int PAY_TYPE_UC = 12;
    static constexpr int PAY_TYPE_BAIDU = 13;
    static constexpr int PAY_TYPE_ANZHI = 16;
    static constexpr int PAY_TYPE_360_MARVO = 19;
    static constexpr int PAY_TYPE_WDJ_MARVO = 20;
    static constexpr int PAY_TYPE_APPSTORE = 100;

    // Set by the shell at start-up (from "channel.dat" and "pay.dat" on phones).
    static inline int CHANNEL = CHANNEL_LORBE;
    static inline int PAY_TYPE = PAY_TYPE_IAPPPAY;

    // Prepares the store SDK and then calls `done` once (at once here).
    static void preInit(const std::function<void()>& done) {
        if (done) done();
    }
    // The store SDK's exit step: it may ask its own question first and calls
    // `done` only when the player lets the game end. None in this build (and
    // `done` runs at once); tests put one in to see the exit pass through it.
    using ExitStep = std::function<void(const std::function<void()>& done)>;
    static inline ExitStep exitStep;

    // Ends the store SDK's use and then calls `done`.
    static void onExit(const std::function<void()>& done) {
        if (exitStep)
            exitStep(done);
        else if (done)
            done();
    }
    // The application went to the background / came back.
    static void onDeactivate() {}
    static void onActivate() {}

    // Whether the store platform logs the player in by itself (then the game's
    // own e-mail accounts are not offered). The desktop build has no store
    // login, and offline nothing logs in at all.
    [[nodiscard]] static bool isAccountSDK() { return false; }

    // The splash screen's background colour.
    [[nodiscard]] static std::uint32_t getPlatformSplashBGColor() {
        if (PAY_TYPE == PAY_TYPE_BAIDU) return 0xE3E3E3;
        if (PAY_TYPE == PAY_TYPE_ANZHI) return 0xF7FAF1;
        return 0xF6F6F6;
    }

    // The pay table of the build's pay type.
    [[nodiscard]] static std::string payMapName() {
        switch (PAY_TYPE) {
            case PAY_TYPE_MM: return "pay_mm";
            case PAY_TYPE_MM_SMS: return "pay_mmsms";
            case PAY_TYPE_360:
            case PAY_TYPE_360_NEW:
            case PAY_TYPE_360_MARVO: return "pay_360";
            case PAY_TYPE_APPSTORE: return "pay_appstore";
            case PAY_TYPE_OPPO: return "pay_oppo";
            case PAY_TYPE_WDJ:
            case PAY_TYPE_WDJ_MARVO: return "pay_wdj";
            case PAY_TYPE_MI: return "pay_mi";
            default: return "pay_ipay";
        }
    }
};

}  // namespace varnholt
