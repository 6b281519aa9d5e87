// The login screen against the loopback server: the account login (own
// accounts and a store build), the chosen server, the start with its three
// roads and its failure, the offline run, and what the screen keeps secret.
#include "login/LoginPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/info/event/MyEvent.h"
#include "data/record/RecordInfo.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/FileStorage.h"
#include "engine/storage/LocalRecord.h"
#include "login/LoginFixture.h"
#include "login/account/AccountBtn.h"
#include "login/serverList/ServerListItemView.h"
#include "login/serverList/ServerListView.h"
#include "login/serverList/ServerSelectedView.h"
#include "ane/KitEvents.h"
#include "ane/StoreKit.h"
#include "platform/PlatformEvent.h"
#include "support/ExitRecorder.h"
#include "support/ScriptedExtension.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/SettingPanel.h"
#include "toolkit/slComponent/PopupManager.h"
#include "TestPaths.h"

using namespace varnholt;
using Q = QelPanelManager;
using vtest::LoopbackServer;

namespace {

constexpr const char* kEmail = "lord@example.com";
// The remembered credential: the MD5 digest of the password, as the account panels store it.
constexpr const char* kDigest = "5f4dcc3b5aa765d61d8327deb882cf99";

// A file that cannot be opened yields an empty text here; the JSON parser of the caller then
// throws on it.
std::string fixtureText(const std::string& name) {
    std::ifstream in(std::string(VARNHOLT_TEST_FIXTURES) + "/login/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The account name goes into the local record and the digest into the credential store, so the two
// can be checked separately. Call it before start(), because the login reads both while the screen
// loads.
void rememberAccount() {
    engine::LocalRecord record(RecordInfo::RECORD_NAME);
    record.data()[RecordInfo::KEY_ACC] = kEmail;
    ASSERT_TRUE(record.flush());
    ASSERT_TRUE(engine::CredentialStore::write(RecordInfo::CREDENTIAL_ENTRY, kDigest));
}

class LoginFlow : public vtest::LoginFixture {};

}  // namespace

TEST_F(LoginFlow, ARememberedAccountPreLogsInWithItsDigestAndLogsInWithTheTokenItGets) {
    rememberAccount();
    server.on("/acc/Account/prelogin", LoopbackServer::reply(ok({{"loginToken", "tok-from-prelogin"}})));
    server.on("/acc/Account/login", LoopbackServer::reply(accountReply()));
    // The capture starts before the screen does, so the scan at the end covers the pre-login, the
    // account login and the game login.
    vtest::TraceCapture traces;
    start();
    ASSERT_TRUE(ready());

    const auto requests = loginRequests();
    // loginRequests() leaves out the two version calls, so these are the pre-login and the account
    // login, in the order they arrived.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/acc/Account/prelogin");
    // The whole list of names is compared, so an added or missing field fails here even if the
    // values checked below are right.
    EXPECT_EQ(requests[0].fieldNames(), (std::vector<std::string>{"email", "pwd"}));
    EXPECT_EQ(requests[0].field("email"), kEmail);
    EXPECT_EQ(requests[0].field("pwd"), kDigest);
    EXPECT_EQ(requests[1].path, "/acc/Account/login");
    EXPECT_EQ(requests[1].fieldNames(), (std::vector<std::string>{"devicetoken", "channel", "version"}));
    // The token from the pre-login reply takes the place of the default device token; the refused
    // pre-login in the next test shows the other case.
    EXPECT_EQ(requests[1].field("devicetoken"), "tok-from-prelogin");
    EXPECT_EQ(requests[1].field("channel"), "1018");
    EXPECT_EQ(requests[1].field("version"), Qel::VERSION);

    auto p = panel();
    ASSERT_TRUE(p->accBtn()) << "the desktop logs in with our own accounts";
    EXPECT_EQ(p->accBtn()->label()->text(), kEmail);
    EXPECT_EQ(p->serverSelectedView()->label()->text(), "三区 赤壁");
    EXPECT_TRUE(p->startBtn()->visible());
    EXPECT_FALSE(p->loadingBar()->visible());
    EXPECT_FALSE(GameUtils::isLoading);
    EXPECT_EQ(GameUtils::myInfo().accountID, 77);

    // Start: the game server gets the account id and the login key.
    server.on("/game/User/userLogin", LoopbackServer::reply(ok({{"uid", 9}, {"exist", 0}})));
    tap(p->startBtn());
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsTo("/game/User/userLogin").size(), 1u);
    // Both values come out of accountReply(), whose default aid of 77 also makes the key "key-77".
    EXPECT_EQ(requestsTo("/game/User/userLogin")[0].field("aid"), "77");
    EXPECT_EQ(requestsTo("/game/User/userLogin")[0].field("loginKey"), "key-77");

    for (const auto& line : traces.lines()) {
        EXPECT_EQ(line.find("tok-from-prelogin"), std::string::npos) << line;
        EXPECT_EQ(line.find("key-77"), std::string::npos) << line;
        EXPECT_EQ(line.find(kDigest), std::string::npos) << line;
    }
    // storageText() skips the credential store's folder, so a digest found in this text would be a
    // second copy outside it.
    const std::string after = storageText();
    EXPECT_EQ(after.find("tok-from-prelogin"), std::string::npos);
    EXPECT_EQ(after.find("key-77"), std::string::npos);
    EXPECT_EQ(after.find(kDigest), std::string::npos) << "the digest stays in the credential store alone";
}

TEST_F(LoginFlow, ARefusedPreLoginFallsBackToTheDeviceTokenAndLeavesTheRecord) {
    rememberAccount();
    // The exchange itself succeeds and the refusal sits in the body's status, so the fallback is
    // tested on a refused login and not on a lost connection.
    server.on("/acc/Account/prelogin", LoopbackServer::reply(R"({"status":31,"info":"wrong password"})"));
    server.on("/acc/Account/login", LoopbackServer::reply(accountReply()));
    start();
    ASSERT_TRUE(ready());
    ASSERT_EQ(requestsTo("/acc/Account/login").size(), 1u);
    // The account login still goes out after the refusal, once and with the default device token,
    // so the player gets in without the remembered account.
    EXPECT_EQ(requestsTo("/acc/Account/login")[0].field("devicetoken"), UrlLoaderService::defaultDeviceToken());
    EXPECT_TRUE(GameUtils::myInfo().accountName.empty());
    EXPECT_EQ(panel()->accBtn()->label()->text(), AccountBtn::TEXT_NOT_BOUND);
    // The record is opened afresh from storage, so the check sees what was stored and not what the
    // screen holds in memory.
    engine::LocalRecord record(RecordInfo::RECORD_NAME);
    EXPECT_EQ(record.data().value(RecordInfo::KEY_ACC, std::string()), kEmail) << "the stored record is untouched";
    auto stored = engine::CredentialStore::read(RecordInfo::CREDENTIAL_ENTRY);
    ASSERT_TRUE(stored);
    // The result has two layers: the assertion above tests the outer one, and value_or turns an
    // absent inner text into an empty one that cannot equal the digest.
    EXPECT_EQ(stored->value_or(""), kDigest);
}

TEST_F(LoginFlow, AStartTapBeforeTheAccountReplyDoesNothing) {
    // The account server takes the request but does not answer, which holds the screen in the
    // state between sending the login and becoming ready.
    server.on("/acc/Account/login", server.hang());
    start();
    ASSERT_TRUE(pump([this] { return !requestsTo("/acc/Account/login").empty(); }));
    auto p = panel();
    EXPECT_FALSE(p->isLoadComplete());
    EXPECT_EQ(p->tip()->text(), LoginPanel::TEXT_INIT_PLATFORM);
    tap(p->startBtn());
    stage.runtime().advance(100);
    // The one request is the pending account login; a start that slipped through would make it
    // two.
    EXPECT_EQ(loginRequests().size(), 1u) << "no game login";
    EXPECT_FALSE(Alert::isShown());
}

TEST_F(LoginFlow, ADefaultServerUnderMaintenanceBlocksTheStartUntilTheListGivesAnother) {
    // This status belongs to the default server of the login reply, so the start is blocked before
    // any server list has been asked for.
    server.on("/acc/Account/login", LoopbackServer::reply(accountReply(77, ServerInfo::STATUS_SERVER_DOWN)));
    nlohmann::json list = {{"serverList",
                            {{{"id", 3}, {"name", "三区 赤壁"}, {"status", 4}, {"url", server.baseUrl() + "/game"}},
                             {{"id", 5}, {"name", "五区 长坂"}, {"status", 1}, {"url", server.baseUrl() + "/game5"}}}},
                           {"lastLoginSid", 0},
                           {"lastLoginSid2", 0}};
    server.on("/acc/Account/getServerList", LoopbackServer::reply(ok(list)));
    server.on("/game5/User/userLogin", LoopbackServer::reply(ok({{"uid", 9}, {"exist", 0}})));
    start();
    ASSERT_TRUE(ready());
    auto p = panel();
    tap(p->startBtn());
    EXPECT_TRUE(Alert::isShown());
    EXPECT_EQ(Alert::text(), "服务器正在维护中。");
    Alert::tapConfirm();
    stage.runtime().advance(50);
    // The count is still the account login alone, so the maintenance box came from the known
    // status and not from a refused game login.
    EXPECT_EQ(loginRequests().size(), 1u) << "nothing sent";
    EXPECT_TRUE(p->isLoadComplete()) << "the screen stays ready";

    tap(p->serverSelectedView());
    // The first opening has to fetch the list, so the view exists only after the reply; the second
    // opening further down is checked without pumping.
    ASSERT_TRUE(pump([&] { return static_cast<bool>(p->serverListView()); }));
    EXPECT_FALSE(p->startBtn()->visible());
    EXPECT_EQ(requestsTo("/acc/Account/getServerList")[0].field("aid"), "77");
    EXPECT_EQ(requestsTo("/acc/Account/getServerList")[0].field("channel"), "1018");
    auto views = p->serverListView()->views();
    ASSERT_EQ(views.size(), 2u);
    // The views follow the order of the reply, so index 1 is server 5, the one with the other
    // status and the "/game5" address.
    tap(views[1]->button());
    EXPECT_FALSE(p->serverListView()) << "a choice closes the list";
    EXPECT_TRUE(p->startBtn()->visible());
    EXPECT_EQ(p->serverSelectedView()->label()->text(), "五区 长坂");

    // A second opening shows the held reply without a request.
    tap(p->serverSelectedView());
    ASSERT_TRUE(p->serverListView());
    // The background closes the list without choosing, so server 5 stays selected and must be the
    // one that gets the start below.
    tap(p->serverListView()->bgBtn());
    EXPECT_FALSE(p->serverListView());
    EXPECT_EQ(requestsTo("/acc/Account/getServerList").size(), 1u);

    tap(p->startBtn());
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsTo("/game5/User/userLogin").size(), 1u);
    EXPECT_TRUE(requestsTo("/game/User/userLogin").empty());
}

