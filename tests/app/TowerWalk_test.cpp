// Scripted walks over the real shell through the tower. Offline, as a player
// of the desktop build goes: from the world map into the tower hub, the tower
// choice opened and closed, the (empty) tower shop and back, "开始挑战" into a
// floor's battle and back to the hub. Online against the loopback game server:
// "开始挑战" into the placement (the begin request pays the fresh run), the
// floor won with the development key, the result's way home to a hub that
// reads the server's state again on floor 2; then a floor lost, "原地复活"
// offered and a revive entering the battle again. The battles run on a seeded
// battle stream. Each screen on the way is kept as a PNG under the build's
// screenshot folder (walk/).
#include <gtest/gtest.h>

#include <cstdint>

#include <nlohmann/json.hpp>

#include "data/info/TowerGameInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/core/Event.h"
#include "engine/display/Stage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/ui/GameResultPanel.h"
#include "inGame/ui/GameSceneUI.h"
#include "inGame/ui/SettingGamePanel.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/towerGame/TowerGameDifficultySelectedPanel.h"
#include "panelModules/towerGame/TowerGameInfoPanel.h"
#include "panelModules/towerGameShop/TowerGameShopPanel.h"
#include "support/GameServer.h"
#include "support/SeededBattles.h"
#include "support/Walker.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/PopupManager.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

using namespace varnholt;
using Q = QelPanelManager;
using TM = TextureManager;
using json = nlohmann::json;

namespace {

using vtest::popup;

std::shared_ptr<TowerGameInfoPanel> hub() { return vtest::panel<TowerGameInfoPanel>(Q::PANEL_TOWER_GAME_INFO); }

std::string towerInfo(int status, int level, int revives = 0) {
    const json tower = {{"towerId", 1},
                        {"currRank", 0},
                        {"currLevel", level},
                        {"leftNum", 1},
                        {"rcvRewardLevel", json::array()},
                        {"currStatus", status},
                        {"reviveNum", revives}};
    json global = tower;
    global["towerId"] = 3;
    global["currStatus"] = 0;
    global["currLevel"] = 0;
    return json{{"currTowerId", 1}, {"singleTower", tower}, {"globalTower", global}}.dump();
}

int sent(const vtest::LoopbackServer& server, const std::string& path) {
    int n = 0;
    for (const auto& r : server.requests())
        if (r.path == "/game" + path) ++n;
    return n;
}

// The placement of the floor's battle, then its start; true once the fight runs.
bool startFloor(vtest::Walker& w) {
    if (!w.untilState(Q::STATE_TOWER_GAME)) return false;
    if (!w.until([] { return popup<SettingGamePanel>() != nullptr; }, "the placement", 30000)) return false;
    w.wait(300);
    if (!w.tapPicture(TM::ATLAS_INGAME, "开始战斗")) return false;
    return w.until(
        [] {
            const auto& scene = GameFactory::gameScene;
            const auto ui = scene ? std::dynamic_pointer_cast<GameSceneUI>(scene->ui()) : nullptr;
            return ui && ui->handlesDeactivation();
        },
        "the fight", 30000);
}

// The development key that ends the battle, then the result screen's way home.
// The result screen's button is "确定" after a win and "退出" after a loss.
bool endFloorWithKey(vtest::Walker& w, int key, const std::string& shot) {
    w.stage().dispatchEventWith(engine::Event::KEY_DOWN, false, key);
    if (!w.until([] { return popup<GameResultPanel>() != nullptr; }, "the result screen", 30000)) return false;
    const std::string home = key == '1' ? "确定" : "退出";
    if (!w.untilLabel(home, 30000)) return false;
    w.wait(500);
    w.keep(shot);
    return w.tapLabel(home);
}


bool hubShown() { return hub() && hub()->content()->visible(); }

}  // namespace

TEST(Walk, OfflineThroughTheTowerHubItsChoiceAndShopIntoAFloorAndBack) {
    vtest::Walker w;
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.newPlayerToMainMenu());
    w.wait(500);

    ASSERT_TRUE(w.tapPicture(TM::ATLAS_MAIN_UI, "挑战_01"));  // the tower entrance
    ASSERT_TRUE(w.untilState(Q::STATE_TOWER_GAME_INFO));
    ASSERT_TRUE(w.until(hubShown, "the hub"));
    w.wait(300);
    w.keep("tower-play-00-hub");
    EXPECT_EQ(hub()->shownId(), 1);

    // The choice, closable here: closed, the hub is as it was.
    ASSERT_TRUE(w.tapLabel("调整难度"));
    ASSERT_TRUE(w.until([] { return popup<TowerGameDifficultySelectedPanel>() != nullptr; }, "the tower choice"));
    w.wait(500);
    w.keep("tower-play-01-choice");
    ASSERT_TRUE(w.tap(popup<TowerGameDifficultySelectedPanel>()->closeBtn(), "the choice's close button"));
    ASSERT_TRUE(w.until([] { return popup<TowerGameDifficultySelectedPanel>() == nullptr; }, "the choice closed"));
    EXPECT_EQ(Q::curState(), Q::STATE_TOWER_GAME_INFO);
    EXPECT_EQ(hub()->shownId(), 1);

    // The shop: nothing to ask offline, so empty and without a countdown.
    ASSERT_TRUE(w.tapLabel("战功商店"));
    ASSERT_TRUE(w.untilState(Q::STATE_TOWER_GAME_SHOP));
    auto shop = vtest::panel<TowerGameShopPanel>(Q::PANEL_TOWER_GAME_SHOP);
    ASSERT_TRUE(shop);
    w.wait(500);
    w.keep("tower-play-02-shop");
    EXPECT_TRUE(shop->items().empty());
    EXPECT_FALSE(shop->timerRunning());
    ASSERT_TRUE(w.tap(shop->backBtn(), "the shop's back button"));
    shop.reset();
    ASSERT_TRUE(w.untilState(Q::STATE_TOWER_GAME_INFO));
    ASSERT_TRUE(w.until(hubShown, "the hub again"));

    // A floor: the begin sends nothing offline; won, the way home is the hub.
    const vtest::SeededBattles seeded(6);
    ASSERT_TRUE(w.tapLabel("开始挑战"));
    ASSERT_TRUE(startFloor(w));
    w.wait(500);
    w.keep("tower-play-03-battle");
    ASSERT_TRUE(endFloorWithKey(w, '1', "tower-play-04-won"));
    ASSERT_TRUE(w.untilState(Q::STATE_TOWER_GAME_INFO));
    ASSERT_TRUE(w.until(hubShown, "the hub after the battle"));
    w.wait(300);
    w.keep("tower-play-05-hub");
}

