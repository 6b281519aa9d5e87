// The rules that follow from the build's pay type and channel, on each
// operating system, online and offline, and what the desktop keeps of the
// store's files.
#include "platform/PlatformManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/Qel.h"
#include "data/config/ConfigInfo.h"
#include "platform/PlatformEvent.h"
#include "support/AppFolderCopy.h"
#include "support/ShellReset.h"
#include "toolkit/platform/Platform.h"

using namespace varnholt;
using P = PlatformManager;

namespace {

// One row holds what a single pay type must yield. The two login flags apply only while online,
// and there is no flag for TYPE_NORMAL because no row expects a store login there.
struct PayCase {
    int payType;
    bool androidLogin;  // the store SDK logs in on Android (online)
    bool iosLogin;      // … on iOS
    const char* payMap;
    int timeLimitId;
    std::uint32_t splash;
};

// The table is built once, on the first call, and later calls return the same vector. The last row
// uses 4, which matches no named pay type here, so it pins down the fallback: pay_ipay, 7 and no
// login. A new pay type with a rule of its own needs a row, or nothing here checks it.
const std::vector<PayCase>& payCases() {
    static const std::vector<PayCase> cases = {
        {P::PAY_TYPE_MM, false, false, "pay_mm", 1007, 0xF6F6F6},
        {P::PAY_TYPE_IAPPPAY, false, false, "pay_ipay", 2007, 0xF6F6F6},
        {P::PAY_TYPE_MM_SMS, false, false, "pay_mmsms", 3007, 0xF6F6F6},
        {P::PAY_TYPE_360, true, false, "pay_360", 5007, 0xF6F6F6},
        {P::PAY_TYPE_OPPO, true, false, "pay_oppo", 6007, 0xF6F6F6},
        {P::PAY_TYPE_LENOVO, true, false, "pay_ipay", 2007, 0xF6F6F6},
        {P::PAY_TYPE_360_NEW, true, false, "pay_360", 5007, 0xF6F6F6},
        {P::PAY_TYPE_WDJ, true, false, "pay_wdj", 9007, 0xF6F6F6},
        {P::PAY_TYPE_MI, true, false, "pay_mi", 10007, 0xF6F6F6},
        {P::PAY_TYPE_AMIGO, true, false, "pay_ipay", 7, 0xF6F6F6},
        {P::PAY_TYPE_UC, true, false, "pay_ipay", 7, 0xF6F6F6},
        {P::PAY_TYPE_BAIDU, true, false, "pay_ipay", 7, 0xE3E3E3},
        {P::PAY_TYPE_VIVO, true, false, "pay_ipay", 7, 0xF6F6F6},
        {P::PAY_TYPE_GAMEBOX, true, false, "pay_ipay", 7, 0xF6F6F6},
        {P::PAY_TYPE_ANZHI, true, false, "pay_ipay", 7, 0xF7FAF1},
        {P::PAY_TYPE_COOLPAD, false, false, "pay_ipay", 7, 0xF6F6F6},
        {P::PAY_TYPE_DOWNJOY, true, false, "pay_ipay", 7, 0xF6F6F6},
        {P::PAY_TYPE_360_MARVO, true, false, "pay_360", 5007, 0xF6F6F6},
        {P::PAY_TYPE_WDJ_MARVO, true, false, "pay_wdj", 9007, 0xF6F6F6},
        {P::PAY_TYPE_MZ, true, false, "pay_ipay", 7, 0xF6F6F6},
        {P::PAY_TYPE_YYH, true, false, "pay_ipay", 7, 0xF6F6F6},
        {P::PAY_TYPE_SD, true, false, "pay_ipay", 7, 0xF6F6F6},
        {P::PAY_TYPE_APPSTORE, false, false, "pay_appstore", 100007, 0xF6F6F6},
        {P::PAY_TYPE_AISI, false, true, "pay_ipay", 7, 0xF6F6F6},
        {P::PAY_TYPE_91, false, true, "pay_ipay", 7, 0xF6F6F6},
        {P::PAY_TYPE_91_test, false, false, "pay_ipay", 7, 0xF6F6F6},
        {4, false, false, "pay_ipay", 7, 0xF6F6F6},  // no pay type: every other pay type's rule
    };
    return cases;
}

class PlatformRules : public testing::Test {
protected:
    void TearDown() override { ConfigInfo::ISNET = _isNet; }
    vtest::ShellReset reset;

private:
    // ISNET is global, and the tests overwrite it. The initialiser reads it when gtest constructs
    // the fixture, before the test body runs, so TearDown puts back the value from before the
    // test.
    bool _isNet = ConfigInfo::ISNET;
};

}  // namespace

