// Every store kit's statuses and what the game makes of them: the boxes with
// their buttons, the spinner, the toasts, the platform events in order with
// the device token stored before the login announcement, and the handlers
// that stop listening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ane/KitEvents.h"
#include "engine/native/DeviceServices.h"
#include "platform/StoreFixture.h"
#include "platform/StoreSettings.h"
#include "support/ExitRecorder.h"
#include "support/TraceCapture.h"
#include "ui/TextAlert.h"

using namespace varnholt;
using E = KitEvents;

namespace {

// What the player sees and the game announces after one status.
struct Outcome {
    // Compared whole and in order with what the status caused, so an empty list means that no
    // event at all may be announced.
    std::vector<std::string> events;
    std::string alert;  // the box's text, "" for none
    // The confirm button's text. It and the lock below are compared only when a box is expected,
    // so in a row without one they have no effect.
    std::string label;
    bool locked = false;
    bool spinner = false;  // shown afterwards
    // Empty demands that no new toast appears; anything else must equal the newest toast.
    std::string toast;
    // With spinner left false this proves that the status itself takes the spinner down, rather
    // than finding it already hidden.
    bool preSpinner = false;  // the spinner is up before the status
};

// For statuses that end in events or a box. Spinner and toast keep their defaults, so such a row
// also demands a hidden spinner and no new toast.
Outcome make(std::vector<std::string> events, std::string alert = {}, std::string label = {}, bool locked = false) {
    Outcome o;
    o.events = std::move(events);
    o.alert = std::move(alert);
    o.label = std::move(label);
    o.locked = locked;
    return o;
}
// For payment results, which announce nothing and open no box; both are enforced by the fields
// left empty here.
Outcome pay(bool spinner, std::string toast, bool preSpinner) {
    Outcome o;
    o.spinner = spinner;
    o.toast = std::move(toast);
    o.preSpinner = preSpinner;
    return o;
}
// A strict outcome, not a skipped check: no event, no box, no spinner and no toast may follow the
// status.
Outcome nothing() { return {}; }
Outcome ready() { return make({PlatformEvent::INIT_COMPLETE}); }
Outcome token() { return make({PlatformEvent::LOGIN_COMPLETE}); }
Outcome ask() { return make({}, PlatformManager::MSG_ASK_LOGIN, "登录"); }
// The only shared outcome that needs both an event and a box. A logout answered with restart()
// instead must stay without the event.
Outcome loggedOut() { return make({PlatformEvent::LOGOUT_COMPLETE}, PlatformManager::MSG_LOGGED_OUT, "登录"); }
Outcome restart() { return make({}, PlatformManager::MSG_RESTART, "确定"); }
// The lock matters as much as the text: the player must not be able to tap this box away.
Outcome byHand() { return make({}, PlatformManager::MSG_RESTART_BY_HAND, "确定", true); }
// The spinner is down before the status and must be up afterwards, so a paid status has to raise
// it itself.
Outcome paid() { return pay(true, "", false); }
// The E42 in the text is the default level that add() in rows() fills in, so the toast must quote
// the level. Change one and the other must follow.
Outcome failCode() { return pay(false, "支付失败，错误代码E42", true); }
// For kits whose failure toast leaves the level out: the row still sends E42, and the text must
// not show it.
Outcome failed() { return pay(false, "支付失败", true); }
// The spinner goes down without a word, which sets a cancelled payment apart from a failed one.
Outcome cancelled() { return pay(false, "", true); }
Outcome error() { return make({}, PlatformManager::MSG_PLATFORM_ERROR, "确定"); }
Outcome box(std::string text, std::string label = "确定") { return make({}, std::move(text), std::move(label)); }

// One status sent to one kit: code and level go to status() as they stand, and expect is all that
// may come of it.
struct Row {
    int payType;
    std::string code;
    std::string level;
    Outcome expect;
};

// One body serves three kits. Each has its own user id beside the shared device_token, and the
// token expected from it is tok-json.
const std::string kJson = R"({"device_token":"tok-json","vivoUid":"v-7","huaweiUid":"h-7","downjoyUid":"d-7"})";
const std::string kAisiXml = "<as><paramToken>tok-aisi</paramToken></as>";

// Builds the table afresh, one row per kit, status and, where the level decides, level. Rows do
// not build on one another, because the test that plays them resets the game before each.
std::vector<Row> rows() {
    using P = PlatformManager;
    std::vector<Row> r;
    // The level comes last so that most rows can omit it. The default E42 is neither a token nor a
    // version, only a recognisable text that failure toasts may quote.
    auto add = [&](int pay, const std::string& code, Outcome o, std::string level = "E42") {
        r.push_back({pay, code, std::move(level), std::move(o)});
    };
    // These three pay types must react alike, so they share their rows; a status that differs for
    // one of them has to leave the loop.
    for (int qihoo : {P::PAY_TYPE_360, P::PAY_TYPE_360_NEW, P::PAY_TYPE_360_MARVO}) {
        add(qihoo, E::INIT_SUCCESS_STATUS, ready());
        // For kits whose level is the bare token, the level sent is also the token expected in
        // storage.
        add(qihoo, E::LOGIN_SUCCESS_STATUS, token(), "tok");
        add(qihoo, E::LOGIN_FAILED_STATUS, ask());
        add(qihoo, E::PAY_SUCCESS_STATUS, paid());
        add(qihoo, E::PAY_FAIL_STATUS, failCode());
        // A cancelled login is answered here like an unknown status, with the platform error,
        // while Baidu's asks the player to log in again.
        add(qihoo, E::LOGIN_CANCEL_STATUS, error());
    }
    add(P::PAY_TYPE_LENOVO, E::INIT_SUCCESS_STATUS, ready());
    add(P::PAY_TYPE_LENOVO, E::INIT_FAIL_STATUS, nothing());
    add(P::PAY_TYPE_LENOVO, E::LOGIN_SUCCESS_STATUS, token(), "tok");
    add(P::PAY_TYPE_LENOVO, E::LOGIN_FAILED_STATUS, ask());
    add(P::PAY_TYPE_LENOVO, E::LOGOUT_SUCCESS_STATUS, loggedOut());
    add(P::PAY_TYPE_LENOVO, E::PAY_SUCCESS_STATUS, paid());
    // The level is still E42 here, yet the toast has to be the plain one without a code.
    add(P::PAY_TYPE_LENOVO, E::PAY_FAIL_STATUS, failed());
    add(P::PAY_TYPE_LENOVO, "Unheard", error());
    add(P::PAY_TYPE_OPPO, NearmeEvents::NEARME_SDK_STATUS, ready());
    add(P::PAY_TYPE_OPPO, NearmeEvents::NEARME_LOGIN_SUCCESS_STATUS, token(), "tok");
    add(P::PAY_TYPE_OPPO, NearmeEvents::NEARME_LOGIN_FAILED_STATUS, ask());
    add(P::PAY_TYPE_OPPO, NearmeEvents::NEARME_SWITCH_ACCOUNT_SUCCESS_STATUS, restart());
    // One status code carries every payment result, and the level tells them apart: "0" is paid,
    // "-1" is cancelled, and another value such as E42 is a failure quoted in the toast.
    add(P::PAY_TYPE_OPPO, NearmeEvents::NEARME_PAY_STATUS, paid(), "0");
    add(P::PAY_TYPE_OPPO, NearmeEvents::NEARME_PAY_STATUS, cancelled(), "-1");
    add(P::PAY_TYPE_OPPO, NearmeEvents::NEARME_PAY_STATUS, failCode(), "E42");
    add(P::PAY_TYPE_OPPO, "Unheard", error());
    for (int wdj : {P::PAY_TYPE_WDJ, P::PAY_TYPE_WDJ_MARVO}) {
        add(wdj, WdjEvents::WDJ_SDK_STATUS, ready());
        add(wdj, WdjEvents::WDJ_LOGIN_SUCCESS_STATUS, token(), "tok");
        add(wdj, WdjEvents::WDJ_LOGIN_FAILED_STATUS, ask());
        add(wdj, WdjEvents::WDJ_PAY_STATUS, paid(), "0");
        add(wdj, WdjEvents::WDJ_PAY_STATUS, failCode(), "E42");
        add(wdj, "Unheard", error());
    }
    add(P::PAY_TYPE_MI, MiEvents::MI_SDK_STATUS, ready());
    add(P::PAY_TYPE_MI, MiEvents::MI_LOGIN_SUCCESS_STATUS, token(), "tok");
    add(P::PAY_TYPE_MI, MiEvents::MI_LOGIN_FAILED_STATUS, ask());
    add(P::PAY_TYPE_MI, MiEvents::MI_PAY_STATUS, cancelled(), "-1");
    add(P::PAY_TYPE_MI, "Unheard", error());
    add(P::PAY_TYPE_AMIGO, E::INIT_SUCCESS_STATUS, ready());
    add(P::PAY_TYPE_AMIGO, E::LOGIN_SUCCESS_STATUS, token(), "tok");
    add(P::PAY_TYPE_AMIGO, E::LOGIN_FAILED_STATUS, ask());
    add(P::PAY_TYPE_AMIGO, E::PAY_SUCCESS_STATUS, paid());
    add(P::PAY_TYPE_AMIGO, E::PAY_FAIL_STATUS, failCode());
    add(P::PAY_TYPE_AMIGO, "Unheard", error());
    add(P::PAY_TYPE_UC, UcEvents::UC_LOGIN_SUCCESS_STATUS, token(), "tok");
    add(P::PAY_TYPE_UC, UcEvents::UC_LOGIN_FAILED_STATUS, ask());
    add(P::PAY_TYPE_UC, UcEvents::UC_PAY_STATUS, failCode(), "E42");
    add(P::PAY_TYPE_UC, UcEvents::UC_EXIT_CONTINUE_STATUS, nothing());
    add(P::PAY_TYPE_UC, "Unheard", error());
    add(P::PAY_TYPE_BAIDU, E::INIT_SUCCESS_STATUS, ready());
    add(P::PAY_TYPE_BAIDU, E::INIT_FAIL_STATUS, box(PlatformManager::MSG_INIT_FAILED));
    add(P::PAY_TYPE_BAIDU, E::LOGIN_SUCCESS_STATUS, token(), "tok");
    // Baidu turns the usual answers round: a failed login leads to the restart box, and only a
    // cancelled one asks for the login again.
    add(P::PAY_TYPE_BAIDU, E::LOGIN_FAILED_STATUS, restart());
    add(P::PAY_TYPE_BAIDU, E::LOGIN_CANCEL_STATUS, ask());
    add(P::PAY_TYPE_BAIDU, E::PAY_SUCCESS_STATUS, paid());
    // The level is the Android version. 4.0.4 reads as 404, which is too low for the restart the
    // game does itself, so the locked box asks for one by hand.
    add(P::PAY_TYPE_BAIDU, E::SWITCH_ACCOUNT_SUCCESS_STATUS, byHand(), "4.0.4");
    // The level "cancel" has a toast of its own; the next row sends the same code with E42 and
    // gets the failure text with the code.
    add(P::PAY_TYPE_BAIDU, E::PAY_FAIL_STATUS, pay(false, "支付取消", true), "cancel");
    add(P::PAY_TYPE_BAIDU, E::PAY_FAIL_STATUS, failCode());
    add(P::PAY_TYPE_BAIDU, "Unheard", error());
    add(P::PAY_TYPE_VIVO, E::INIT_SUCCESS_STATUS, ready());
    add(P::PAY_TYPE_VIVO, E::LOGIN_SUCCESS_STATUS, token(), kJson);
    add(P::PAY_TYPE_VIVO, E::LOGIN_FAILED_STATUS, ask());
    add(P::PAY_TYPE_VIVO, E::PAY_SUCCESS_STATUS, paid());
    add(P::PAY_TYPE_VIVO, E::PAY_FAIL_STATUS, failed());
    add(P::PAY_TYPE_VIVO, "Unheard", error());
    add(P::PAY_TYPE_ANZHI, E::INIT_SUCCESS_STATUS, ready());
    add(P::PAY_TYPE_ANZHI, E::INIT_FAIL_STATUS, nothing());
    add(P::PAY_TYPE_ANZHI, E::LOGIN_SUCCESS_STATUS, token(), "tok");
    add(P::PAY_TYPE_ANZHI, E::LOGIN_FAILED_STATUS, ask());
    // Unlike the kits that use loggedOut(), this logout must announce no LOGOUT_COMPLETE, since
    // restart() expects no events.
    add(P::PAY_TYPE_ANZHI, E::LOGOUT_SUCCESS_STATUS, restart());
    add(P::PAY_TYPE_ANZHI, E::SWITCH_ACCOUNT_SUCCESS_STATUS, restart());
    add(P::PAY_TYPE_ANZHI, E::LOGOUT_FAILED_STATUS, box(PlatformManager::MSG_LOGOUT_FAILED, "登录"));
    add(P::PAY_TYPE_ANZHI, E::PAY_SUCCESS_STATUS, paid());
    add(P::PAY_TYPE_ANZHI, E::PAY_FAIL_STATUS, failCode());
    // The level says where the player left the kit's exit page: "Login" brings the login question
    // back, "Game" must change nothing.
    add(P::PAY_TYPE_ANZHI, E::EXIT_SDK_SUCCESS_STATUS, ask(), "Login");
    add(P::PAY_TYPE_ANZHI, E::EXIT_SDK_SUCCESS_STATUS, nothing(), "Game");
    add(P::PAY_TYPE_ANZHI, "Unheard", error());
    add(P::PAY_TYPE_GAMEBOX, E::INIT_SUCCESS_STATUS, ready());
    add(P::PAY_TYPE_GAMEBOX, E::INIT_FAIL_STATUS, nothing());
    add(P::PAY_TYPE_GAMEBOX, E::LOGIN_SUCCESS_STATUS, token(), kJson);
    add(P::PAY_TYPE_GAMEBOX, E::LOGIN_FAILED_STATUS, ask());
    add(P::PAY_TYPE_GAMEBOX, E::LOGOUT_SUCCESS_STATUS, loggedOut());
    add(P::PAY_TYPE_GAMEBOX, E::PAY_SUCCESS_STATUS, paid());
    add(P::PAY_TYPE_GAMEBOX, E::PAY_FAIL_STATUS, failCode());
    // 4.1.0 reads as 410, enough for the ordinary restart box, which is not locked.
    add(P::PAY_TYPE_GAMEBOX, E::SWITCH_ACCOUNT_SUCCESS_STATUS, restart(), "4.1.0");
    add(P::PAY_TYPE_GAMEBOX, E::SWITCH_ACCOUNT_FAIL_STATUS, nothing());
    add(P::PAY_TYPE_GAMEBOX, "Unheard", error());
    add(P::PAY_TYPE_DOWNJOY, E::INIT_SUCCESS_STATUS, ready());
    add(P::PAY_TYPE_DOWNJOY, E::INIT_FAIL_STATUS, nothing());
    add(P::PAY_TYPE_DOWNJOY, E::LOGIN_SUCCESS_STATUS, token(), kJson);
    add(P::PAY_TYPE_DOWNJOY, E::LOGIN_FAILED_STATUS, ask());
    add(P::PAY_TYPE_DOWNJOY, E::LOGOUT_SUCCESS_STATUS, loggedOut());
    add(P::PAY_TYPE_DOWNJOY, E::PAY_SUCCESS_STATUS, paid());
    add(P::PAY_TYPE_DOWNJOY, E::PAY_FAIL_STATUS, failCode());
    // The level is the default E42, which holds no version, and the ordinary restart box is still
    // expected: this kit's switch does not depend on one.
    add(P::PAY_TYPE_DOWNJOY, E::SWITCH_ACCOUNT_SUCCESS_STATUS, restart());
    add(P::PAY_TYPE_DOWNJOY, E::SWITCH_ACCOUNT_FAIL_STATUS, nothing());
    add(P::PAY_TYPE_DOWNJOY, "Unheard", error());
    for (int pay : {P::PAY_TYPE_MZ, P::PAY_TYPE_YYH, P::PAY_TYPE_SD}) {
        // The version travels with the initialisation. The three kits must all accept it, though
        // the switch rows below use it for PAY_TYPE_YYH alone.
        add(pay, E::INIT_SUCCESS_STATUS, ready(), "4.1.2");
        add(pay, E::INIT_FAIL_STATUS, nothing());
        add(pay, E::LOGIN_SUCCESS_STATUS, token(), "tok");
        add(pay, E::LOGIN_FAILED_STATUS, ask());
        add(pay, E::LOGOUT_SUCCESS_STATUS, loggedOut());
        add(pay, E::PAY_SUCCESS_STATUS, paid());
        add(pay, E::PAY_FAIL_STATUS, failed());
        add(pay, E::PAY_CANCEL_STATUS, cancelled());
        add(pay, "Unheard", error());
    }
    add(P::PAY_TYPE_YYH, E::SWITCH_ACCOUNT_SUCCESS_STATUS, byHand(), "9.9.9");  // no version reported yet
    add(P::PAY_TYPE_YYH, E::SWITCH_ACCOUNT_FAIL_STATUS, nothing());
    add(P::PAY_TYPE_YYH, E::OPEN_SHOP, box("OPEN_SHOP"));
    add(P::PAY_TYPE_91, E::INIT_SUCCESS_STATUS, ready());
    add(P::PAY_TYPE_91, E::LOGIN_SUCCESS_STATUS, token(), "tok");
    add(P::PAY_TYPE_91, E::LOGIN_FAILED_STATUS, ask());
    // Both halves count: the event is announced, and the box is locked, with a text of its own and
    // no login button.
    add(P::PAY_TYPE_91, E::LOGOUT_SUCCESS_STATUS,
        make({PlatformEvent::LOGOUT_COMPLETE}, PlatformManager::MSG_ND_LOGGED_OUT, "确定", true));
    add(P::PAY_TYPE_91, E::PAY_SUCCESS_STATUS, paid());
    add(P::PAY_TYPE_91, E::PAY_FAIL_STATUS, failed());
    // For this kit an unknown status passes in silence, where most of the others show the platform
    // error.
    add(P::PAY_TYPE_91, "Unheard", nothing());
    add(P::PAY_TYPE_AISI, AisiEvents::LOGIN, token(), kAisiXml);
    add(P::PAY_TYPE_AISI, AisiEvents::LOG_OFF, restart(), "<as/>");
    // The body reports a payment result of 0, and still not even PAY_RESULT may raise the spinner
    // as paid() would. The last element is spelled as std::string because a braced list in a
    // range-for needs one common type.
    for (const auto& quiet : {AisiEvents::PAY_RESULT, AisiEvents::CLOSED_CENTER_VIEW, AisiEvents::CLOSE_PAGE_VIEW,
                              AisiEvents::CLOSE_WEB_VIEW, std::string("Unheard")})
        add(P::PAY_TYPE_AISI, quiet, nothing(), "<as><paramPayResultCode>0</paramPayResultCode></as>");
    return r;
}

// Two levels wrap the token in JSON or XML; any other level is the token itself. A new wrapped
// level needs its own branch here, or the test would expect the whole body in storage.
std::string expectedToken(const Row& row) {
    if (row.level == kJson) return "tok-json";
    if (row.level == kAisiXml) return "tok-aisi";
    return row.level;
}

class StoreStatus : public vtest::StoreFixture {};

}  // namespace