namespace {

// One reply code of the game login, with the screen state it must lead to and whether the reply's
// token replaces the one in use.
struct ExistCase {
    int exist;
    const char* state;        // the screen state afterwards
    bool tokenReplaced;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the code in failure
// messages instead of the bytes of the struct.
void PrintTo(const ExistCase& c, std::ostream* os) { *os << "exist " << c.exist; }

class LoginExist : public vtest::LoginFixture, public testing::WithParamInterface<ExistCase> {};

}  // namespace

TEST_P(LoginExist, TheReplyCodeLeadsOnAndDecidesTheGameToken) {
    const ExistCase c = GetParam();
    server.on("/acc/Account/login", LoopbackServer::reply(accountReply()));
    // Only code 2 starts from a stored player; the other codes begin with an empty object. The
    // common fields are set afterwards and so override whatever the stored player has under the
    // same names.
    nlohmann::json reply = c.exist == 2 ? nlohmann::json::parse(fixtureText("player.json")) : nlohmann::json::object();
    reply["uid"] = 4711;
    reply["exist"] = c.exist;
    reply["token"] = "game-token";
    reply["name"] = "赵云";
    reply["isShowNewSrvGift"] = 1;
    server.on("/game/User/userLogin", LoopbackServer::reply(ok(reply)));
    start();
    ASSERT_TRUE(ready());
    // The marker is set after the account login is done and before the tap, so a change to it must
    // come from the game login.
    UrlLoaderService::token = "token of before";
    tap(panel()->startBtn());
    ASSERT_TRUE(pump([&] { return Q::curState() == c.state; }));
    // With code 0 the reply carries a token too, yet the old one must stay; codes 1 and 2 take
    // over "game-token".
    EXPECT_EQ(UrlLoaderService::token, c.tokenReplaced ? "game-token" : "token of before");
    EXPECT_EQ(GameUtils::myInfo().uid, 4711);
    EXPECT_TRUE(GameUtils::myInfo().isShowNewSrvGift);
    if (c.exist == 1) {
        EXPECT_EQ(GameUtils::myInfo().nickName, "赵云");
    }
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_LOGIN)) << "the login screen is gone";
    // The state change has to release the atlas along with the panel, so a lookup of one of its
    // textures must come back empty.
    EXPECT_FALSE(TextureManager::getTexture(TextureManager::ATLAS_BASE_UI, "logo"))
        << "the base UI atlas went with it";
}

