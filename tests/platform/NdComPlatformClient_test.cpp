// The 91 client against a loopback account server: the login verification
// with its query, the logout, the reply forms that do and do not log in, the
// buy results and the search of a pending payment, and nothing secret traced.
#include "platform/NdComPlatformClient.h"

#include <gtest/gtest.h>

#include "data/config/ConfigInfo.h"
#include "engine/core/Runtime.h"
#include "net/UrlLoaderService.h"
#include "platform/PlatformEvent.h"
#include "platform/PlatformManager.h"
#include "platform/NdComPlatformEvents.h"
#include "support/LoopbackServer.h"
#include "support/ScriptedExtension.h"
#include "support/ShellReset.h"
#include "support/TraceCapture.h"
#include "toolkit/platform/Platform.h"

using namespace varnholt;
using Ev = NdComPlatformEvents;

namespace {

// Plays the SDK through a scripted extension and the account server through a loopback port, and
// records each status the client reports in heard. A login notification makes the client read uin
// and session from the extension, send them for verification and report the outcome only when the
// reply is in, so those tests turn the loop with settle. Failed logins and purchase notifications
// are answered at once and can be checked without waiting. The client is a single shared instance,
// which SetUp initialises and TearDown resets.
class PlatformNdClient : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.running());
        Platform::type = Platform::TYPE_IOS;
        // The HTTP settings are shared by the whole process, so they are kept here and put back in
        // TearDown.
        _savedHttp = engine::HttpClient::settings();
        engine::HttpClient::setSettings(vtest::patientLimits());
        setLogin("uin-1", "sess-1");
        client().addStatusHandler("probe", [this](engine::Event& e) {
            auto& s = dynamic_cast<engine::StatusEvent&>(e);
            heard.emplace_back(s.code(), s.level());
        });
        client().init("123456", "app-key", server.baseUrl() + "/Login/ndLogin");
    }
    void TearDown() override {
        // The probe handler captures this fixture, so the client is reset while the fixture still
        // exists.
        NdComPlatformClient::reset();
        engine::HttpClient::setSettings(_savedHttp);
    }

    static NdComPlatformClient& client() { return NdComPlatformClient::getInstance(); }
    // Sets what the extension answers when the client asks for the current login; it takes effect
    // at the next login notification.
    void setLogin(const std::string& uin, const std::string& session) {
        platform.setResult(NdComPlatformClient::EXT_ID, "loginUin", uin);
        platform.setResult(NdComPlatformClient::EXT_ID, "sessionId", session);
    }
    void notify(const std::string& code, const std::string& level = {}) {
        platform.status(NdComPlatformClient::EXT_ID, code, level);
    }
    // Turns the loop until the client has said something more.
    bool settle(std::size_t count) {
        return vtest::pumpUntil(runtime, [&] { return heard.size() >= count; });
    }
    std::vector<vtest::LoopbackServer::Request> verifications() const {
        std::vector<vtest::LoopbackServer::Request> out;
        for (const auto& r : server.requests())
            if (r.path == "/Login/ndLogin") out.push_back(r);
        return out;
    }

    vtest::ShellReset reset;
    vtest::ScriptedExtension platform;
    engine::Runtime runtime;
    vtest::LoopbackServer server;
    std::vector<std::pair<std::string, std::string>> heard;

private:
    engine::HttpSettings _savedHttp;
};

using Heard = std::vector<std::pair<std::string, std::string>>;

}  // namespace

TEST_F(PlatformNdClient, InitStartsTheSdkInItsOrder) {
    // These calls were already made by init in SetUp.
    EXPECT_EQ(platform.functions(NdComPlatformClient::EXT_ID),
              (std::vector<std::string>{"NdSetScreenOrientation", "NdSetAutoRotation", "NdInitSDK"}));
    // The application id is given as text and reaches the SDK as a number.
    EXPECT_EQ(platform.calls().back().args,
              (engine::NativeArgs{std::int64_t{123456}, std::string("app-key"), std::int64_t{0}}));
    notify(Ev::kNdCPInitDidFinishNotification);
    EXPECT_EQ(heard, (Heard{{"InitSuccess", ""}}));
    platform.clearCalls();
    client().login();
    EXPECT_EQ(platform.calls().back().function, "NdLogin");
    EXPECT_EQ(platform.calls().back().args, engine::NativeArgs{std::int64_t{0}});
}

