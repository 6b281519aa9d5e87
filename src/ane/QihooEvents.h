#pragma once
// The status codes the store extensions report, one vocabulary for every kit:
// on a login success the level carries the login result that becomes the
// device token, on a payment failure the error code.
#include <string>

namespace varnholt {

struct QihooEvents {
    static inline const std::string INIT_SUCCESS_STATUS = "InitSuccess";
    static inline const std::string INIT_FAIL_STATUS = "InitFail";
    static inline const std::string LOGIN_SUCCESS_STATUS = "LoginFinishSuccess";
    static inline const std::string LOGIN_FAILED_STATUS = "LoginFinishFail";
    static inline const std::string LOGIN_CANCEL_STATUS = "LoginCancel";
    static inline const std::string LOGOUT_SUCCESS_STATUS = "LogoutSuccess";
    static inline const std::string LOGOUT_FAILED_STATUS = "LogoutFail";
    static inline const std::string SWITCH_ACCOUNT_SUCCESS_STATUS = "SwitchAccountSuccess";
    static inline const std::string SWITCH_ACCOUNT_FAIL_STATUS = "SwitchAccountFail";
    static inline const std::string PAY_SUCCESS_STATUS = "BillSuccess";
    static inline const std::string PAY_FAIL_STATUS = "BillFail";
};

}  // namespace varnholt