// Plays each row in a game brought back to its starting state, then compares everything the player
// could notice. The checks are EXPECTs, so a failing row is reported with its trace and the
// remaining rows still run.
TEST_F(StoreStatus, EveryKitsStatusLeadsToItsReaction) {
    for (const auto& row : rows()) {
        SCOPED_TRACE("pay type " + std::to_string(row.payType) + ", " + row.code + " (" + row.level + ")");
        P::reset();
        Alert::clear();
        LoadingSpinner::hide();
        events.clear();
        tokens.clear();
        // A value no row expects, so that a token left from the row before cannot pass for a newly
        // stored one.
        UrlLoaderService::deviceToken = "before";
        build(row.payType);
        // Both steps run before any status, since the table mixes statuses of the initialisation,
        // the login and the time after them. Some kits announce events already here, as Aisi does
        // in init(), so the records are cleared once more below.
        P::init();
        P::login();
        events.clear();
        tokens.clear();
        if (row.expect.preSpinner) LoadingSpinner::show();
        // The list of toasts is not cleared between rows, so the count before the status is what
        // shows whether it added one.
        const auto toasts = TextAlert::recentTexts().size();

        status(row.code, row.level);

        EXPECT_EQ(events, row.expect.events);
        if (!row.expect.events.empty() && row.expect.events.front() == PlatformEvent::LOGIN_COMPLETE) {
            EXPECT_EQ(tokens.front(), expectedToken(row)) << "the token is stored before the announcement";
        }
        EXPECT_EQ(Alert::isShown(), !row.expect.alert.empty());
        if (!row.expect.alert.empty()) {
            EXPECT_EQ(Alert::text(), row.expect.alert);
            EXPECT_EQ(Alert::confirmLabel(), row.expect.label);
            EXPECT_EQ(Alert::locked(), row.expect.locked);
        }
        EXPECT_EQ(LoadingSpinner::isShown(), row.expect.spinner);
        const auto& recent = TextAlert::recentTexts();
        if (row.expect.toast.empty()) {
            EXPECT_EQ(recent.size(), toasts);
        } else {
            // The guard turns a missing toast into an ordinary mismatch; back() on an empty vector
            // would be undefined.
            EXPECT_EQ(recent.empty() ? std::string() : recent.back(), row.expect.toast);
        }
    }
}

