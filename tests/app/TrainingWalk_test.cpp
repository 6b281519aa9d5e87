// The training level walked in the real shell: a new player's offline road to
// the main menu, then online against the loopback game server (a development
// build, whose battle keys work): the main menu's activity button, the hub on
// "射击试炼", "进入", the placement, the wood-man battle started with its
// trial key and ended by the development key 1, the result sent and shown,
// and the way home to the hub on the same activity, which asks for the trial
// state afresh. Each screen is kept as a PNG under walk/ (training-*).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/LevelConst.h"
#include "data/vo/GameSceneVO.h"
#include "engine/core/Event.h"
#include "engine/display/Stage.h"
#include "engine/net/HttpClient.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/ui/GameResultPanel.h"
#include "inGame/ui/GameSceneUI.h"
#include "inGame/ui/SettingGamePanel.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/gameEvent/GameEventIndexBtn.h"
#include "panelModules/gameEvent/GameEventPanel.h"
#include "panelModules/gameEvent/bonusLevel/BonusLevelPanel.h"
#include "panelModules/mainMenu/MainMenuBtn.h"
#include "panelModules/mainMenu/MainMenuBtns.h"
#include "panelModules/mainMenu/MainMenuPanel.h"
#include "support/LoopbackServer.h"
#include "support/GameServer.h"
#include "support/SeededBattles.h"
#include "support/Walker.h"
#include "toolkit/slComponent/PopupManager.h"
#include "tutorial/TutorialUI.h"
#include "utils/GameSceneUtil.h"

using namespace varnholt;
using nlohmann::json;
using Q = QelPanelManager;
using TM = TextureManager;

namespace {

std::string ok(const json& data) { return json{{"status", 200}, {"data", data}}.dump(); }

using vtest::hud;
using vtest::popup;

// The hub's open activity, or 0.
int hubActivity() {
    if (Q::curState().value_or("") != Q::STATE_GAME_EVENT || !Q::hasPanel(Q::PANEL_GAME_EVENT)) return 0;
    const auto hub = std::dynamic_pointer_cast<GameEventPanel>(Q::getPanel(Q::PANEL_GAME_EVENT));
    if (!hub || hub->index() < 0) return 0;
    return hub->indexBtns()[std::size_t(hub->index())]->id();
}

}  // namespace

