// The endless run as a player walks it on the real shell of a development
// build: offline into the main menu, then against the loopback game server
// from there. The key "E" opens the endless screen; "挑战" leads through the
// placement into the battle of floor 1, the development key 1 wins it, the
// endless win popup's "继续" plays floor 2, the key 2 loses it and the result
// screen leads home with the run ended. Then an automatic run of two steps is
// taken over by hand with the battle of the floor it reached. Screens are
// kept under walk/.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/vo/GameSceneVO.h"
#include "engine/display/Stage.h"
#include "engine/net/HttpClient.h"
#include "inGame/ui/EndlessWinPanel.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "support/LoopbackServer.h"
#include "support/NotFoundRule.h"
#include "support/TraceCapture.h"
#include "support/GameServer.h"
#include "support/SeededBattles.h"
#include "support/Walker.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

using namespace varnholt;
using Q = QelPanelManager;
using TM = TextureManager;

namespace {

std::string ok(const nlohmann::json& data) { return nlohmann::json{{"status", 200}, {"data", data}}.dump(); }

int sent(const vtest::LoopbackServer& server, const std::string& path) {
    int n = 0;
    for (const auto& r : server.requests()) n += r.path == "/game" + path ? 1 : 0;
    return n;
}

std::string lastField(const vtest::LoopbackServer& server, const std::string& path, const std::string& field) {
    std::string value;
    for (const auto& r : server.requests())
        if (r.path == "/game" + path) value = r.field(field);
    return value;
}

bool battleReady() { return GameSceneUtil::_gameScene && !GameSceneUtil::isLoading(); }

void key(vtest::Walker& w, char k) { w.stage().dispatchEventWith(engine::Event::KEY_DOWN, false, static_cast<int>(k)); }

}  // namespace

