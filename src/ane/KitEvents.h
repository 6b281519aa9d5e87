#pragma once
// The status codes of the store kits other than Qihoo. Every kit speaks the one
// vocabulary of QihooEvents, with a few codes more; four kits name some of
// their codes after themselves (the Oppo, Wandoujia, Xiaomi and UC kits), and
// their pay status is one status whose level is the result ("0" paid, "-1"
// cancelled, anything else an error code).
#include <string>

#include "ane/QihooEvents.h"

namespace varnholt {

struct KitEvents : QihooEvents {
    static inline const std::string PAY_CANCEL_STATUS = "BillCancel";
    static inline const std::string OPEN_SHOP = "OPEN_SHOP";
    static inline const std::string EXIT_SDK_SUCCESS_STATUS = "ExitSuccess";
    // One status for every pay result, the result in the level.
    static inline const std::string PAY_RESULT_STATUS = "BillResult";
};

struct NearmeEvents : KitEvents {
    static inline const std::string NEARME_SDK_STATUS = INIT_SUCCESS_STATUS;
    static inline const std::string NEARME_LOGIN_SUCCESS_STATUS = LOGIN_SUCCESS_STATUS;
    static inline const std::string NEARME_LOGIN_FAILED_STATUS = LOGIN_FAILED_STATUS;
    static inline const std::string NEARME_SWITCH_ACCOUNT_SUCCESS_STATUS = SWITCH_ACCOUNT_SUCCESS_STATUS;
    static inline const std::string NEARME_PAY_STATUS = PAY_RESULT_STATUS;
};

struct WdjEvents : KitEvents {
    static inline const std::string WDJ_SDK_STATUS = INIT_SUCCESS_STATUS;
    static inline const std::string WDJ_LOGIN_SUCCESS_STATUS = LOGIN_SUCCESS_STATUS;
    static inline const std::string WDJ_LOGIN_FAILED_STATUS = LOGIN_FAILED_STATUS;
    static inline const std::string WDJ_PAY_STATUS = PAY_RESULT_STATUS;
};

struct MiEvents : KitEvents {
    static inline const std::string MI_SDK_STATUS = INIT_SUCCESS_STATUS;
    static inline const std::string MI_LOGIN_SUCCESS_STATUS = LOGIN_SUCCESS_STATUS;
    static inline const std::string MI_LOGIN_FAILED_STATUS = LOGIN_FAILED_STATUS;
    static inline const std::string MI_PAY_STATUS = PAY_RESULT_STATUS;
};

struct UcEvents : KitEvents {
    static inline const std::string UC_SDK_STATUS = INIT_SUCCESS_STATUS;
    static inline const std::string UC_LOGIN_SUCCESS_STATUS = LOGIN_SUCCESS_STATUS;
    static inline const std::string UC_LOGIN_FAILED_STATUS = LOGIN_FAILED_STATUS;
    static inline const std::string UC_PAY_STATUS = PAY_RESULT_STATUS;
    static inline const std::string UC_EXIT_CONTINUE_STATUS = "ExitContinue";
    static inline const std::string UC_EXIT_STATUS = "Exit";
};

using LenovoEvents = KitEvents;
using AmigoEvents = KitEvents;
using DuokuEvents = KitEvents;
using VivoEvents = KitEvents;
using AnzhiEvents = KitEvents;
using CoolpadEvents = KitEvents;
using GameboxEvents = KitEvents;
using DownjoyEvents = KitEvents;
using MZEvents = KitEvents;
using YinYongHuiEvents = KitEvents;
using SDEvents = KitEvents;

// The Aisi extension's own codes; each level is an XML text whose child
// elements carry the values.
struct AisiEvents {
    static inline const std::string LOGIN = "asLoginCallBack";
    static inline const std::string VERIFYING_UPDATE_PASS = "asVerifyingUpdatePassCallBack";
    static inline const std::string LOG_OFF = "asLogOffCallBack";
    static inline const std::string PAY_RESULT = "asPayResultCallBack";
    static inline const std::string CLOSED_CENTER_VIEW = "asClosedCenterViewCallBack";
    static inline const std::string CLOSE_PAGE_VIEW = "asClosePageViewCallBack";
    static inline const std::string CLOSE_WEB_VIEW = "asCloseWebViewCallBack";
};

}  // namespace varnholt