INSTANTIATE_TEST_SUITE_P(ExistCodes, LoginExist,
                         testing::Values(ExistCase{0, "STATE_CREATE_PLAYER", false},
                                         ExistCase{1, "STATE_HERO_SELECTED", true},
                                         ExistCase{2, "STATE_MAIN_MENU", true}),
                         [](const testing::TestParamInfo<ExistCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in such a
                             // name, so the code is appended to a word, as in "exist0".
                             return "exist" + std::to_string(info.param.exist);
                         });

TEST_F(LoginFlow, ARefusedGameLoginShowsTheBoxWhoseButtonEndsTheGame) {
    Platform::type = Platform::TYPE_ANDROID;  // where the exit goes through the store's exit
    server.on("/acc/Account/login", LoopbackServer::reply(accountReply()));
    // The HTTP exchange succeeds and the body's status refuses the login, which must lead to the
    // closing box and not to another screen.
    server.on("/game/User/userLogin", LoopbackServer::reply(R"({"status":3,"info":"closed"})"));
    start();
    ASSERT_TRUE(ready());
    tap(panel()->startBtn());
    ASSERT_TRUE(pump([] { return ConfirmPanel::isShown(); }));
    EXPECT_EQ(ConfirmPanel::text(), "无法连接服务器，服务器已关闭。");
    EXPECT_EQ(ConfirmPanel::confirmLabel(), "退出游戏");
    EXPECT_FALSE(ConfirmPanel::cancelShown());
    // The box alone must not end the game; the exit with code 0 is recorded only after its button
    // is tapped.
    EXPECT_TRUE(vtest::ExitRecorder::calls().empty());
    ConfirmPanel::tapConfirm();
    EXPECT_EQ(vtest::ExitRecorder::calls(), std::vector<int>{0});
}

