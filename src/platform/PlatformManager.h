#pragma once
// The store platform of this build: its distribution channel and pay type, and
// the name of the pay table the pay type selects (read by the data registry
// when it registers its tables). The store facade (login, pay, exit) joins this
// class with the login and payment screens.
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
    static constexpr int PAY_TYPE_360_MARVO = 19;
    static constexpr int PAY_TYPE_WDJ_MARVO = 20;
    static constexpr int PAY_TYPE_APPSTORE = 100;

    // Set by the shell at start-up (from "channel.dat" and "pay.dat" on phones).
    static inline int CHANNEL = CHANNEL_LORBE;
    static inline int PAY_TYPE = PAY_TYPE_IAPPPAY;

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
