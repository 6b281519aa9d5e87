/*
 * Derives the splash colour, the pay table, the offer's pay id and the kind of login from the
 * static PAY_TYPE, read afresh on each call. The rules are chains of tests with a fallback at the
 * end, so a newly added pay type takes the fallback until it is named in each.
 */
#include "platform/PlatformManager.h"

#include "data/config/ConfigInfo.h"
#include "toolkit/platform/Platform.h"

// The channels and pay types, and the rules that follow from them.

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

// Lenovo shares 2007 with iAppPay, as it also ends at "pay_ipay" in payMapName. The App Store's
// 100007 becomes product "7" in appStoreProductId.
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

// The system decides which list counts: PAY_TYPE_AISI gives true on iOS but false on Android.
bool PlatformManager::isAccountSDK() {
    if (!ConfigInfo::ISNET) return false;
    if (Platform::type == Platform::TYPE_ANDROID) return isAndriodAcc();
    if (Platform::type == Platform::TYPE_IOS) return isIOSAcc();
    return false;
}

}  // namespace varnholt
