// Scripted walks over the real shell, as a player taps through it: from the
// login screen of a new player into the battle state, offline on the shipped
// configuration (walk 1) and online against the loopback game server, inside
// the tutorial (walk 2). Each screen on the way is kept as a PNG under the
// build's screenshot folder (walk/).
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/vo/GameSceneVO.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "engine/native/MoviePlayer.h"
#include "engine/net/HttpClient.h"
#include "login/CreatePlayerProc.h"
#include "support/LoopbackServer.h"
#include "tutorial/TutorialLogic.h"
#include "tutorial/TutorialUI.h"
#include "support/Walker.h"
#include "utils/GameSceneUtil.h"

using namespace varnholt;
using Q = QelPanelManager;
using TM = TextureManager;

namespace {

// A new player's two screens: a name from the dice, then the second starter
// hero, on into the main menu.
void nameAndHero(vtest::Walker& w, const std::string& nicknameShot, const std::string& heroShot) {
    ASSERT_TRUE(w.untilState(Q::STATE_CREATE_PLAYER));
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_TUTORIAL, "shaizi"));
    w.keep(nicknameShot);
    ASSERT_TRUE(w.tapLabel("创建账号"));

    ASSERT_TRUE(w.untilState(Q::STATE_HERO_SELECTED));
    ASSERT_TRUE(w.tapLabel("曹操"));
    w.keep(heroShot);
    ASSERT_TRUE(w.tapLabel("确定"));
    ASSERT_TRUE(w.untilState(Q::STATE_MAIN_MENU));
}

}  // namespace

TEST(Walk, OfflineFromTheLoginIntoAnAssistedBattle) {
    vtest::Walker w;
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.untilPicture(TM::ATLAS_BASE_UI, "点击开始"));
    w.keep("walk1-01-login-ready");
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_BASE_UI, "点击开始"));

    ASSERT_NO_FATAL_FAILURE(nameAndHero(w, "walk1-02-nickname", "walk1-03-hero-choice"));
    w.wait(500);
    w.keep("walk1-04-main-menu");
    ASSERT_TRUE(w.tapLabel("涿郡"));

    ASSERT_TRUE(w.untilState(Q::STATE_LEVEL_SELECTED));
    w.wait(300);
    w.keep("walk1-05-chapter");
    ASSERT_TRUE(w.tapLabel("挑战"));

    ASSERT_TRUE(w.untilState(Q::STATE_SELECT_ASSIST_FRIEND));
    ASSERT_TRUE(w.tapLabel("云中鹤"));  // the first built-in player
    w.wait(300);
    w.keep("walk1-06-assist");
    ASSERT_TRUE(w.tapLabel("确 定"));

    ASSERT_TRUE(w.untilState(Q::STATE_IN_GAME));
    ASSERT_TRUE(w.until([] { return GameSceneUtil::_gameScene && !GameSceneUtil::isLoading(); }, "the battle"));
    w.wait(500);
    w.keep("walk1-07-battle");
    const auto& vo = GameSceneUtil::vo;
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->levelID, 1001);
    EXPECT_EQ(vo->groupID, 1);
    EXPECT_EQ(vo->type, LevelConst::TYPE_NORMAL);
    ASSERT_TRUE(vo->assistInfo);
    EXPECT_EQ(vo->assistInfo->uid, 1);
    ASSERT_TRUE(vo->assistInfo->mainHero);
    EXPECT_EQ(vo->assistInfo->mainHero->id(), 10069);
    // Offline the first level plays the short test level.
    EXPECT_TRUE(GameSceneUtil::getLevelPath(vo->type, 1, 1001).ends_with("1/1000.xml"));
    EXPECT_FALSE(vo->monsterEnemys().empty());
}