// Follows the buttons of the boxes rather than their texts: a login box must send LOGIN to the
// kit, by its button or by the mask, and the restart box must end the game and ask for a restart.
TEST_F(StoreStatus, TheAskingBoxesLogInAgainAndTheRestartBoxRestarts) {
    std::vector<std::string> restarts;
    // Replaces the device's restart with a recorder, so that the tap further down can be counted
    // without restarting anything.
    engine::DeviceServices::setRestart([&] { restarts.push_back("restart"); });
    build(P::PAY_TYPE_LENOVO);
    P::init();
    status(E::LOGIN_FAILED_STATUS);
    // Drops the INIT call, so that the comparison after the tap sees only what the tap caused.
    ext.clearCalls();
    Alert::tapConfirm();
    EXPECT_EQ(kitCalls(), std::vector<std::string>{"LOGIN"});
    status(E::LOGOUT_SUCCESS_STATUS);
    ext.clearCalls();
    Alert::tapMask();
    EXPECT_EQ(kitCalls(), std::vector<std::string>{"LOGIN"}) << "a touch on the mask answers the box too";

    build(P::PAY_TYPE_DOWNJOY);
    P::init();
    status(E::SWITCH_ACCOUNT_SUCCESS_STATUS);
    // Showing the box must not end the game yet; only the tap may.
    EXPECT_TRUE(vtest::ExitRecorder::calls().empty());
    Alert::tapConfirm();
    EXPECT_EQ(vtest::ExitRecorder::calls(), std::vector<int>{0}) << "the game ends first";
    EXPECT_EQ(restarts.size(), 1u);
}