TEST_F(PlatformNdClient, ALoginWithoutAnErrorIsVerifiedAndEachLoginSendsOnlyItsOwnValues) {
    server.on("/Login/ndLogin", vtest::LoopbackServer::reply(R"({"status":1,"data":{"device_token":"dev-91"}})"));
    vtest::TraceCapture traces;
    // The token in the reply travels on as the level of the success status.
    notify(Ev::kNdCPLoginNotification, "<r><result>1</result></r>");  // no error element: a success
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(heard, (Heard{{"LoginFinishSuccess", "dev-91"}}));
    ASSERT_EQ(verifications().size(), 1u);
    EXPECT_EQ(verifications()[0].method, "GET");
    EXPECT_EQ(verifications()[0].query, (Heard{{"uid", "uin-1"}, {"sessionId", "sess-1"}}));

    // -12 is reported as a logout without asking the server, which is why the next login makes the
    // second verification and not the third.
    notify(Ev::kNdCPLoginNotification, "<r><error>-12</error></r>");
    EXPECT_EQ(heard.back(), (std::pair<std::string, std::string>{"LogoutSuccess", ""}));

    // Space, ampersand, plus and equals sign would split or change the query if they were not
    // escaped.
    setLogin("uin 2&+x=y", "s+e s&sion=2");
    notify(Ev::kNdCPLoginNotification, "<r><error>0</error></r>");
    // The third status: the first login, the logout, then this login.
    ASSERT_TRUE(settle(3));
    ASSERT_EQ(verifications().size(), 2u);
    EXPECT_EQ(verifications()[1].query, (Heard{{"uid", "uin 2&+x=y"}, {"sessionId", "s+e s&sion=2"}}))
        << "the second login's values only, each arriving whole";
    EXPECT_EQ(heard.back().first, "LoginFinishSuccess");
    // The prefixes "sess" and "uin" cover the values of the first login as well as "uin 2" of the
    // second.
    for (const auto& line : traces.lines()) {
        EXPECT_EQ(line.find("sess"), std::string::npos) << line;
        EXPECT_EQ(line.find("dev-91"), std::string::npos) << line;
        EXPECT_EQ(line.find("uin"), std::string::npos) << line;
    }
}

TEST_F(PlatformNdClient, RepliesWithoutADeviceTokenAndFailuresFailTheLogin) {
    // Each reply arrives with HTTP status 200, so the body alone decides; only a non-empty text in
    // data.device_token logs in.
    const std::vector<std::pair<std::string, std::string>> replies = {
        {"empty", ""},
        {"not JSON", "<html>busy</html>"},
        {"no token", R"({"status":1,"data":{}})"},
        {"empty token", R"({"data":{"device_token":""}})"},
        {"token of another type", R"({"data":{"device_token":42}})"},
        {"data not an object", R"({"data":"device_token"})"},
    };
    for (const auto& [name, body] : replies) {
        SCOPED_TRACE(name);
        heard.clear();
        server.on("/Login/ndLogin", vtest::LoopbackServer::reply(body, 200, "text/plain"));
        notify(Ev::kNdCPLoginNotification, "<r><error>0</error></r>");
        ASSERT_TRUE(settle(1));
        EXPECT_EQ(heard, (Heard{{"LoginFinishFail", ""}}));
    }
    heard.clear();
    server.on("/Login/ndLogin", vtest::LoopbackServer::reply("refused", 500, "text/plain"));
    notify(Ev::kNdCPLoginNotification, "<r><error>0</error></r>");
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(heard, (Heard{{"LoginFinishFail", ""}})) << "a refused verification";

    heard.clear();
    // A second init replaces the verification address; nothing is expected to listen on port 1, so
    // the connection itself fails.
    client().init("1", "k", "http://127.0.0.1:1/Login/ndLogin");
    notify(Ev::kNdCPLoginNotification, "<r><error>0</error></r>");
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(heard, (Heard{{"LoginFinishFail", ""}})) << "no server";

    heard.clear();
    // An error other than 0 and a text that is no XML both fail without a verification, so the two
    // statuses are there without turning the loop.
    notify(Ev::kNdCPLoginNotification, "<r><error>-3</error></r>");
    notify(Ev::kNdCPLoginNotification, "no xml <");
    EXPECT_EQ(heard, (Heard{{"LoginFinishFail", ""}, {"LoginFinishFail", ""}}));
}

