// The iOS push registration: a subscription per account login for alert,
// sound and badge, the token registered with the account server for the
// latest login, nothing sent without styles or after a failed subscription.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/config/ConfigInfo.h"
#include "engine/native/RemoteNotifier.h"
#include "platform/IOSPushMessage.h"
#include "platform/VersionHelpCls.h"
#include "platform/PaymentFixture.h"
#include "support/TraceCapture.h"

using namespace varnholt;
using engine::RemoteNotifier;

namespace {

// Plays both ends of the push registration. A login enters through getNotifyToken, PushService
// records the subscription it leads to, and deliverToken or deliverFailure stands in for the
// system's answer. A token that arrives while a subscription is pending becomes a request to the
// loopback account server, so the tests let the traffic settle before they read registrations().
struct PushService : RemoteNotifier::Service {
    int styles = RemoteNotifier::STYLE_ALERT | RemoteNotifier::STYLE_SOUND | RemoteNotifier::STYLE_BADGE;
    std::vector<int> subscriptions;
    [[nodiscard]] int supportedStyles() const override { return styles; }
    void subscribe(int s) override { subscriptions.push_back(s); }
};

class IOSPush : public vtest::PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        // The loopback address is known only once the server runs, so the account address is
        // composed here and not as a constant.
        ConfigInfo::ACCOUNT_BASE_URL = server.baseUrl() + "/acc";
        server.on("/acc/Account/setNotifierToken", [](const vtest::LoopbackServer::Request&, httplib::Response& res) {
            res.set_content(R"({"status":200,"data":{}})", "application/json");
        });
        Platform::type = Platform::TYPE_IOS;
        RemoteNotifier::install(service);
    }
    [[nodiscard]] std::vector<vtest::LoopbackServer::Request> registrations() const {
        return requestsTo("/acc/Account/setNotifierToken");
    }

    std::shared_ptr<PushService> service = std::make_shared<PushService>();
};

TEST_F(IOSPush, TheTokenIsRegisteredForTheLatestLogin) {
    vtest::TraceCapture traces;
    VersionHelpCls::getNotifyToken(41, "key-41");
    VersionHelpCls::getNotifyToken(42, "key-42");
    // 7 is the three style flags combined, so each login asks for all that the service offers.
    EXPECT_EQ(service->subscriptions,
              (std::vector<int>{7, 7})) << "alert, sound and badge, once per login";
    RemoteNotifier::deliverToken("push-secret");
    ASSERT_TRUE(settle());
    const auto sent = registrations();
    ASSERT_EQ(sent.size(), 1U) << "the earlier subscriber was replaced";
    EXPECT_EQ(sent[0].field("aid"), "42");
    EXPECT_EQ(sent[0].field("loginKey"), "key-42");
    EXPECT_EQ(sent[0].field("notifierToken"), "push-secret");
    EXPECT_FALSE(IOSPushMessage::isSubscribing());
    // The first token used up the subscription, so this one has no login to be registered for.
    RemoteNotifier::deliverToken("push-secret-2");
    ASSERT_TRUE(settle());
    EXPECT_EQ(registrations().size(), 1U) << "one registration per subscription";
    // Searching for "push-secret" also finds "push-secret-2", so both tokens are covered.
    for (const auto& line : traces.lines()) {
        EXPECT_EQ(line.find("push-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("key-42"), std::string::npos) << line;
    }
}

TEST_F(IOSPush, NoStylesSendNothing) {
    service->styles = 0;
    VersionHelpCls::getNotifyToken(41, "key-41");
    EXPECT_TRUE(service->subscriptions.empty());
    EXPECT_FALSE(IOSPushMessage::isSubscribing());
    // A token can arrive without a subscription; settling first makes sure the empty list was not
    // merely read too early.
    RemoteNotifier::deliverToken("push-secret");
    ASSERT_TRUE(settle());
    EXPECT_TRUE(registrations().empty());
}

TEST_F(IOSPush, AFailedSubscriptionLeavesNothingPendingAndTheNextLoginTriesAgain) {
    VersionHelpCls::getNotifyToken(41, "key-41");
    RemoteNotifier::deliverFailure("denied");
    EXPECT_FALSE(IOSPushMessage::isSubscribing());
    RemoteNotifier::deliverToken("push-secret");
    ASSERT_TRUE(settle());
    EXPECT_TRUE(registrations().empty());
    // The new login brings the same token again, so only the account id 43 shows that the failed
    // login 41 was dropped and not resumed.
    VersionHelpCls::getNotifyToken(43, "key-43");
    RemoteNotifier::deliverToken("push-secret");
    ASSERT_TRUE(settle());
    ASSERT_EQ(registrations().size(), 1U);
    EXPECT_EQ(registrations()[0].field("aid"), "43");
}

}  // namespace