TEST_F(StoreStatus, AnOppoLoginStoresTheTokenThenShowsTheSprite) {
    build(P::PAY_TYPE_OPPO);
    P::init();
    P::login();
    // Sets the count of kit calls to zero, which is what makes the 0 in callsAtEvent below mean
    // that nothing ran between the status and the announcement.
    ext.clearCalls();
    status(NearmeEvents::NEARME_LOGIN_SUCCESS_STATUS, "oppo-token");
    ASSERT_EQ(events, std::vector<std::string>{PlatformEvent::LOGIN_COMPLETE});
    EXPECT_EQ(tokens.at(0), "oppo-token");
    EXPECT_EQ(callsAtEvent.at(0), 0u) << "nothing of the kit ran before the announcement";
    auto sprite = ext.callsOf(extOf(P::PAY_TYPE_OPPO), "SET_SPRITE");
    // An ASSERT, because the next line reads the first element and must not run on an empty list.
    ASSERT_EQ(sprite.size(), 1u);
    EXPECT_EQ(sprite[0].args, engine::NativeArgs{std::int64_t{1}});
}

TEST_F(StoreStatus, ABaiduSwitchRestartsByTheAndroidVersionAndSilencesTheKit) {
    engine::DeviceServices::setRestart([] {});
    build(P::PAY_TYPE_BAIDU);
    P::init();
    status(E::SWITCH_ACCOUNT_SUCCESS_STATUS, "4.0.4");
    EXPECT_EQ(Alert::text(), PlatformManager::MSG_RESTART_BY_HAND);
    EXPECT_TRUE(Alert::locked());
    // Neither the button nor the mask may close a locked box, so both are tried before the box is
    // looked for.
    Alert::tapConfirm();
    Alert::tapMask();
    EXPECT_TRUE(Alert::isShown()) << "the locked box stays";
    status(E::LOGIN_SUCCESS_STATUS, "later");
    status(E::INIT_SUCCESS_STATUS);
    EXPECT_TRUE(events.empty()) << "later Baidu statuses do nothing";

    P::reset();
    Alert::clear();
    P::init();
    // The second half takes the other side of the version check: 4.1.0 gives 410 and the ordinary
    // box, where 4.0.4 gave 404 and the locked one. The kit must fall silent after either.
    status(E::SWITCH_ACCOUNT_SUCCESS_STATUS, "4.1.0");
    EXPECT_EQ(Alert::text(), PlatformManager::MSG_RESTART);
    EXPECT_FALSE(Alert::locked());
    status(E::INIT_SUCCESS_STATUS);
    EXPECT_TRUE(events.empty());
    Alert::tapConfirm();
    EXPECT_EQ(vtest::ExitRecorder::calls(), std::vector<int>{0});
}

