// The arena walked in the real shell against the loopback game server: the
// offline player's way to the main menu, then online: the world map's
// "群雄逐鹿", the challenge tab, " 开战" on a challenger, the placement, the
// arena battle on the real HUD (seeded, ended as a win by the development key
// 1), the result screen posting "/Arena/endBattle" and the way back to the
// challenge tab, loaded anew. Each stage is kept as a PNG under walk/.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/HeroInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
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
#include "panelModules/pvpInfo/PvpInfoPanel.h"
#include "panelModules/pvpInfo/battle/PvpBattleInfoContainer.h"
#include "panelModules/pvpInfo/battle/PvpMatchUpListItemView.h"
#include "support/LoopbackServer.h"
#include "support/GameServer.h"
#include "support/SeededBattles.h"
#include "support/Walker.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/PopupManager.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

using namespace varnholt;
using Q = QelPanelManager;
using TM = TextureManager;
using nlohmann::json;

namespace {

using vtest::popup;

std::shared_ptr<GameSceneUI> hud() {
    const auto& scene = GameFactory::gameScene;
    return scene ? std::dynamic_pointer_cast<GameSceneUI>(scene->ui()) : nullptr;
}

std::shared_ptr<PvpInfoPanel> arena() {
    return Q::hasPanel(Q::PANEL_PVP_INFO) ? std::dynamic_pointer_cast<PvpInfoPanel>(Q::getPanel(Q::PANEL_PVP_INFO))
                                          : nullptr;
}

std::string ok(const json& data) { return json{{"status", 200}, {"data", data}}.dump(); }

// The game server's arena state for the player: his working line-up as the
// arena line-up and two challengers.
json arenaInfo() {
    const auto& my = GameUtils::myInfo();
    auto own = json::array();
    int loc = 0;
    for (const auto& hero : my.workingHeroList()) own.push_back({{"loc", loc++}, {"heroSid", hero->sid()}});
    auto challengers = json::array();
    for (int i = 0; i < 2; ++i)
        challengers.push_back({{"challengerIndex", 7 + i}, {"rewardPvpExp", 25}, {"uid", 300 + i},
                               {"name", i == 0 ? "孙伯符" : "周公瑾"}, {"fight", 8000}, {"level", 60},
                               {"pvpExp", StaticData::getPvpWholeLvExp(3)}, {"sid", 1}, {"winNum", 40},
                               {"btHeroList", json::array({{{"heroId", 10003}, {"heroSid", 81}, {"grade", 2},
                                                            {"exp", StaticData::getHeroWholeLvExp(30)}},
                                                           {{"heroId", 10002}, {"heroSid", 82}, {"grade", 1}}})}});
    return {{"fightCapacity", 9999}, {"pvpExp", 500},         {"winNum", 12},          {"leftFightNum", 5},
            {"leftBuyFightNum", 5},  {"isGetLvReward", 0},    {"lastPvpLv", 2},        {"lastWinNum", 10},
            {"btHeroList", own},     {"challengerList", challengers}};
}

}  // namespace

TEST(Walk, OnlineFromTheWorldMapIntoAnArenaBattleAndBack) {
    vtest::Walker w;
    vtest::GameServer game(w.runtime());
    auto& server = game.server;
    ASSERT_TRUE(server.running());
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.newPlayerToMainMenu());
    ASSERT_GE(GameUtils::myInfo().level(), 30) << "the arena opens at level 30";

    // From here on the game server is the loopback one.
    server.onAny(vtest::LoopbackServer::reply(ok(json::object())));
    game.answerMainMenu();
    server.on("/game/Arena/getInfo", vtest::LoopbackServer::reply(ok(arenaInfo())));
    server.on("/game/Arena/beginBattle",
              vtest::LoopbackServer::reply(ok({{"key", "walk-arena-key"}, {"param", json::array({{{"id", 3}, {"value", 2}}})}})));
    server.on("/game/Arena/endBattle", vtest::LoopbackServer::reply(ok({{"pvpExp", 25}})));
    game.goOnline();
    w.wait(500);

    const auto sent = [&](const std::string& path) {
        int n = 0;
        for (const auto& r : server.requests())
            if (r.path == "/game" + path) ++n;
        return n;
    };

    // The entrance: the picture over its title "群雄逐鹿".
    ASSERT_TRUE(w.findLabel("群雄逐鹿"));
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_MAIN_UI, "竞技场图标"));
    ASSERT_TRUE(w.untilState(Q::STATE_PVP_INFO));
    ASSERT_TRUE(w.until([] { return arena() && arena()->battleInfo()->cards().size() == 2; }, "the challengers"));
    EXPECT_EQ(sent("/Arena/getInfo"), 1);
    w.wait(300);
    w.keep("walk-arena-01-challenge");

    const vtest::SeededBattles seeded(8);
    ASSERT_TRUE(w.tap(arena()->battleInfo()->cards()[0]->fightBtn(), "\" 开战\""));
    ASSERT_TRUE(w.untilState(Q::STATE_PVP_GAME));
    EXPECT_EQ(sent("/Arena/beginBattle"), 1);
    ASSERT_TRUE(w.until([] { return popup<SettingGamePanel>() != nullptr; }, "the placement", 30000));
    ASSERT_TRUE(GameSceneUtil::vo);
    EXPECT_EQ(GameSceneUtil::vo->type, "TYPE_PVP");
    EXPECT_EQ(GameSceneUtil::vo->key, "walk-arena-key");
    ASSERT_EQ(GameSceneUtil::vo->pvpBossList.size(), 2U);
    w.wait(300);
    w.keep("walk-arena-02-placement");
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_INGAME, "开始战斗"));
    ASSERT_TRUE(w.until([] { return hud() && hud()->handlesDeactivation(); }, "the fight"));
    w.wait(3000);
    w.keep("walk-arena-03-battle");

    // The development key 1 ends it as a win.
    w.stage().dispatchEventWith(engine::Event::KEY_DOWN, false, int('1'));
    ASSERT_TRUE(GameFactory::gameScene->isGameOver());
    ASSERT_TRUE(w.until(
        [&] {
            if (const auto h = hud(); h && h->avatarDialog()) w.tapAt(480, 320);
            return popup<GameResultPanel>() != nullptr;
        },
        "the result screen", 30000));
    ASSERT_TRUE(w.until([&] { return sent("/Arena/endBattle") == 1; }, "the arena result posted"));
    ASSERT_TRUE(w.untilLabel("确定", 30000));
    w.wait(800);
    w.keep("walk-arena-04-result");
    for (const auto& r : server.requests())
        if (r.path == "/game/Arena/endBattle") {
            EXPECT_FALSE(r.field("btResult").empty());
        }
    ASSERT_TRUE(w.tapLabel("确定"));

    // Home: the challenge tab, loaded anew.
    ASSERT_TRUE(w.untilState(Q::STATE_PVP_INFO, 30000));
    ASSERT_TRUE(w.until([] { return arena() && !arena()->battleInfo()->cards().empty(); }, "the arena again"));
    EXPECT_EQ(arena()->index(), PvpInfoPanel::TAB_BATTLE);
    EXPECT_EQ(sent("/Arena/getInfo"), 2);
    w.wait(300);
    w.keep("walk-arena-05-back");
}