TEST(Walk, OnlineThroughTheTowerHubIntoAFloorAndBack) {
    vtest::Walker w;
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.newPlayerToMainMenu());
    w.wait(500);

    // From here the game server is the loopback one.
    vtest::GameServer game(w.runtime());
    game.goOnline();
    game.answerMainMenu();
    game.answer("/Tower/getTowerInfo", towerInfo(TowerGameInfo::STATE_PRE_START, 0));
    game.answer("/Tower/beginLevel", R"({"key":"tower-key"})");
    game.answer("/Tower/levelSuccess", R"({"money":100,"jade":0,"exp":10,"heroExp":10,"extra":{"type":0}})");
    game.answer("/Tower/levelFail", "{}");
    game.answer("/Tower/revive", "{}");
    auto& my = GameUtils::myInfo();

    w.keep("tower-00-world-map");
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_MAIN_UI, "挑战_01"));  // the tower entrance
    ASSERT_TRUE(w.untilState(Q::STATE_TOWER_GAME_INFO));
    ASSERT_TRUE(w.until(hubShown, "the hub"));
    w.wait(300);
    w.keep("tower-01-hub");
    EXPECT_EQ(hub()->floorLab()->text(), "您现在处于第1层");
    const vtest::SeededBattles seeded(6);
    ASSERT_TRUE(w.tapLabel("开始挑战"));

    ASSERT_TRUE(startFloor(w));
    ASSERT_EQ(sent(game.server, "/Tower/beginLevel"), 1);
    for (const auto& r : game.server.requests())
        if (r.path == "/game/Tower/beginLevel") {
            EXPECT_EQ(r.field("level"), "1");
        }
    const auto run = my.getTowerGameInfo(1);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->currStatus, TowerGameInfo::STATE_PROCE);
    EXPECT_EQ(run->countLeft, 0) << "the fresh run is paid";
    w.wait(500);
    w.keep("tower-02-battle");

    // Won: the server now holds floor 2.
    game.answer("/Tower/getTowerInfo", towerInfo(TowerGameInfo::STATE_PROCE, 1));
    ASSERT_TRUE(endFloorWithKey(w, '1', "tower-03-won"));
    EXPECT_EQ(sent(game.server, "/Tower/levelSuccess"), 1);
    ASSERT_TRUE(w.untilState(Q::STATE_TOWER_GAME_INFO));
    ASSERT_TRUE(w.until(hubShown, "the hub after the battle"));
    EXPECT_EQ(sent(game.server, "/Tower/getTowerInfo"), 2) << "the hub reads the server's state again";
    EXPECT_EQ(hub()->floorLab()->text(), "您现在处于第2层");
    w.wait(300);
    w.keep("tower-04-hub-floor-2");

    // Lost: "原地复活" offered, and a revive enters the battle again.
    ASSERT_TRUE(w.tapLabel("继续挑战"));
    ASSERT_TRUE(startFloor(w));
    game.answer("/Tower/getTowerInfo", towerInfo(TowerGameInfo::STATE_LOSE, 1));
    ASSERT_TRUE(endFloorWithKey(w, '2', "tower-05-lost"));
    EXPECT_EQ(sent(game.server, "/Tower/levelFail"), 1);
    ASSERT_TRUE(w.untilState(Q::STATE_TOWER_GAME_INFO));
    ASSERT_TRUE(w.untilLabel("原地复活"));
    w.wait(300);
    w.keep("tower-06-revive");
    my.setDiamond(1000);
    ASSERT_TRUE(w.tapLabel("原地复活"));
    ASSERT_TRUE(w.untilLabel("确定"));
    ASSERT_TRUE(w.tapLabel("确定"));
    ASSERT_TRUE(w.untilState(Q::STATE_TOWER_GAME));
    EXPECT_EQ(sent(game.server, "/Tower/revive"), 1);
    EXPECT_EQ(my.diamond(), 950);
    ASSERT_TRUE(w.until([] { return popup<SettingGamePanel>() != nullptr; }, "the placement again", 30000));
}