TEST_F(StoreStatus, AYingyonghuiSwitchUsesTheVersionOfTheInitialisation) {
    build(P::PAY_TYPE_YYH);
    P::init();
    status(E::INIT_SUCCESS_STATUS, "4.1.2");
    EXPECT_EQ(P::yyhAndroidVersion(), 412);
    // The two versions would lead to different boxes: 200 from this level would mean a restart by
    // hand, while the 412 kept from the initialisation gives the ordinary one.
    status(E::SWITCH_ACCOUNT_SUCCESS_STATUS, "2.0");
    EXPECT_EQ(Alert::text(), PlatformManager::MSG_RESTART) << "4.1.2, not the switch's 2.0";

    P::reset();
    Alert::clear();
    P::init();
    status(E::INIT_SUCCESS_STATUS, "4.0.4");
    // The same check the other way round: 5.0 alone would allow the ordinary restart, but the
    // remembered 404 must win.
    status(E::SWITCH_ACCOUNT_SUCCESS_STATUS, "5.0");
    EXPECT_EQ(Alert::text(), PlatformManager::MSG_RESTART_BY_HAND);
    EXPECT_TRUE(Alert::locked());
}

// The handler is used up by the first status it hears. init() registers one and login() registers
// the next, so a repeated status is lost until the game calls the kit again.
TEST_F(StoreStatus, WandoujiaAndXiaomiHearOneStatusPerRegistration) {
    for (int pay : {P::PAY_TYPE_WDJ, P::PAY_TYPE_MI}) {
        SCOPED_TRACE(pay);
        P::reset();
        events.clear();
        build(pay);
        P::init();
        status(KitEvents::INIT_SUCCESS_STATUS);
        status(KitEvents::INIT_SUCCESS_STATUS);
        EXPECT_EQ(events, std::vector<std::string>{PlatformEvent::INIT_COMPLETE}) << "the second is not heard";
        P::login();
        status(KitEvents::LOGIN_SUCCESS_STATUS, "tok");
        status(KitEvents::LOGIN_SUCCESS_STATUS, "tok");
        EXPECT_EQ(events, (std::vector<std::string>{PlatformEvent::INIT_COMPLETE, PlatformEvent::LOGIN_COMPLETE}));
    }
}

