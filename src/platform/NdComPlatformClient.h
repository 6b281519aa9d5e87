#pragma once
// The client of the 91 platform's extension (iOS builds of the 91 pay types).
// It starts the SDK, logs the player in and has the login verified by the
// account server, which answers with the device token, and pays
// asynchronously, asking for the result of a payment still pending. It reports
// everything as status events in the vocabulary of the other store kits, from
// its one instance.
//
// The verification is an HTTP GET of the address given to init with the
// login's uin and session id in the query, each value encoded whole; no trace
// line shows the query, the session id or the token. A reply counts as a login
// only when it is JSON with a non-empty `data.device_token`; anything else, or
// a failed exchange, reports a failed login, so the login screen never waits
// without end.
//
// Where the extension does not exist (every system but iOS, or a platform
// without it) the client has no context: its calls do nothing and give the
// empty result.
#include <cstdint>
#include <memory>
#include <string>

#include "ane/KitEvents.h"
#include "engine/native/NativeExtension.h"
#include "engine/native/StatusDispatcher.h"
#include "engine/net/HttpClient.h"
#include "platform/NdMyUserInfo.h"

namespace varnholt {

class NdComPlatformClient : public engine::StatusDispatcher, public KitEvents {
public:
    static inline const std::string EXT_ID = "com.nd.complatform.ane";

    // The one instance, made on first use.
    [[nodiscard]] static NdComPlatformClient& getInstance();
    // Forgets the instance (a new run, tests).
    static void reset();

    ~NdComPlatformClient() override;
    NdComPlatformClient(const NdComPlatformClient&) = delete;
    NdComPlatformClient& operator=(const NdComPlatformClient&) = delete;

    // ---- what the store platform uses ----
    // Orientation and rotation, keeps the verification address, starts the SDK.
    void init(const std::string& appId, const std::string& appKey, const std::string& loginUrl);
    void login();
    // The order as the reply of the order placement gives it (JSON text); the
    // pay id is not used.
    void payOrder(const std::string& orderJson, int payId);

    [[nodiscard]] const std::string& payOrderID() const { return _payOrderID; }
    [[nodiscard]] bool hasContext() const { return static_cast<bool>(_extContext); }

    // ---- the extension's functions, each called by its own name ----
    int NdInitSDK(int appId, const std::string& appKey, int flag);
    void NdShowToolBar(int place);
    void NdHideToolBar();
    int NdPause();
    void NdSetScreenOrientation(int orientation);
    void NdSetAutoRotation(bool autoRotation);
    void NdSetDebugMode(int mode);
    int NdLogin(int flag);
    bool isLogined();
    bool isAutoLogin();
    int NdLogout(int flag);
    std::string sessionId();
    std::string loginUin();
    std::string nickName();
    int NdUniPayForCoin(const std::string& orderId, int coins, const std::string& description);
    int NdUniPay(const std::string& orderId, const std::string& productId, const std::string& productName,
                 double price, double listPrice, std::uint32_t count, const std::string& description);
    int NdUniPayAsyn(const std::string& orderId, const std::string& productId, const std::string& productName,
                     double price, double listPrice, std::uint32_t count, const std::string& description);
    int NdSearchPayResultInfo(const std::string& orderId);
    int NdEnterRecharge(int flag, const std::string& content);
    void NdEnterPlatform(int flag);
    int NdUserFeedBack();
    int NdEnterUserSetting(int flag);
    void NdEnterAppCenter(int flag);
    void NdEnterAppCenterWithAppId(int flag, int appId);
    int NdEnterAppBBS(int flag);
    int NdGetPortraitPath(const std::string& uin, int type, const std::string& checkSum);
    int NdGetAppIconPath(const std::string& appId, const std::string& checkSum);
    // The result is an XML text with the elements uin, nickName and checkSum.
    NdMyUserInfo NdGetMyInfo();

private:
    NdComPlatformClient();
    engine::NativeValue callExt(const std::string& function, const engine::NativeArgs& args = {});
    int callInt(const std::string& function, const engine::NativeArgs& args = {});
    void onStatus(const engine::StatusEvent& status);
    void verifyLogin();
    void onVerified(const engine::HttpResponse& reply);

    std::shared_ptr<engine::NativeExtension> _extContext;
    engine::HttpHandle _loader;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::string _loginUrl;
    std::string _payOrderID;
};

}  // namespace varnholt
