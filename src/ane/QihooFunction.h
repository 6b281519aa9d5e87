#pragma once
// The names of the Qihoo 360 extension's native functions. QihooCont calls the
// ones the game uses; the others are part of the extension and unused here.
#include <string>

namespace varnholt {

struct QihooFunction {
    static inline const std::string INIT = "INIT";
    static inline const std::string LOGIN = "LOGIN";
    static inline const std::string LOGOUT = "LOGOUT";
    static inline const std::string GET_SID = "GET_SID";
    static inline const std::string SUBMIT_DATA = "SUBMIT_DATA";
    static inline const std::string CREATE_FLOAT_BUTTON = "CREATE_FLOAT_BUTTON";
    static inline const std::string SHOW_FLOAT_BUTTON = "SHOW_FLOAT_BUTTON";
    static inline const std::string DESTORY_FLOAT_BUTTON = "DESTORY_FLOAT_BUTTON";
    static inline const std::string EXIT = "EXIT";
    static inline const std::string PAY_ORDER = "PAY_ORDER";
    static inline const std::string OPEN_CENTER = "OPEN_CENTER";
    static inline const std::string GET_USER_INFO = "GET_USER_INFO";
    static inline const std::string ON_RESUME = "ON_RESUME";
    static inline const std::string ON_PAUSE = "ON_PAUSE";
    static inline const std::string DESTORY = "DESTORY";
    static inline const std::string SWITCH_ACCOUNT = "SWITCH_ACCOUNT";
    static inline const std::string REGISTER = "REGISTER";
    static inline const std::string ANTI_ADDICTION_QUERY = "ANTI_ADDICTION_QUERY";
};

}  // namespace varnholt