TEST(Walk, AnEndlessRunFromTheMainMenuAgainstTheGameServer) {
    vtest::Walker w;
    vtest::GameServer game(w.runtime());
    auto& server = game.server;
    ASSERT_TRUE(server.running());
    game.answerMainMenu();
    for (const char* path : {"/Endless/endlessLevelFail", "/Endless/beginAutoFight"}) game.answer(path, "[]");
    server.on("/game/Endless/endlessLevelStart", vtest::LoopbackServer::reply(ok({{"key", "endless-key"}})));
    server.on("/game/Endless/endlessLevelSuccess",
              vtest::LoopbackServer::reply(ok({{"currMaxRank", 5},
                                               {"supportItem", nlohmann::json::array()},
                                               {"extraItem", {{{"type", 1}, {"id", 0}, {"sid", 0}, {"num", 100}}}},
                                               {"nextLevel", 2}})));
    std::atomic<int> steps{0};
    server.on("/game/Endless/autoFight", [&steps](const vtest::LoopbackServer::Request&, httplib::Response& res) {
        const int next = 2 + steps++;
        res.set_content(ok({{"nextLevel", next},
                            {"extraItem", {{{"type", 1}, {"id", 0}, {"sid", 0}, {"num", 10 * next}}}},
                            {"supportItem", nlohmann::json::array()}}),
                        "application/json");
    });
    // The endless bosses have no dialogue rows, which the battles trace.
    vtest::TraceCapture trace;

    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.newPlayerToMainMenu());
    ASSERT_FALSE(ConfigInfo::RELEASE) << "the walk is a development build's";

    // From here the game server is the loopback server.
    game.goOnline();
    auto& my = GameUtils::myInfo();
    my.setEndLessLeftCount(1);
    my.setCurEndlessLevel(1);
    my.setEndlessMode(MyLevelInfo::ENDLESS_MODE_NONE);
    my.setDiamond(1000);

    key(w, 'e');
    ASSERT_TRUE(w.untilState(Q::STATE_ENDLESS_INFO));
    w.wait(300);
    w.keep("endless-01-screen");
    const vtest::SeededBattles seeded(6);
    ASSERT_TRUE(w.tapLabel("挑战"));
    ASSERT_TRUE(w.untilState(Q::STATE_ENDLESS_GAME));
    EXPECT_EQ(my.endLessLeftCount(), 0);
    EXPECT_EQ(my.endlessMode(), MyLevelInfo::ENDLESS_MODE_NORMAL);
    ASSERT_TRUE(w.until(battleReady, "the battle of floor 1"));
    EXPECT_EQ(GameSceneUtil::vo->type, LevelConst::TYPE_ENDLESS);
    ASSERT_TRUE(w.untilPicture(TM::ATLAS_INGAME, "开始战斗"));
    w.keep("endless-02-placement");
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_INGAME, "开始战斗"));
    ASSERT_TRUE(w.until([&] { return sent(server, "/Endless/endlessLevelStart") == 1; }, "the begin request"));
    w.wait(1500);
    w.keep("endless-03-battle");

    key(w, '1');
    ASSERT_TRUE(w.untilLabel("继续"));
    EXPECT_TRUE(vtest::popup<EndlessWinPanel>()) << "the endless run's own win popup";
    ASSERT_TRUE(w.until([&] { return my.curEndlessLevel() == 2; }, "the next floor from the reply"));
    EXPECT_EQ(my.maxEndlessRank(), 5);
    w.keep("endless-04-won");
    ASSERT_TRUE(w.tapLabel("继续"));
    // The placement of the next floor's battle.
    ASSERT_TRUE(w.untilPicture(TM::ATLAS_INGAME, "开始战斗"));
    ASSERT_TRUE(w.until(battleReady, "the battle of floor 2"));
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_INGAME, "开始战斗"));
    ASSERT_TRUE(w.until([&] { return sent(server, "/Endless/endlessLevelStart") == 2; }, "the second begin"));
    EXPECT_EQ(lastField(server, "/Endless/endlessLevelStart", "level"), "2");
    w.wait(500);

    key(w, '2');
    ASSERT_TRUE(w.untilLabel("退出"));
    ASSERT_TRUE(w.until([&] { return sent(server, "/Endless/endlessLevelFail") == 1; }, "the lost run's report"));
    w.keep("endless-05-lost");
    ASSERT_TRUE(w.tapLabel("退出"));
    ASSERT_TRUE(w.untilState(Q::STATE_MAIN_MENU));
    EXPECT_EQ(my.lastEndlessLevel(), 1);
    EXPECT_EQ(my.curEndlessLevel(), 1);
    EXPECT_EQ(my.endlessMode(), MyLevelInfo::ENDLESS_MODE_NONE);

    // An automatic run to floor 2 (the last run's floor 4 halved), taken over by hand.
    my.setLastEndlessLevel(4);
    my.setEndLessLeftCount(1);
    key(w, 'e');
    ASSERT_TRUE(w.untilState(Q::STATE_ENDLESS_INFO));
    ASSERT_TRUE(w.tapLabel("自动挑战"));
    ASSERT_TRUE(w.untilPicture(TM::ATLAS_MAIN_UI, "以逸待劳_初级"));
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_MAIN_UI, "以逸待劳_初级"));
    ASSERT_TRUE(w.untilLabel("手动挑战", 30000));
    EXPECT_EQ(steps.load(), 2);
    EXPECT_EQ(my.curEndlessLevel(), 3);
    EXPECT_EQ(my.endlessMode(), MyLevelInfo::ENDLESS_MODE_AUTO_LEFT);
    w.keep("endless-06-automatic");
    ASSERT_TRUE(w.tapLabel("手动挑战"));
    ASSERT_TRUE(w.untilState(Q::STATE_ENDLESS_GAME));
    EXPECT_EQ(my.endlessMode(), MyLevelInfo::ENDLESS_MODE_NORMAL);
    ASSERT_TRUE(w.until(battleReady, "the battle of floor 3"));
    EXPECT_EQ(my.curEndlessLevel(), 3);
    for (const auto& line : trace.lines()) EXPECT_FALSE(vtest::missingArtOrRow(line)) << line;
}
