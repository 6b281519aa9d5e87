// Both raids played in the real shell by synthetic touches, online against the
// loopback game server: from the main menu through the world map's entrance
// to the raid's screen, "讨伐", the placement, the raid battle on the real
// views (seeded), its end popup with the signed strike result, and "返回"
// back to the attack tab with a fresh raid info; then back to the main menu.
// Offline (the development player) the same entrances lead to both screens,
// whose two tabs stay empty without a request or the spinner.
// The first raid's battle ends by its own rules (the boss's strikes bring the
// wall down, the boss retreats); the second's by the development key 1. Each
// stage is kept as a PNG (walk/): raid-walk-*.
#include <gtest/gtest.h>

#include "data/config/ConfigInfo.h"
#include "data/vo/GameSceneVO.h"
#include "engine/core/Event.h"
#include "engine/display/Stage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/monsters/RaidBoss.h"
#include "inGame/ui/RaidEndPanel.h"
#include "inGame/ui/RaidSouthEndPanel.h"
#include "inGame/ui/SettingGamePanel.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/mainMenu/MainMenuPanel.h"
#include "panelModules/mainMenu/worldMap/WorldMap.h"
#include "panelModules/raid/RaidPanel.h"
#include "panelModules/raid/RaidProcContainer.h"
#include "panelModules/raidSouth/RaidSouthManPanl.h"
#include "support/GameServer.h"
#include "support/Walker.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/utils/Random.h"
#include "ui/LeftIndexLabBtn.h"
#include "ui/LoadingSpinner.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

using namespace varnholt;
using Q = QelPanelManager;
using TM = TextureManager;

namespace {

int sent(vtest::GameServer& game, const std::string& path) {
    int n = 0;
    for (const auto& r : game.server.requests())
        if (r.path == "/game" + path) ++n;
    return n;
}

struct Raid {
    bool south;
    std::string state, battleState, controller, infoPath, name;
    WorldMap::Entrance entrance;
};

void answerRaid(vtest::GameServer& game, const Raid& raid) {
    const nlohmann::json info{
        {"status", 1},       {"beginLeft", 0}, {"endLeft", 1800},
        {"cooldownLeft", 0}, {"cost", 20},     {"lv", 2},
        {"hp", 4000000},     {"fightNum", 1},  {"fightLimit", 7},
        {"damage", 52000},   {"selfRank", 9},  {"rankList", {{{"rank", 1}, {"name", "关云长"}, {"damage", 990000}}}}};
    game.answer(raid.infoPath, info.dump());
    game.answer(raid.controller + "getStatus", R"({"status":1})");
    game.answer(raid.controller + "beginFight", R"({"statusInfo":{"status":1,"hp":3900000},"key":"strike-key"})");
    game.answer(raid.controller + "endFight",
                R"({"hp":3500000,"statusInfo":{"status":1},"reward":[],"damage":60000,"fightNum":2,"selfRank":8})");
}

// Each raid's screen opens on its first tab, as on a new run, and the tab it
// is left on is forgotten again afterwards.
struct FreshTabs {
    FreshTabs() { forget(); }
    ~FreshTabs() { forget(); }
    static void forget() { RaidPanel::_lastIndex = RaidSouthManPanl::_SouthManPanllastIndex = 0; }
};

std::shared_ptr<RaidPanel> raidPanel(const Raid& raid) {
    return std::dynamic_pointer_cast<RaidPanel>(Q::getPanel(raid.south ? Q::PANEL_RAID_SOUNTH_MAN : Q::PANEL_RAID));
}

const Raid& dong() {
    static const Raid raid{false,      Q::STATE_RAID,      Q::STATE_RAID_GAME, "/Dong/", "/Dong/getDongInfo",
                           "钢铁董卓", WorldMap::RAID_DONG};
    return raid;
}
const Raid& meng() {
    static const Raid raid{true,       Q::STATE_RAID_SOUTH_MAN, Q::STATE_RAID_SOUTH_GAME, "/Meng/", "/Meng/getMengInfo",
                           "钢铁孟获", WorldMap::RAID_SOUTH_MAN};
    return raid;
}

// From the main menu through the world map's entrance to the raid's screen.
void fromTheMenu(vtest::Walker& w, const Raid& raid) {
    auto menu = std::dynamic_pointer_cast<MainMenuPanel>(Q::getPanel(Q::PANEL_MAIN_MENU));
    ASSERT_TRUE(menu && menu->worldMap());
    ASSERT_TRUE(w.tap(menu->worldMap()->entrance(raid.entrance), raid.name));
    ASSERT_TRUE(w.untilState(raid.state));
}

// From the main menu through one raid's strike and back to its attack tab.
void strike(vtest::Walker& w, vtest::GameServer& game, const Raid& raid, bool byRules) {
    ASSERT_NO_FATAL_FAILURE(fromTheMenu(w, raid));
    std::shared_ptr<RaidPanel> panel;
    ASSERT_TRUE(w.until(
        [&] {
            panel = raidPanel(raid);
            return panel && panel->procContainer() && !LoadingSpinner::isShown();
        },
        "the attack tab"));
    w.wait(300);
    w.keep("raid-walk-" + raid.controller.substr(1, 4) + "-1-attack");
    EXPECT_EQ(sent(game, raid.infoPath), 1);

    // 讨伐: the begin request's key and HP go to the battle.
    ASSERT_TRUE(w.tap(panel->procContainer()->enterBtn(), "讨伐"));
    ASSERT_TRUE(w.untilState(raid.battleState));
    ASSERT_TRUE(w.until([] { return vtest::popup<SettingGamePanel>() != nullptr; }, "the placement", 30000));
    ASSERT_TRUE(GameSceneUtil::vo);
    EXPECT_EQ(GameSceneUtil::vo->raidBossHP, 3900000);
    w.wait(300);
    w.keep("raid-walk-" + raid.controller.substr(1, 4) + "-2-placement");
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_INGAME, "开始战斗"));
    ASSERT_TRUE(w.until([] { return GameFactory::gameScene && GameFactory::gameScene->gameTime() > 3000; },
                        "the fight under way"));
    w.keep("raid-walk-" + raid.controller.substr(1, 4) + "-3-battle");

    if (byRules) {
        // The crossbow held on the boss; the boss strikes every 10 s and its
        // fifth strike fells the wall, and it retreats.
        w.touch().down(690, 460);
        ASSERT_TRUE(
            w.until([] { return vtest::popup<RaidEndPanel>() != nullptr; }, "the boss's retreat", 240000));
        w.touch().up(690, 460);
        EXPECT_GT(RaidBoss::totalDamage, 0) << "the arrows hit the boss";
        EXPECT_TRUE(GameFactory::gameScene->isPaused());
    } else {
        w.stage().dispatchEventWith(engine::Event::KEY_DOWN, false, static_cast<int>('1'));
        ASSERT_TRUE(w.until([] { return vtest::popup<RaidEndPanel>() != nullptr; }, "the end popup"));
    }
    auto end = vtest::popup<RaidEndPanel>();
    EXPECT_EQ(raid.south, std::dynamic_pointer_cast<RaidSouthEndPanel>(end) != nullptr);
    ASSERT_TRUE(w.until([&] { return end->returnBtn() != nullptr; }, "the strike's result"));
    EXPECT_EQ(sent(game, raid.controller + "endFight"), 1);
    for (const auto& r : game.server.requests())
        if (r.path == "/game" + raid.controller + "endFight") {
            EXPECT_FALSE(r.field("sign").empty()) << "the strike's result is signed";
            EXPECT_EQ(r.field("damage"), RaidEndPanel::strikeDamageText()) << "the battle stands still after it";
        }
    w.wait(300);
    w.keep("raid-walk-" + raid.controller.substr(1, 4) + "-4-end");

    // 返回: the attack tab again, with a fresh info.
    ASSERT_TRUE(w.tap(end->returnBtn(), "返回"));
    ASSERT_TRUE(w.untilState(raid.state));
    ASSERT_TRUE(w.until(
        [&] {
            panel = raidPanel(raid);
            return panel && panel->procContainer() && !LoadingSpinner::isShown();
        },
        "the attack tab after the strike"));
    EXPECT_EQ(panel->index(), RaidPanel::TAB_PROC);
    EXPECT_EQ(sent(game, raid.infoPath), 2);
    w.keep("raid-walk-" + raid.controller.substr(1, 4) + "-5-back");

    // Back: the main menu, the battle's states forgotten.
    ASSERT_TRUE(w.tap(panel->backBtn(), "the back button"));
    ASSERT_TRUE(w.untilState(Q::STATE_MAIN_MENU));
    EXPECT_EQ(Q::states().size(), 1u);
}

}  // namespace