TEST_F(LoginFlow, AnAccountChangeReplacesTheChosenServerAndDropsTheOtherAccountsList) {
    server.on("/acc/Account/login", LoopbackServer::reply(accountReply(77)));
    nlohmann::json list = {{"serverList",
                            {{{"id", 5}, {"name", "五区 长坂"}, {"status", 2}, {"url", server.baseUrl() + "/game5"}}}},
                           {"lastLoginSid", 5},
                           {"lastLoginSid2", 0}};
    server.on("/acc/Account/getServerList", LoopbackServer::reply(ok(list)));
    start();
    ASSERT_TRUE(ready());
    auto p = panel();
    tap(p->serverSelectedView());
    ASSERT_TRUE(pump([&] { return static_cast<bool>(p->serverListView()); }));
    // The reply names server 5 as the last login, which makes it the first recent entry. Choosing
    // it moves the current server away from the default 3, so the return to 3 below is a real
    // change.
    tap(p->serverListView()->recentViews().at(0)->button());
    EXPECT_EQ(UrlLoaderService::curServer()->id, 5);

    UrlLoaderService::token = "token of the first account";
    // The new reply is registered on the same path before the event, because the name change
    // triggers another account login.
    server.on("/acc/Account/login", LoopbackServer::reply(accountReply(78)));
    GameUtils::myInfo().accountName = "second@example.com";
    // The event is sent without data, so the name must already be in the player info when the
    // listener runs.
    GameUtils::myInfo().dispatchEventWith(MyEvent::ACCOUNT_NAME_CHANGE);
    ASSERT_TRUE(pump([&] { return GameUtils::myInfo().accountID == 78; }));
    EXPECT_EQ(UrlLoaderService::curServer()->id, 3) << "the new reply's default server";
    EXPECT_EQ(p->serverSelectedView()->label()->text(), "三区 赤壁");
    EXPECT_EQ(p->accBtn()->label()->text(), "second@example.com");
    // The marker token set above must not survive the change, or requests for account 78 would
    // carry the token of account 77.
    EXPECT_EQ(UrlLoaderService::token, UrlLoaderService::defaultToken()) << "no token of another account";
    EXPECT_FALSE(p->hasServerList()) << "the recent servers were the other account's";
    EXPECT_TRUE(p->isLoadComplete());
}