// Repeated calls still reach the kit, as the two INIT and two LOGIN show, but they must not stack
// handlers: with two of them the one status would announce INIT_COMPLETE twice.
TEST_F(StoreStatus, AHandlerIsRegisteredAtMostOnce) {
    build(P::PAY_TYPE_LENOVO);
    P::init();
    P::init();
    P::login();
    P::login();
    status(E::INIT_SUCCESS_STATUS);
    EXPECT_EQ(events, std::vector<std::string>{PlatformEvent::INIT_COMPLETE});
    EXPECT_EQ(kitCalls(), (std::vector<std::string>{"INIT", "INIT", "LOGIN", "LOGIN"}));
}

TEST_F(StoreStatus, SwitchesUnregisterTheirHandlerExceptAnzhis) {
    struct Case {
        int payType;
        std::string level;
        bool silenced;
    };
    for (const auto& c : std::vector<Case>{{P::PAY_TYPE_OPPO, "", true},
                                           {P::PAY_TYPE_GAMEBOX, "4.1.0", true},
                                           {P::PAY_TYPE_DOWNJOY, "", true},
                                           {P::PAY_TYPE_YYH, "", true},
                                           {P::PAY_TYPE_ANZHI, "", false}}) {
        SCOPED_TRACE(c.payType);
        P::reset();
        events.clear();
        build(c.payType);
        P::init();
        status(KitEvents::SWITCH_ACCOUNT_SUCCESS_STATUS, c.level);
        // A probe: the switch itself announces nothing, so an event in the list can only come from
        // a handler that still listens to this status.
        status(KitEvents::INIT_SUCCESS_STATUS);
        EXPECT_EQ(events.empty(), c.silenced);
    }
}

// These pay types have nothing to log in to, so login() must mark the game as initialised without
// a single call to an extension.
TEST_F(StoreStatus, LoginForAPayOnlyKitOnlySetsTheFlag) {
    for (int pay : {P::PAY_TYPE_MM, P::PAY_TYPE_MM_SMS, P::PAY_TYPE_IAPPPAY, P::PAY_TYPE_APPSTORE, 4}) {
        SCOPED_TRACE(pay);
        P::reset();
        build(pay);
        EXPECT_FALSE(P::isInit());
        P::login();
        EXPECT_TRUE(P::isInit());
        EXPECT_TRUE(ext.calls().empty());
    }
}