TEST(Walk, OnlineBothRaidsFromTheWorldMapThroughAStrikeAndBack) {
    // The player of the offline road, online from the main menu on.
    FreshTabs tabs;
    vtest::Walker w;
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.newPlayerToMainMenu());
    w.wait(500);
    vtest::GameServer game(w.runtime());
    game.goOnline();
    game.answerMainMenu();
    answerRaid(game, dong());
    answerRaid(game, meng());
    Random::battle().seed(11);
    ASSERT_NO_FATAL_FAILURE(strike(w, game, dong(), true));
    Random::battle().seed(12);
    ASSERT_NO_FATAL_FAILURE(strike(w, game, meng(), false));
}

TEST(Walk, OfflineBothRaidsFromTheWorldMapShowEmptyTabsAndGoHome) {
    FreshTabs tabs;
    vtest::Walker w;
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.newPlayerToMainMenu());
    w.wait(500);
    // The request layer points at the loopback server but stays offline, so
    // any request the screens sent would show there.
    vtest::GameServer game(w.runtime());
    game.goOnline();
    ConfigInfo::ISNET = false;
    for (const Raid* raid : {&dong(), &meng()}) {
        SCOPED_TRACE(raid->name);
        const std::string shot = "raid-walk-offline-" + raid->controller.substr(1, 4);
        ASSERT_NO_FATAL_FAILURE(fromTheMenu(w, *raid));
        auto panel = raidPanel(*raid);
        ASSERT_TRUE(panel);
        w.wait(300);
        EXPECT_EQ(panel->index(), RaidPanel::TAB_PROC);
        EXPECT_FALSE(LoadingSpinner::isShown());
        EXPECT_EQ(panel->content()->numChildren(), 0);
        w.keep(shot + "-1-attack");
        ASSERT_EQ(panel->indexBtns().size(), 2u);
        ASSERT_TRUE(w.tap(panel->indexBtns()[1], "上次战况"));
        w.wait(300);
        EXPECT_EQ(panel->index(), RaidPanel::TAB_RESULT);
        EXPECT_FALSE(LoadingSpinner::isShown());
        EXPECT_EQ(panel->content()->numChildren(), 0);
        w.keep(shot + "-2-report");
        ASSERT_TRUE(w.tap(panel->backBtn(), "the back button"));
        ASSERT_TRUE(w.untilState(Q::STATE_MAIN_MENU));
        EXPECT_EQ(Q::states().size(), 1u);
    }
    EXPECT_TRUE(game.server.requests().empty()) << "nothing is sent offline";
}