TEST_F(LoginFlow, AStoreBuildFollowsTheStoreLoginUntilTheStart) {
    vtest::ScriptedExtension kits;
    const std::string wdj = kitInfo(KitId::Wdj).extensionId;
    Platform::type = Platform::TYPE_ANDROID;
    PlatformManager::PAY_TYPE = PlatformManager::PAY_TYPE_WDJ;
    server.on("/acc/Account/login", LoopbackServer::reply(accountReply()));
    // The game login stays unanswered, so the screen is still there after the start and can be
    // watched for unwanted reactions to store events.
    server.on("/game/User/userLogin", server.hang());
    start();
    ASSERT_TRUE(pump([this] { return panel() && panel()->tip()->text() == LoginPanel::TEXT_INIT_PLATFORM; }));
    stage.runtime().advance(100);
    EXPECT_EQ(loginRequests().size(), 0u) << "waiting for the store kit";
    // The kit has been asked to initialise and nothing more; its login and the account login both
    // wait for the status sent next.
    EXPECT_EQ(kits.functions(wdj), std::vector<std::string>{"INIT"});
    kits.status(wdj, WdjEvents::WDJ_SDK_STATUS);
    // No loop turn lies between the status and this check, so the kit's ready report moves the
    // screen on and requests the store login directly.
    EXPECT_EQ(panel()->tip()->text(), "登录游戏中...");
    EXPECT_EQ(kits.functions(wdj), (std::vector<std::string>{"INIT", "LOGIN"}));
    kits.status(wdj, WdjEvents::WDJ_LOGIN_SUCCESS_STATUS, "wdj-device-token");
    ASSERT_TRUE(ready());
    // The text sent along with the store's login success becomes the device token of the account
    // login.
    EXPECT_EQ(requestsTo("/acc/Account/login").at(0).field("devicetoken"), "wdj-device-token");
    EXPECT_FALSE(Alert::isShown());
    auto& d = PlatformManager::dispatcher();
    auto p = panel();
    EXPECT_FALSE(p->accBtn()) << "the store logs the player in";

    // From here the test sends the events straight to the manager's dispatcher, without the kit,
    // and so tests how the screen itself follows them.
    d.dispatchEvent(PlatformEvent(PlatformEvent::LOGOUT_COMPLETE));
    EXPECT_FALSE(p->isLoadComplete());
    EXPECT_FALSE(p->startBtn()->visible());
    EXPECT_TRUE(p->tip()->visible());
    EXPECT_EQ(p->tip()->text(), "登录游戏中...");
    d.dispatchEvent(PlatformEvent(PlatformEvent::LOGIN_COMPLETE));
    ASSERT_TRUE(ready());
    // The new store login repeats the account login, so there is one request from the first login
    // and one from the second.
    EXPECT_EQ(requestsTo("/acc/Account/login").size(), 2u);

    tap(p->startBtn());
    // The store events below must come after the start has really gone out, so the test waits for
    // the request and not just for the tap.
    ASSERT_TRUE(pump([this] { return !requestsTo("/game/User/userLogin").empty(); }));
    d.dispatchEvent(PlatformEvent(PlatformEvent::LOGOUT_COMPLETE));
    d.dispatchEvent(PlatformEvent(PlatformEvent::LOGIN_COMPLETE));
    stage.runtime().advance(50);
    EXPECT_TRUE(p->isLoadComplete()) << "after the start the store no longer moves the screen";
    EXPECT_FALSE(p->tip()->visible());
    EXPECT_EQ(requestsTo("/acc/Account/login").size(), 2u);
}