TEST_F(PlatformRules, EachPayTypeOnEachSystemOnlineAndOffline) {
    for (const auto& c : payCases()) {
        P::PAY_TYPE = c.payType;
        SCOPED_TRACE("pay type " + std::to_string(c.payType));
        // These three are checked outside the system loops. From the second row on they run with
        // TYPE_NORMAL and offline, as the previous row left them, so the expected values must not
        // depend on system or network.
        EXPECT_EQ(P::payMapName(), c.payMap);
        EXPECT_EQ(P::timeLimitId(), c.timeLimitId);
        EXPECT_EQ(P::getPlatformSplashBGColor(), c.splash);
        for (const auto* system : {&Platform::TYPE_ANDROID, &Platform::TYPE_IOS, &Platform::TYPE_NORMAL}) {
            Platform::type = *system;
            for (bool online : {true, false}) {
                ConfigInfo::ISNET = online;
                // For PAY_TYPE_AISI this is true in one of the six combinations, iOS online.
                // Android online fails on androidLogin, iOS offline fails on ISNET, and
                // TYPE_NORMAL matches neither branch.
                const bool expected = online && ((*system == Platform::TYPE_ANDROID && c.androidLogin) ||
                                                 (*system == Platform::TYPE_IOS && c.iosLogin));
                EXPECT_EQ(P::isAccountSDK(), expected) << *system << (online ? " online" : " offline");
            }
        }
    }
}

TEST_F(PlatformRules, TheCodesAsTheServersKnowThem) {
    // The codes are compared with literals on purpose: comparing a constant with itself would let
    // a renumbering pass.
    EXPECT_EQ(P::CHANNEL_TESSO05, 2006) << "2005 was never given out";
    EXPECT_EQ(P::CHANNEL_NONE, 1000);
    EXPECT_EQ(P::CHANNEL_LORBE, 1018);
    EXPECT_EQ(P::CHANNEL_91, 1000001);
    EXPECT_EQ(P::PAY_TYPE_91_test, 10002);
    // Ids such as 100004 lose the 100000 and leave "4", while 12 comes back unchanged. 100007 is
    // also the time limit id that the table expects for PAY_TYPE_APPSTORE.
    EXPECT_EQ(P::appStoreProductId(100004), "4");
    EXPECT_EQ(P::appStoreProductId(100007), "7");
    EXPECT_EQ(P::appStoreProductId(12), "12") << "the App Store month card";
}

TEST_F(PlatformRules, TheDesktopKeepsItsChannelAndPayTypeWhateverFilesItShips) {
    vtest::AppFolderCopy app;
    app.write("channel.dat", "1034");
    // The trailing newline matters: the phone pass below must still read this as a plain number.
    app.write("pay.dat", "13\n");
    Qel::initByConfig(false);
    EXPECT_EQ(P::CHANNEL, 1018);
    EXPECT_EQ(P::PAY_TYPE, 2);
    EXPECT_EQ(P::payMapName(), "pay_ipay");
    EXPECT_EQ(P::timeLimitId(), 2007);
    // The same two files now replace both values, which shows that they were readable and that the
    // desktop pass above really ignored them.
    Qel::initByConfig(true);
    EXPECT_EQ(P::CHANNEL, P::CHANNEL_BAIDU) << "a phone build takes them";
    EXPECT_EQ(P::PAY_TYPE, P::PAY_TYPE_BAIDU);
}

TEST_F(PlatformRules, TheDispatcherCallsItsListenersAtOnceInTheirOrder) {
    std::vector<int> calls;
    auto first = P::dispatcher().addEventListener(PlatformEvent::LOGIN_COMPLETE, [&](engine::Event&) { calls.push_back(1); });
    auto second = P::dispatcher().addEventListener(PlatformEvent::LOGIN_COMPLETE, [&](engine::Event&) { calls.push_back(2); });
    P::dispatcher().dispatchEvent(PlatformEvent(PlatformEvent::LOGIN_COMPLETE));
    // Nothing advances a timer between the dispatch and this check, so both listeners must have
    // run inside dispatchEvent, in the order they were added.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // The listeners hold a reference to the local vector and the dispatcher is shared, so they
    // must be gone before the test returns.
    P::dispatcher().removeEventListener(first);
    P::dispatcher().removeEventListener(second);
}
