#pragma once
// The notifications the 91 extension sends as status codes. Those of the
// login, the buy result and the pay-result search carry in their level an XML
// text with the child elements `error` (an integer code) and `result`.
#include <string>

namespace varnholt {

struct NdComPlatformEvents {
    static inline const std::string kNdCPLoginNotification = "kNdCPLoginNotification";
    static inline const std::string kNdCPBuyResultNotification = "kNdCPBuyResultNotification";
    static inline const std::string kNdCPLeavePlatformNotification = "kNdCPLeavePlatformNotification";
    static inline const std::string kNdCPSessionInvalidNotification = "kNdCPSessionInvalidNotification";
    static inline const std::string kNdCPInitDidFinishNotification = "kNdCPInitDidFinishNotification";
    static inline const std::string kSearchPayResultInfoDidFinish = "searchPayResultInfoDidFinish:bSuccess:buyInfo:";
    static inline const std::string kGetPortraitPathDidFinish = "getPortraitPathDidFinish:uin:portraitPath:checkSum:";
    static inline const std::string kGetAppIconPathDidFinish = "getAppIconPathDidFinish:appId:iconPath:checkSum:";
};

}  // namespace varnholt