TEST_F(LoginFlow, AStoreKitThatNeverReportsReadyEndsInThePlatformError) {
    vtest::ScriptedExtension kits;
    const std::string lenovo = kitInfo(KitId::Lenovo).extensionId;
    Platform::type = Platform::TYPE_ANDROID;
    PlatformManager::PAY_TYPE = PlatformManager::PAY_TYPE_LENOVO;
    start();
    ASSERT_TRUE(pump([this] { return panel() && panel()->tip()->text() == LoginPanel::TEXT_INIT_PLATFORM; }));
    kits.status(lenovo, LenovoEvents::INIT_FAIL_STATUS);  // ignored by its handler
    vtest::TraceCapture traces;
    // This stops 100 ms short of the limit and the next step of 200 ms crosses it, so a box that
    // comes too early fails as well as one that never comes.
    stage.runtime().advance(PlatformManager::initTimeoutMs - 100);
    EXPECT_FALSE(Alert::isShown());
    stage.runtime().advance(200);
    EXPECT_EQ(Alert::text(), PlatformManager::MSG_PLATFORM_ERROR);
    EXPECT_TRUE(traces.contains("did not report ready"));
    stage.frame();
    stage.keep("login-store-kit-never-ready");
    EXPECT_EQ(loginRequests().size(), 0u);

    // A kit that is ready in time ends the wait without the box.
    Alert::clear();
    // The limit has passed and the box has been cleared by now; a ready report at this point still
    // takes the screen on to the store login.
    kits.status(lenovo, LenovoEvents::INIT_SUCCESS_STATUS);
    EXPECT_EQ(panel()->tip()->text(), "登录游戏中...");
}

TEST_F(LoginFlow, AReadyKitStopsTheWaitsTimeOut) {
    vtest::ScriptedExtension kits;
    Platform::type = Platform::TYPE_ANDROID;
    PlatformManager::PAY_TYPE = PlatformManager::PAY_TYPE_MZ;
    start();
    ASSERT_TRUE(pump([this] { return panel() && panel()->tip()->text() == LoginPanel::TEXT_INIT_PLATFORM; }));
    kits.status(kitInfo(KitId::Mz).extensionId, MZEvents::INIT_SUCCESS_STATUS);
    // The clock runs a full second past the limit, so a time-out left running after the ready
    // report would bring up the box.
    stage.runtime().advance(PlatformManager::initTimeoutMs + 1000);
    EXPECT_FALSE(Alert::isShown());
}