namespace {

// The centre of the hole the tutorial's row shows, where its highlight frame
// stands (20 px around the hole).
std::pair<double, double> holeCentre() {
    const auto ui = TutorialUI::instance();
    if (!ui || !ui->highlight() || !ui->highlight()->visible()) return {-1, -1};
    const auto b = ui->highlight()->getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

// The row is on screen (a row with a text also hears its tap by then).
bool rowShown(int row) {
    const auto ui = TutorialUI::instance();
    return TutorialLogic::curStep == row && ui && ui->isShown() &&
           (ui->isListening() || !ui->tipsContainer() || !ui->tipsContainer()->visible());
}

// The online addresses of a run, put back at the end.
struct Addresses {
    std::string account = ConfigInfo::ACCOUNT_BASE_URL, release = ConfigInfo::RELEASE_REQUEST_BASE_URL;
    engine::HttpSettings http = engine::HttpClient::settings();
    ~Addresses() {
        ConfigInfo::ACCOUNT_BASE_URL = account;
        ConfigInfo::RELEASE_REQUEST_BASE_URL = release;
        engine::HttpClient::setSettings(http);
    }
};

std::string ok(const nlohmann::json& data) { return nlohmann::json{{"status", 200}, {"data", data}}.dump(); }

}  // namespace

TEST(Walk, OnlineANewPlayerIsLedIntoTheFirstBattle) {
    vtest::LoopbackServer server;
    ASSERT_TRUE(server.running());
    Addresses addresses;
    server.on("/acc/Version/checkUpdate", vtest::LoopbackServer::reply(ok({{"needUpdate", 0}})));
    server.on("/acc/Version/checkVer", vtest::LoopbackServer::reply(ok({{"needUpdate", 0}})));
    server.on("/acc/Account/login",
              vtest::LoopbackServer::reply(ok({{"aid", 77},
                                               {"loginKey", "key-77"},
                                               {"isNull", 0},
                                               {"ts", 1767000000},
                                               {"defaultServer",
                                                {{"id", 3}, {"name", "三区 赤壁"}, {"status", 2},
                                                 {"url", server.baseUrl() + "/game"}}}})));
    server.on("/game/User/userLogin", vtest::LoopbackServer::reply(ok({{"uid", 4711}, {"exist", 0}})));
    server.on("/game/User/setBeginStep", vtest::LoopbackServer::reply(ok(nlohmann::json::object())));
    server.on("/game/User/createPlayer", vtest::LoopbackServer::reply(ok({{"uid", 4711}, {"token", "walk-token"}})));
    server.on("/game/User/selectHero",
              vtest::LoopbackServer::reply(ok({{"hero", {{"heroId", 10002}, {"heroSid", 88}}}})));
    // What the status bar and the menu ask for on the way, with nothing to tell.
    for (const char* path : {"/Notice/getNotice", "/Notice/getAnnouncement", "/Activity/getActivityInfo",
                             "/Activity/getDoubleInfo"})
        server.on(std::string("/game") + path, vtest::LoopbackServer::reply(ok(nlohmann::json::array())));
    server.on("/game/Interface/getMainInfo", vtest::LoopbackServer::reply(ok({{"remind", nlohmann::json::object()}})));

    vtest::Walker w;
    ASSERT_TRUE(w.start([&] {
        // An online run is a release build against the loopback servers.
        ConfigInfo::RELEASE = true;
        ConfigInfo::ACCOUNT_BASE_URL = server.baseUrl() + "/acc";
        ConfigInfo::RELEASE_REQUEST_BASE_URL = server.baseUrl() + "/game";
        engine::HttpClient::setSettings(vtest::patientLimits());
    }));
    ASSERT_TRUE(w.untilPicture(TM::ATLAS_BASE_UI, "点击开始"));
    w.keep("walk2-01-login-ready");
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_BASE_UI, "点击开始"));

    ASSERT_TRUE(w.until([] { return CreatePlayerProc::movie() && CreatePlayerProc::movie()->loaded(); }, "the movie"));
    w.keep("walk2-02-movie");
    ASSERT_TRUE(w.tap(CreatePlayerProc::movie()->skipButton(), "the movie's skip button"));

    ASSERT_NO_FATAL_FAILURE(nameAndHero(w, "walk2-03-nickname", "walk2-04-hero-choice"));
    EXPECT_EQ(TutorialLogic::curServerStep, 1);
    ASSERT_TRUE(w.until([] { return rowShown(1); }, "tutorial row 1"));
    w.wait(300);
    w.keep("walk2-05-main-menu-row1");
    w.tapAt(480, 320);  // a text row: a tap anywhere goes on

    ASSERT_TRUE(w.until([] { return rowShown(2); }, "tutorial row 2"));
    w.wait(500);
    w.keep("walk2-06-row2-city");
    const auto [hx, hy] = holeCentre();
    ASSERT_GT(hx, 0) << "row 2 shows a hole";
    ASSERT_TRUE(w.findLabel("涿郡"));
    w.tapAt(hx, hy);

    ASSERT_TRUE(w.untilState(Q::STATE_LEVEL_SELECTED));
    ASSERT_TRUE(w.until([] { return rowShown(3); }, "tutorial row 3"));
    w.wait(500);
    w.keep("walk2-07-chapter-row3");
    ASSERT_TRUE(w.tapLabel("挑战"));

    ASSERT_TRUE(w.untilState(Q::STATE_IN_GAME)) << "server step 1 starts the battle at once";
    const auto& vo = GameSceneUtil::vo;
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->levelID, 1001);
    EXPECT_FALSE(vo->assistInfo) << "no assisting player at server step 1";
    ASSERT_TRUE(w.until([] { return GameSceneUtil::_gameScene && !GameSceneUtil::isLoading(); }, "the battle"));
    w.wait(500);
    w.keep("walk2-08-battle");

    // The player's own requests, in order; no tutorial step is reported yet.
    std::vector<std::string> sent;
    for (const auto& r : server.requests()) {
        if (r.path.rfind("/game/User/", 0) != 0) continue;
        sent.push_back(r.path.substr(5) + (r.path.ends_with("setBeginStep") ? " " + r.field("step") : ""));
    }
    // The two begin steps go out together when the movie ends at once: either may arrive first.
    ASSERT_GE(sent.size(), 5u);
    if (sent[1] == "/User/setBeginStep 2" && sent[2] == "/User/setBeginStep 1") std::swap(sent[1], sent[2]);
    EXPECT_EQ(sent, (std::vector<std::string>{"/User/userLogin", "/User/setBeginStep 1", "/User/setBeginStep 2",
                                              "/User/createPlayer", "/User/selectHero"}));
}