TEST_F(PlatformNdClient, BuyResultsAndThePendingSearch) {
    client().payOrder(R"({"orderId":"ord-7","productId":2003,"desc":"60 jade","amount":6,"dec":"first"})", 2003);
    EXPECT_EQ(client().payOrderID(), "ord-7");
    EXPECT_EQ(platform.calls().back().function, "NdUniPayAsyn");
    // The product id goes out as text and the amount of 6 is passed twice as a floating-point
    // number.
    EXPECT_EQ(platform.calls().back().args,
              (engine::NativeArgs{std::string("ord-7"), std::string("2003"), std::string("60 jade"), 6.0, 6.0,
                                  std::int64_t{1}, std::string("first")}));

    // Even error 0 is reported as BillFail here, since this notification alone never confirms a
    // purchase.
    notify(Ev::kNdCPBuyResultNotification, "<r><error>0</error></r>");
    EXPECT_EQ(heard.back().first, "BillFail") << "only -4004 leads to the search";
    platform.clearCalls();
    // -4004 reports no outcome yet; the client asks the SDK about the order it remembered from
    // payOrder.
    notify(Ev::kNdCPBuyResultNotification, "<r><error>-4004</error><result>0</result></r>");
    ASSERT_EQ(platform.calls().size(), 1u);
    EXPECT_EQ(platform.calls()[0].function, "NdSearchPayResultInfo");
    EXPECT_EQ(platform.calls()[0].args, engine::NativeArgs{std::string("ord-7")});
    heard.clear();
    // The search decides the purchase: 0 is a success, another error a failure with the code as
    // its level. Leaving the platform afterwards adds no status.
    notify(Ev::kSearchPayResultInfoDidFinish, "<r><error>0</error></r>");
    notify(Ev::kSearchPayResultInfoDidFinish, "<r><error>5</error></r>");
    notify(Ev::kNdCPLeavePlatformNotification);
    EXPECT_EQ(heard, (Heard{{"BillSuccess", ""}, {"BillFail", "5"}}));
}

TEST_F(PlatformNdClient, WithoutTheExtensionTheClientCallsNothing) {
    // The shared instance was created for iOS, so it has to go before the platform type changes;
    // the next getInstance then finds no extension.
    NdComPlatformClient::reset();
    Platform::type = Platform::TYPE_ANDROID;
    vtest::TraceCapture traces;
    auto& c = NdComPlatformClient::getInstance();
    EXPECT_FALSE(c.hasContext());
    // Without a context the calls fall back to 0 and an empty text and leave a trace.
    EXPECT_EQ(c.NdPause(), 0);
    EXPECT_EQ(c.sessionId(), "");
    EXPECT_TRUE(traces.contains("iOS only"));
}

TEST_F(PlatformNdClient, TheStorePlatformLogsInThroughTheVerification) {
    // Both values are shared by the whole process, and the login overwrites the token.
    const auto savedAccount = ConfigInfo::ACCOUNT_BASE_URL;
    const auto savedToken = UrlLoaderService::deviceToken;
    ConfigInfo::ACCOUNT_BASE_URL = server.baseUrl();
    PlatformManager::PAY_TYPE = PlatformManager::PAY_TYPE_91;
    server.on("/Login/ndLogin", vtest::LoopbackServer::reply(R"({"data":{"device_token":"dev-store-91"}})"));
    std::vector<std::string> events;
    std::string tokenAtLogin;
    for (const auto& type : {PlatformEvent::INIT_COMPLETE, PlatformEvent::LOGIN_COMPLETE})
        PlatformManager::dispatcher().addEventListener(type, [&](engine::Event& e) {
            events.push_back(e.type());
            // Reads the token inside the listener to prove that it is stored before LOGIN_COMPLETE
            // goes out, so listeners can already send requests with it.
            tokenAtLogin = UrlLoaderService::deviceToken;
        });
    PlatformManager::init();
    notify(Ev::kNdCPInitDidFinishNotification);
    // The login must not be reported before it was asked for and verified.
    ASSERT_EQ(events, std::vector<std::string>{PlatformEvent::INIT_COMPLETE});
    PlatformManager::login();
    notify(Ev::kNdCPLoginNotification, "<r><error>0</error></r>");
    ASSERT_TRUE(vtest::pumpUntil(runtime, [&] { return events.size() == 2; }));
    EXPECT_EQ(events.back(), PlatformEvent::LOGIN_COMPLETE);
    EXPECT_EQ(tokenAtLogin, "dev-store-91");
    EXPECT_EQ(verifications().back().query, (Heard{{"uid", "uin-1"}, {"sessionId", "sess-1"}}));
    // The listeners refer to locals of this test and would dangle in the shared dispatcher.
    PlatformManager::dispatcher().removeEventListeners();
    ConfigInfo::ACCOUNT_BASE_URL = savedAccount;
    UrlLoaderService::deviceToken = savedToken;
}
