/*
 * Carries calls to the iOS extension and turns the notifications it sends back into the shared
 * status codes. Calls go through callExt, which gives an empty value when there is no context;
 * outcomes arrive later in onStatus. A login runs from login() over the login notification and
 * verifyLogin to the HTTP reply in onVerified, which reports the result. A payment runs from
 * payOrder to the buy result and, if that is still pending, on to a search by the stored order id.
 * init has to come before login, since the verification uses the address it stores.
 */
#include "platform/NdComPlatformClient.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"
#include "platform/NdComPlatformEvents.h"
#include "platform/detail/StatusLevel.h"
#include "toolkit/platform/Platform.h"
#include "data/info/detail/RecordFields.h"

namespace varnholt {

namespace {

// Null until getInstance fills it, and again after reset. A reference taken before reset dangles
// afterwards, so the client has to be fetched anew.
std::unique_ptr<NdComPlatformClient>& instance() {
    static std::unique_ptr<NdComPlatformClient> i;
    return i;
}

}  // namespace

NdComPlatformClient& NdComPlatformClient::getInstance() {
    auto& i = instance();
    // The constructor is private, so std::make_unique could not reach it.
    if (!i) i.reset(new NdComPlatformClient());
    return *i;
}

void NdComPlatformClient::reset() { instance().reset(); }

NdComPlatformClient::NdComPlatformClient() {
    // Off iOS the object still comes into being, only with a null _extContext, so callers need no
    // platform check of their own.
    if (Platform::type != Platform::TYPE_IOS) {
        engine::trace("the 91 platform exists on iOS only");
        return;
    }
    _extContext = engine::NativeExtension::create(EXT_ID);
    if (!_extContext) return;
    // The listener holds a bare `this`, so the context must not report to it once the client is
    // gone; the destructor disposes of the context for that reason.
    _extContext->addEventListener(engine::StatusEvent::STATUS, [this](engine::Event& e) {
        if (const auto* status = dynamic_cast<const engine::StatusEvent*>(&e)) onStatus(*status);
    });
}

NdComPlatformClient::~NdComPlatformClient() {
    // The reply callback also holds a bare `this`; a verification still running is cancelled
    // before the members are destroyed.
    _loader.cancel();
    if (_extContext) _extContext->dispose();
}

// ---- the store platform's operations ----

void NdComPlatformClient::init(const std::string& appId, const std::string& appKey, const std::string& loginUrl) {
    NdSetScreenOrientation(4);
    NdSetAutoRotation(true);
    // Stored before NdInitSDK, so a login notification that follows the start finds the address in
    // place.
    _loginUrl = loginUrl;
    int id = 0;
    // from_chars does not throw: "12ab" gives 12, while a text that does not begin with a number,
    // or one too large for int, leaves id at 0.
    std::from_chars(appId.data(), appId.data() + appId.size(), id);
    NdInitSDK(id, appKey, 0);
}

// The returned int is dropped, because the outcome of the login comes as a notification to
// onStatus.
void NdComPlatformClient::login() { NdLogin(0); }

void NdComPlatformClient::payOrder(const std::string& orderJson, int /*payId*/) {
    // With exceptions switched off, malformed text gives a discarded value, which the next check
    // turns into a failed payment. That path leaves the order id of an earlier payment as it was.
    auto order = nlohmann::json::parse(orderJson, nullptr, false);
    if (order.is_discarded() || !order.is_object()) {
        engine::trace("the 91 order is no JSON object; the payment fails");
        emitStatus(PAY_FAIL_STATUS, "");
        return;
    }
    // Kept beyond this call because onStatus needs it to search for a pending result. A later
    // order overwrites it, so a search asks about the latest order.
    _payOrderID = detail::recordText(order, "orderId");
    const double amount = detail::recordNumber(order, "amount");
    // One item is bought, with the amount as both price and list price: an amount of 6 goes out as
    // 6, 6 and count 1. The keys "desc" and "dec" are distinct; the first fills the product name,
    // the second the description.
    NdUniPayAsyn(_payOrderID, detail::recordText(order, "productId"), detail::recordText(order, "desc"), amount, amount, 1,
                 detail::recordText(order, "dec"));
}

// ---- the extension's notifications ----

void NdComPlatformClient::onStatus(const engine::StatusEvent& status) {
    const auto& code = status.code();
    if (code == NdComPlatformEvents::kNdCPInitDidFinishNotification) {
        emitStatus(INIT_SUCCESS_STATUS, "");
    } else if (code == NdComPlatformEvents::kNdCPLoginNotification) {
        const auto error = detail::xmlErrorCode(status.level());
        if (!error) {
            engine::trace("the 91 login notification has no readable error code; the login fails");
            emitStatus(LOGIN_FAILED_STATUS, "");
        } else if (*error == 0) {
            // Error 0 is not yet a successful login for the game; nothing is reported until the
            // account server has answered.
            verifyLogin();
        } else if (*error == -12) {
            emitStatus(LOGOUT_SUCCESS_STATUS, "");
        } else {
            emitStatus(LOGIN_FAILED_STATUS, "");
        }
    } else if (code == NdComPlatformEvents::kNdCPBuyResultNotification) {
        const auto error = detail::xmlErrorCode(status.level());
        // A pending payment reports nothing here; the search's own notification ends it in the
        // next branch. In both branches a failure carries its error number as text, or an empty
        // text when none could be read.
        if (error && *error == -4004)
            NdSearchPayResultInfo(_payOrderID);  // still pending: ask for its result
        else
            emitStatus(PAY_FAIL_STATUS, error ? std::to_string(*error) : std::string());
    } else if (code == NdComPlatformEvents::kSearchPayResultInfoDidFinish) {
        const auto error = detail::xmlErrorCode(status.level());
        if (error && *error == 0)
            emitStatus(PAY_SUCCESS_STATUS, "");
        else
            emitStatus(PAY_FAIL_STATUS, error ? std::to_string(*error) : std::string());
    }
}

void NdComPlatformClient::verifyLogin() {
    // Built afresh from the address given to init: only this login's values.
    const std::string url =
        _loginUrl + "?" + engine::HttpClient::formEncode({{"uid", loginUin()}, {"sessionId", sessionId()}});
    engine::HttpOptions options;
    // Ties the request to this client's lifetime through _alive, a token the client creates with
    // itself.
    options.owner = _alive;
    options.hasOwner = true;
    _loader = engine::HttpClient::download(
        url, engine::HttpBody::Text, [this](const engine::HttpResponse& reply) { onVerified(reply); }, options);
}

// Every path emits exactly one status, either a failed login or a success with the token, so
// whoever waits for the login gets an answer.
void NdComPlatformClient::onVerified(const engine::HttpResponse& reply) {
    if (!reply.ok) {
        engine::trace("the 91 login verification failed: " + (reply.error.empty() ? "no reply" : reply.error));
        emitStatus(LOGIN_FAILED_STATUS, "");
        return;
    }
    if (reply.text.empty()) {
        emitStatus(LOGIN_FAILED_STATUS, "");
        return;
    }
    auto json = nlohmann::json::parse(reply.text, nullptr, false);
    // Points into `json`, so it is valid only while that local lives. It stays null when the reply
    // is no object or "data" is missing or of another type.
    const nlohmann::json* data = nullptr;
    if (!json.is_discarded() && json.is_object()) {
        auto it = json.find("data");
        if (it != json.end() && it->is_object()) data = &*it;
    }
    std::string token;
    if (data) {
        auto it = data->find("device_token");
        // The type is checked first because get<std::string> throws on a number or null; such a
        // token stays empty and ends as a failed login.
        if (it != data->end() && it->is_string()) token = it->get<std::string>();
    }
    if (token.empty()) {
        engine::trace("the 91 login verification's reply holds no device token; the login fails");
        emitStatus(LOGIN_FAILED_STATUS, "");
        return;
    }
    emitStatus(LOGIN_SUCCESS_STATUS, token);
}

// ---- the extension's functions ----

engine::NativeValue NdComPlatformClient::callExt(const std::string& function, const engine::NativeArgs& args) {
    if (!_extContext) return {};
    return _extContext->call(function, args);
}

// Accepts an integer or a floating-point answer and brings it into int range. Anything else, also
// the empty value without a context, gives 0, so a 0 does not prove that the extension took the
// call.
int NdComPlatformClient::callInt(const std::string& function, const engine::NativeArgs& args) {
    auto v = callExt(function, args);
    if (const auto* n = std::get_if<std::int64_t>(&v)) return detail::clampToInt(*n);
    if (const auto* d = std::get_if<double>(&v)) return detail::truncToInt(*d);
    return 0;
}

namespace {

// Picks the 64-bit integer alternative of the native value explicitly, so an int is not taken for
// a bool or a double.
std::int64_t wide(int v) { return v; }

// A flag may arrive as a bool or as an integer, where any non-zero number counts as true. Other
// kinds, such as a text or a double, read as false.
bool asBool(const engine::NativeValue& v) {
    if (const auto* b = std::get_if<bool>(&v)) return *b;
    if (const auto* n = std::get_if<std::int64_t>(&v)) return *n != 0;
    return false;
}

}  // namespace

int NdComPlatformClient::NdInitSDK(int appId, const std::string& appKey, int flag) {
    return callInt("NdInitSDK", {wide(appId), appKey, wide(flag)});
}
void NdComPlatformClient::NdShowToolBar(int place) { callExt("NdShowToolBar", {wide(place)}); }
void NdComPlatformClient::NdHideToolBar() { callExt("NdHideToolBar"); }
int NdComPlatformClient::NdPause() { return callInt("NdPause"); }
void NdComPlatformClient::NdSetScreenOrientation(int orientation) {
    callExt("NdSetScreenOrientation", {wide(orientation)});
}
void NdComPlatformClient::NdSetAutoRotation(bool autoRotation) { callExt("NdSetAutoRotation", {autoRotation}); }
void NdComPlatformClient::NdSetDebugMode(int mode) { callExt("NdSetDebugMode", {wide(mode)}); }
int NdComPlatformClient::NdLogin(int flag) { return callInt("NdLogin", {wide(flag)}); }
bool NdComPlatformClient::isLogined() { return asBool(callExt("isLogined")); }
bool NdComPlatformClient::isAutoLogin() { return asBool(callExt("isAutoLogin")); }
int NdComPlatformClient::NdLogout(int flag) { return callInt("NdLogout", {wide(flag)}); }
std::string NdComPlatformClient::sessionId() { return engine::nativeText(callExt("sessionId")); }
std::string NdComPlatformClient::loginUin() { return engine::nativeText(callExt("loginUin")); }
std::string NdComPlatformClient::nickName() { return engine::nativeText(callExt("nickName")); }
int NdComPlatformClient::NdUniPayForCoin(const std::string& orderId, int coins, const std::string& description) {
    return callInt("NdUniPayForCoin", {orderId, wide(coins), description});
}
int NdComPlatformClient::NdUniPay(const std::string& orderId, const std::string& productId,
                                  const std::string& productName, double price, double listPrice,
                                  std::uint32_t count, const std::string& description) {
    // The arguments are matched by position, so their order must stay. Every 32-bit count fits the
    // signed 64-bit value, and 4294967295 stays positive.
    return callInt("NdUniPay",
                   {orderId, productId, productName, price, listPrice, std::int64_t{count}, description});
}
int NdComPlatformClient::NdUniPayAsyn(const std::string& orderId, const std::string& productId,
                                      const std::string& productName, double price, double listPrice,
                                      std::uint32_t count, const std::string& description) {
    return callInt("NdUniPayAsyn",
                   {orderId, productId, productName, price, listPrice, std::int64_t{count}, description});
}
int NdComPlatformClient::NdSearchPayResultInfo(const std::string& orderId) {
    return callInt("NdSearchPayResultInfo", {orderId});
}
int NdComPlatformClient::NdEnterRecharge(int flag, const std::string& content) {
    return callInt("NdEnterRecharge", {wide(flag), content});
}
void NdComPlatformClient::NdEnterPlatform(int flag) { callExt("NdEnterPlatform", {wide(flag)}); }
int NdComPlatformClient::NdUserFeedBack() { return callInt("NdUserFeedBack"); }
int NdComPlatformClient::NdEnterUserSetting(int flag) { return callInt("NdEnterUserSetting", {wide(flag)}); }
void NdComPlatformClient::NdEnterAppCenter(int flag) { callExt("NdEnterAppCenter", {wide(flag)}); }
void NdComPlatformClient::NdEnterAppCenterWithAppId(int flag, int appId) {
    callExt("NdEnterAppCenterWithAppId", {wide(flag), wide(appId)});
}
int NdComPlatformClient::NdEnterAppBBS(int flag) { return callInt("NdEnterAppBBS", {wide(flag)}); }
int NdComPlatformClient::NdGetPortraitPath(const std::string& uin, int type, const std::string& checkSum) {
    return callInt("NdGetPortraitPath", {uin, wide(type), checkSum});
}
int NdComPlatformClient::NdGetAppIconPath(const std::string& appId, const std::string& checkSum) {
    return callInt("NdGetAppIconPath", {appId, checkSum});
}
NdMyUserInfo NdComPlatformClient::NdGetMyInfo() {
    // One call supplies all three fields, so they describe the same user at the same moment.
    const auto xml = engine::nativeText(callExt("NdGetMyInfo"));
    NdMyUserInfo info;
    info.uin = detail::xmlChild(xml, "uin").text;
    info.nickName = detail::xmlChild(xml, "nickName").text;
    info.checkSum = detail::xmlChild(xml, "checkSum").text;
    return info;
}

}  // namespace varnholt