TEST_F(StoreStatus, AndroidVersionsReadPartByPart) {
    // The parts weigh 100, 10 and 1: 4.1.2 gives 400 + 10 + 2 = 412 and 10.3.1 gives 1000 + 30 + 1
    // = 1031. A missing or unreadable part counts as 0, so "4" gives 400 and "4.1.x" gives 410.
    const std::vector<std::pair<std::string, int>> cases = {
        {"4.1.2", 412}, {"4.0.4", 404}, {"5.0", 500}, {"x.y", 0}, {"", 0}, {"4.1.x", 410}, {"4", 400}, {"10.3.1", 1031},
    };
    for (const auto& [text, v] : cases) EXPECT_EQ(P::androidVersion(text), v) << text;
}

TEST_F(StoreStatus, AMalformedJsonLoginAsksAgainNamingTheKitNotTheLevel) {
    struct Case {
        int payType;
        const char* kit;
    };
    for (const auto& c : std::vector<Case>{{P::PAY_TYPE_VIVO, "Vivo"},
                                           {P::PAY_TYPE_GAMEBOX, "Huawei game box"},
                                           {P::PAY_TYPE_DOWNJOY, "Downjoy"}}) {
        // Four ways to lack a token: no JSON at all, an object without device_token, an empty
        // token, and a list where an object belongs. Each must lead to the login question and
        // leave the stored token alone.
        for (const std::string level :
             {"secret-level-not-json", R"({"vivoUid":"secret-level-uid"})", R"({"device_token":""})", "[1,2]"}) {
            SCOPED_TRACE(std::string(c.kit) + " " + level);
            P::reset();
            Alert::clear();
            events.clear();
            build(c.payType);
            P::init();
            vtest::TraceCapture traces;
            UrlLoaderService::deviceToken = "kept";
            status(KitEvents::LOGIN_SUCCESS_STATUS, level);
            EXPECT_TRUE(events.empty());
            EXPECT_EQ(Alert::text(), PlatformManager::MSG_ASK_LOGIN);
            EXPECT_EQ(UrlLoaderService::deviceToken, "kept");
            EXPECT_TRUE(traces.contains(c.kit));
            // The level of a login can hold a token or a user id, so the trace may name the kit
            // but must not repeat any of the level.
            for (const auto& line : traces.lines()) EXPECT_EQ(line.find("secret-level"), std::string::npos) << line;
        }
    }
}

TEST_F(StoreStatus, AVivoLoginKeepsTheVivoUserIdBeforeTheAnnouncement) {
    build(P::PAY_TYPE_VIVO);
    P::init();
    std::string uidAtLogin;
    // The id is read inside the listener. Read after the status, it would look right even if it
    // were stored too late for those who hear the announcement.
    P::dispatcher().addEventListener(PlatformEvent::LOGIN_COMPLETE, [&](engine::Event&) { uidAtLogin = P::vivoUid(); });
    status(KitEvents::LOGIN_SUCCESS_STATUS, kJson);
    EXPECT_EQ(uidAtLogin, "v-7");
    EXPECT_EQ(UrlLoaderService::deviceToken, "tok-json");
}

TEST_F(StoreStatus, AisiAsksItsLoginAgainAfterAPasswordUpdate) {
    build(P::PAY_TYPE_AISI);
    P::init();
    EXPECT_EQ(events, std::vector<std::string>{PlatformEvent::INIT_COMPLETE}) << "Aisi is ready at once";
    P::login();
    ext.clearCalls();
    status(AisiEvents::VERIFYING_UPDATE_PASS);
    EXPECT_EQ(kitCalls(), std::vector<std::string>{"LOGIN"});
    // Well-formed XML, but without paramToken: the answer depends on the token being there, not on
    // the text being readable.
    status(AisiEvents::LOGIN, "<as><other/></as>");
    EXPECT_EQ(Alert::text(), PlatformManager::MSG_ASK_LOGIN) << "a login without its token asks again";
}