TEST(Walk, TrainingLevelFromTheMenuThroughTheWoodManBattleBackToTheHub) {
    vtest::Walker w;
    vtest::GameServer game(w.runtime());
    auto& server = game.server;
    ASSERT_TRUE(server.running());
    server.onAny(vtest::LoopbackServer::reply(ok(json::object())));
    for (const char* path : {"/Notice/getNotice", "/Notice/getAnnouncement", "/Activity/getDoubleInfo"})
        server.on(std::string("/game") + path, vtest::LoopbackServer::reply(ok(json::array())));
    server.on("/game/Interface/getMainInfo", vtest::LoopbackServer::reply(ok({{"remind", json::object()}})));
    server.on("/game/Activity/getActivityInfo",
              vtest::LoopbackServer::reply(ok(json::parse(R"([{"id":3,"isNew":0},{"id":6,"isNew":1}])"))));
    server.on("/game/Activity/getDrinkInfo", vtest::LoopbackServer::reply(ok(
                                                  {{"isInDrinkTime1", 2}, {"isInDrinkTime2", 0}, {"isDrunk1", 1}})));
    server.on("/game/Trial/getTrialInfo",
              vtest::LoopbackServer::reply(ok({{"trialId", 20001},
                                               {"reward", "g:5000$d:20"},
                                               {"retryCost", 30},
                                               {"desc", "每日10:00-22:00"},
                                               {"beginLeft", 0},
                                               {"status", 0}})));
    server.on("/game/Trial/beginTrial", vtest::LoopbackServer::reply(ok({{"key", "trial-key-7"}})));
    server.on("/game/Trial/endTrial", vtest::LoopbackServer::reply(ok(json::parse(
                                          R"({"money":3000,"jade":0,"exp":0,"heroExp":0,"extra":{"type":0}})"))));
    const auto sent = [&server](const std::string& path) {
        int n = 0;
        for (const auto& r : server.requests()) n += r.path == "/game" + path;
        return n;
    };

    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.newPlayerToMainMenu());
    w.wait(500);

    // Online from here on.
    game.goOnline();

    w.keep("training-00-menu");
    const auto menu = std::dynamic_pointer_cast<MainMenuPanel>(Q::getPanel(Q::PANEL_MAIN_MENU));
    ASSERT_TRUE(menu && menu->btns());
    ASSERT_TRUE(w.tap(menu->btns()->activityBtn(), "the activity button"));
    ASSERT_TRUE(w.untilState(Q::STATE_GAME_EVENT));
    ASSERT_TRUE(w.untilLabel("饮用过了"));
    ASSERT_TRUE(w.tapLabel("射击试炼"));
    ASSERT_TRUE(w.untilLabel("击破20个木头人！"));
    w.wait(300);
    w.keep("training-01-hub");
    const vtest::SeededBattles seeded(6);
    ASSERT_TRUE(w.tapLabel("进入"));

    ASSERT_TRUE(w.untilState(Q::STATE_WOODMAN_GAME));
    ASSERT_TRUE(w.until([] { return popup<SettingGamePanel>() != nullptr; }, "the placement", 30000));
    ASSERT_TRUE(GameSceneUtil::vo);
    EXPECT_EQ(GameSceneUtil::vo->levelID, 20001);
    EXPECT_EQ(GameSceneUtil::vo->type, LevelConst::TYPE_WOODMAN);
    // The first wood-man placement tells what to do; a tap goes on.
    if (const auto tip = TutorialUI::instance(); tip && tip->isShown()) {
        w.wait(400);
        w.keep("training-02-tip");
        w.tapAt(480, 320);
        ASSERT_TRUE(w.until([] { return !TutorialUI::instance() || !TutorialUI::instance()->isShown(); }, "the tip"));
    }
    w.wait(300);
    w.keep("training-03-placement");
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_INGAME, "开始战斗"));
    ASSERT_TRUE(w.until([] { return hud() && hud()->handlesDeactivation(); }, "the fight"));
    EXPECT_EQ(sent("/Trial/beginTrial"), 1);
    w.wait(3000);
    w.keep("training-04-battle");

    // The development key 1 wins the battle.
    w.stage().dispatchEventWith(engine::Event::KEY_DOWN, false, int('1'));
    ASSERT_TRUE(GameFactory::gameScene && GameFactory::gameScene->isGameOver());
    ASSERT_TRUE(w.until([] { return popup<GameResultPanel>() != nullptr; }, "the result screen", 30000));
    ASSERT_TRUE(w.untilLabel("确定", 30000));
    w.wait(1000);
    w.keep("training-05-result");
    ASSERT_EQ(sent("/Trial/endTrial"), 1);
    for (const auto& r : server.requests())
        if (r.path == "/game/Trial/endTrial") {
            EXPECT_EQ(r.field("trialResult"), "1");
            EXPECT_FALSE(r.field("sign").empty());
        }

    // Home to the hub on the training level, which asks again.
    const int infosBefore = sent("/Trial/getTrialInfo");
    ASSERT_TRUE(w.tapLabel("确定"));
    ASSERT_TRUE(w.untilState(Q::STATE_GAME_EVENT));
    ASSERT_TRUE(w.until([] { return hubActivity() == 6; }, "the hub on the training level"));
    ASSERT_TRUE(w.untilLabel("击破20个木头人！"));
    EXPECT_EQ(sent("/Trial/getTrialInfo"), infosBefore + 1);
    EXPECT_GE(sent("/Activity/getActivityInfo"), 2);
    w.wait(300);
    w.keep("training-06-hub-again");
}