TEST_F(LoginFlow, TheNoneChannelLogsInAtOnceWithoutTheStoreKit) {
    Platform::type = Platform::TYPE_ANDROID;
    PlatformManager::PAY_TYPE = PlatformManager::PAY_TYPE_WDJ;
    // The store's pay type stays set while the channel says none, so the test shows that the
    // channel decides: the login goes out with no kit scripted.
    PlatformManager::CHANNEL = PlatformManager::CHANNEL_NONE;
    server.on("/acc/Account/login", LoopbackServer::reply(accountReply()));
    start();
    ASSERT_TRUE(ready()) << "no store event was needed";
    EXPECT_EQ(requestsTo("/acc/Account/login").at(0).field("channel"), "1000");
    EXPECT_FALSE(panel()->accBtn());
}

TEST_F(LoginFlow, ADamagedAccountReplyReadsAsDefaultsAndLeavesNoServerToStart) {
    server.on("/acc/Account/login",
              LoopbackServer::reply(ok({{"aid", "not a number"}, {"loginKey", "secret-key"}, {"isNull", 1},
                                        {"defaultServer", {{"id", 3}, {"name", "file"}, {"status", 2},
                                                           {"url", "file:///etc/passwd"}}}})));
    vtest::TraceCapture traces;
    start();
    ASSERT_TRUE(ready());
    EXPECT_TRUE(traces.contains("field \"aid\""));
    EXPECT_TRUE(traces.contains("field \"ts\""));
    EXPECT_TRUE(traces.contains("no http(s) address"));
    for (const auto& line : traces.lines()) EXPECT_EQ(line.find("secret-key"), std::string::npos) << line;
    EXPECT_EQ(GameUtils::myInfo().accountID, 0);
    // The server entry is dropped because of its address although its status is 2, so the start
    // finds no server and shows the same box as for maintenance.
    EXPECT_FALSE(UrlLoaderService::curServer());
    EXPECT_EQ(panel()->accBtn()->label()->text(), AccountBtn::TEXT_NOT_LOGGED_IN);
    tap(panel()->startBtn());
    EXPECT_EQ(Alert::text(), "服务器正在维护中。");
    stage.runtime().advance(50);
    EXPECT_EQ(loginRequests().size(), 1u);
}

TEST_F(LoginFlow, OfflineSendsNothingIsReadyAtOnceAndStartsThePlayerCreation) {
    // The fixture has already chosen a release build, so this must come after its set-up and
    // before start(), while the configuration is still to be read.
    ConfigInfo::RELEASE = false;  // a development build takes "isNet" 0
    start();
    ASSERT_TRUE(ready());
    EXPECT_FALSE(ConfigInfo::ISNET);
    auto p = panel();
    EXPECT_FALSE(p->serverSelectedView());
    EXPECT_FALSE(p->accBtn());
    ASSERT_TRUE(p->settingBtn());
    tap(p->settingBtn());
    ASSERT_EQ(PopupManager::getInstance().popups().size(), 1u);
    auto settings = std::dynamic_pointer_cast<SettingPanel>(PopupManager::getInstance().popups()[0]);
    ASSERT_TRUE(settings) << "the settings popup";
    EXPECT_TRUE(settings->preLogin());
    // The popup is closed again before the start is tapped, so the start runs from the plain login
    // screen.
    settings->hide();
    tap(p->startBtn());
    ASSERT_TRUE(pump([] { return Q::curState() == Q::STATE_CREATE_PLAYER; }));
    // This counts every request of the run, version checks included, unlike loginRequests(), so it
    // proves that nothing at all was sent.
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_LOGIN));
    EXPECT_GT(GameUtils::myInfo().heroList().size(), 0u) << "the offline test player";
}