TEST_F(StoreStatus, TheBuildsSettingsReachTheKitsInOrderAndAreNeverTraced) {
    // Opened before the settings are loaded, because the unreadable entry is traced during the
    // load itself.
    vtest::TraceCapture traces;
    StoreSettings::load(
        "oppo.appKey=SECRET-oppo-key\noppo.appSecret=SECRET-oppo-secret\noppo.number=4321\n"
        "gamebox.appId=SECRET-gb-id\ngamebox.payId=SECRET-gb-pay\ngamebox.payPrivateKey=SECRET-gb-rsa1\n"
        "gamebox.buoyPrivateKey=SECRET-gb-rsa2\ngamebox.publicKey=SECRET-gb-pub\nnd.appId=123456\n"
        "nd.appKey=SECRET-nd-key\nbroken line SECRET-in-a-broken-line\n");
    // The kits are built one after another without clearing the recorded calls; each INIT is then
    // found by its extension's id.
    for (int pay : {P::PAY_TYPE_OPPO, P::PAY_TYPE_GAMEBOX, P::PAY_TYPE_91, P::PAY_TYPE_LENOVO, P::PAY_TYPE_360}) {
        build(pay);
        P::init();
    }
    auto oppo = ext.callsOf(extOf(P::PAY_TYPE_OPPO), "INIT");
    ASSERT_EQ(oppo.size(), 1u);
    // The order is the contract with the native side. The number arrives as an integer, not as the
    // text it was in the settings.
    EXPECT_EQ(oppo[0].args, (engine::NativeArgs{std::string("SECRET-oppo-key"), std::string("SECRET-oppo-secret"),
                                                std::string("http://acc.example/Nearme/nearmeLogin"),
                                                std::int64_t{4321}}));
    auto box = ext.callsOf(extOf(P::PAY_TYPE_GAMEBOX), "INIT");
    ASSERT_EQ(box.size(), 1u);
    // The pay id is passed twice, second and fourth, each time ahead of a private key; the app id
    // appears only once, at the front.
    EXPECT_EQ(box[0].args, (engine::NativeArgs{std::string("SECRET-gb-id"), std::string("SECRET-gb-pay"),
                                               std::string("SECRET-gb-rsa1"), std::string("SECRET-gb-pay"),
                                               std::string("SECRET-gb-rsa2"), std::string("SECRET-gb-pub"),
                                               std::string("http://acc.example/Login/gameboxLogin")}));
    auto nd = ext.callsOf(NdComPlatformClient::EXT_ID, "NdInitSDK");
    ASSERT_EQ(nd.size(), 1u);
    EXPECT_EQ(nd[0].args, (engine::NativeArgs{std::int64_t{123456}, std::string("SECRET-nd-key"), std::int64_t{0}}));
    auto lenovo = ext.callsOf(extOf(P::PAY_TYPE_LENOVO), "INIT");
    ASSERT_EQ(lenovo.size(), 1u);
    EXPECT_EQ(lenovo[0].args.at(0), engine::NativeValue(std::string())) << "no value in the build: empty";
    auto qihoo = ext.callsOf(QihooKit::EXT_ID, "INIT");
    ASSERT_EQ(qihoo.size(), 1u);
    EXPECT_EQ(qihoo[0].args, (engine::NativeArgs{true, std::string("http://acc.example/Qihoo/qihooLogin")}));
    EXPECT_EQ(P::notifyUrl(), "http://acc.example/Pay/qihooPayNotify");
    EXPECT_TRUE(traces.contains("line 11"));
    for (const auto& line : traces.lines()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

TEST_F(StoreStatus, AKitThatCannotBeMadeGivesThePlatformError) {
    vtest::TraceCapture traces;
    build(P::PAY_TYPE_360);
    // Set after build(), so that the pay type stays while the platform under it changes.
    Platform::type = Platform::TYPE_IOS;  // no Qihoo 360 extension there
    P::init();
    EXPECT_EQ(Alert::text(), PlatformManager::MSG_PLATFORM_ERROR);
    EXPECT_TRUE(traces.contains(QihooKit::UNSUPPORTED));
    EXPECT_EQ(ext.made(QihooKit::EXT_ID), 0);

    Alert::clear();
    build(P::PAY_TYPE_MZ);
    // Here the platform is right but the extension refuses to be made, and login() is the first
    // call to need it; the player must get the same box as for an unsupported platform.
    ext.refuse(extOf(P::PAY_TYPE_MZ));
    P::login();
    EXPECT_EQ(Alert::text(), PlatformManager::MSG_PLATFORM_ERROR);
    EXPECT_TRUE(traces.contains("Meizu"));
}

TEST_F(StoreStatus, TheDesktopCallsNoKitAtAll) {
    for (int pay : {P::PAY_TYPE_360, P::PAY_TYPE_UC, P::PAY_TYPE_BAIDU, P::PAY_TYPE_91, P::PAY_TYPE_AISI,
                    P::PAY_TYPE_OPPO}) {
        // Pay type and platform are set directly, so the kits' pay types stay in force while the
        // platform is the desktop.
        P::PAY_TYPE = pay;
        Platform::type = Platform::TYPE_NORMAL;
        int preInit = 0, exits = 0;
        // The callbacks carry the game onward, so without a kit they must still run, and exactly
        // once each.
        P::preInit([&] { ++preInit; });
        EXPECT_EQ(P::init(), 0);
        P::login();
        P::onDeactivate();
        P::onActivate();
        P::submitLoginInfo();
        P::submitCreatePlayerInfo();
        P::onExit([&] { ++exits; });
        // Lets time pass before counting, so that a callback put off to a later frame is counted
        // as well.
        stage.runtime().advance(10);
        EXPECT_EQ(preInit, 1);
        EXPECT_EQ(exits, 1);
    }
    // Looked at once after the loop, so a call made for any of the pay types would show up here.
    EXPECT_TRUE(ext.calls().empty());
    EXPECT_FALSE(Alert::isShown());
}
