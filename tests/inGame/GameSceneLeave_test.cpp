// Leaving a battle: the screen toHome enters by game type and after a first
// story win, the training level's exit through the activities reply, and the
// restart's revive count and assisting friend.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "app/GameMain.h"
#include "data/config/ConfigInfo.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/PlayerInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "managers/QelPanelManager.h"
#include "support/BattleHarness.h"
#include "support/GameServer.h"
#include "support/MenuArt.h"
#include "support/ShippedTables.h"
#include "toolkit/slComponent/UIMananger.h"
#include "tutorial/TutorialLogic.h"
#include "ui/AppPanel.h"
#include "ui/LoadingSpinner.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

using namespace varnholt;
using Q = QelPanelManager;

namespace {

// An empty panel that carries a screen's name, so the navigator can enter a state without building
// the real screen.
struct ProbePanel : AppPanel {
    explicit ProbePanel(const std::string& name) : AppPanel(name) {}
};

// A battle of that type under a navigator whose screens are probes.
class Leaving : public testing::Test {
protected:
    void SetUp() override {
        probes();
        TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
        // The hub's offline titles come from these tables, so the training test depends on them as
        // well.
        for (const char* table : {"scene", "activity", "hero", "sceneLevel"}) vtest::loadShippedTable(table);
        // Kept for TearDown, because start() and the tests change this global switch.
        _isNet = ConfigInfo::ISNET;
        ConfigInfo::ISNET = false;
    }
    static void probes() {
        for (const auto& name : {Q::PANEL_LOGIN, Q::PANEL_MAIN_MENU, Q::PANEL_LEVEL_SELECTE, Q::PANEL_INSTANCE,
                                 Q::PANEL_RAID, Q::PANEL_RAID_SOUNTH_MAN, Q::PANEL_TOWER_GAME_INFO, Q::PANEL_PVP_INFO,
                                 Q::PANEL_GAME_EVENT}) {
            auto panel = std::make_shared<ProbePanel>(name);
            // The factory holds the panel and hands out the same instance on each request.
            Q::setPanelClass(name, [panel](const std::string&) { return panel; });
        }
    }
    void TearDown() override {
        battle.reset();
        root.reset();
        LoadingSpinner::hide();
        GameUtils::resetMyInfo();
        // Both ids are static and would otherwise reach the next test.
        GameSceneUtil::_levelID = GameSceneUtil::_groupID = 0;
        TutorialLogic::curServerStep = 0;
        ConfigInfo::ISNET = _isNet;
    }

    // Can be called several times in one test: each call replaces the previous battle and root.
    // The order matters, since the root needs the battle's stage and the probes must follow
    // GameMain's own start.
    void start(const std::string& type, int groupID = 0, int levelID = 0) {
        BattleSim::Options options;
        options.gameType = type;
        battle.emplace(options);
        ASSERT_TRUE(vtest::loadMenuArt(battle->runtime()));
        root = std::make_shared<GameMain>();
        battle->stage().addChild(root);
        battle->runtime().advance(200);
        // GameMain has run by now, so the navigator is reset and the probes are registered again,
        // which makes them the latest panels under their names.
        Q::reset();
        probes();
        UIMananger::removeAll(true);
        ConfigInfo::ISNET = false;
        battle->start();
        battle->runUntilFighting();
        // The ids are set once the fight is running, since the options carry only the type. toHome
        // works from them when it picks the chapter and level to return to.
        GameSceneUtil::_groupID = groupID;
        GameSceneUtil::_levelID = levelID;
    }
    // The chapter panel is entered a tenth of a second later.
    void leave(bool afterWin = false, bool toMain = false) {
        battle->scene().toHome(afterWin, toMain);
        // Lets that delay pass, so the caller can read curState() right away.
        battle->runtime().advance(200);
    }

    // Optional so that start() can destroy one battle and build the next in place.
    std::optional<vtest::BattleHarness> battle;
    std::shared_ptr<GameMain> root;
    bool _isNet = false;
};

}  // namespace

TEST_F(Leaving, EachGameTypeReturnsToItsScreen) {
    const std::pair<std::string, std::string> table[] = {
        {LevelConst::TYPE_INSTANCE, Q::STATE_INSTANCE},
        {LevelConst::TYPE_RAID_BOSS, Q::STATE_RAID},
        {LevelConst::TYPE_RAID_SOUTH_MAN_BOSS, Q::STATE_RAID_SOUTH_MAN},
        {LevelConst::TYPE_TOWER, Q::STATE_TOWER_GAME_INFO},
        {LevelConst::TYPE_PVP, Q::STATE_PVP_INFO},
        {LevelConst::TYPE_ENDLESS, Q::STATE_MAIN_MENU},
    };
    for (const auto& [type, state] : table) {
        start(type);
        leave();
        EXPECT_EQ(Q::curState(), state) << type;
        // An empty gameScene shows that leaving also ended the battle, not just changed the
        // screen.
        EXPECT_FALSE(GameFactory::gameScene) << "torn down";
    }
    // A hard level returns to its chapter, and the state data must carry both the group and the
    // level that were set.
    start(LevelConst::TYPE_HARD, 3, 1003004);
    leave();
    // The state is asserted first because any_cast throws when the data is of another type.
    ASSERT_EQ(Q::curState(), Q::STATE_LEVEL_SELECTED);
    const auto data = std::any_cast<LevelSelectedStateData>(Q::curData());
    EXPECT_EQ(data.sceneID, 3);
    EXPECT_EQ(data.levelID, 1003004);
    start(LevelConst::TYPE_NORMAL, 3, 3004);
    // toMain sends a story level to the main menu rather than to its chapter.
    leave(false, true);
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU) << "toMain";
}

TEST_F(Leaving, AFirstStoryWinLeadsToTheNextLevelsChapterWithItsStoryOnAFirstLevel) {
    auto& my = GameUtils::myInfo();
    // The progress already stands at the next level, as after a win. 2001 is the first level of
    // chapter 2, so winning 1015 leads to the main menu with that chapter's story.
    my.curSceneId = 2;
    my.setCurSceneLevel(2001);
    start(LevelConst::TYPE_NORMAL, 1, 1015);
    leave(true);
    ASSERT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
    const auto story = std::any_cast<MainMenuStateData>(Q::curData());
    EXPECT_FALSE(story.desc.empty());

    // Now the next level is 2002, the second of its chapter. There is no story to tell, and the
    // win leads straight to the level selection of chapter 2.
    my.setCurSceneLevel(2002);
    start(LevelConst::TYPE_NORMAL, 2, 2001);
    leave(true);
    ASSERT_EQ(Q::curState(), Q::STATE_LEVEL_SELECTED);
    EXPECT_EQ(std::any_cast<LevelSelectedStateData>(Q::curData()).sceneID, 2);
}

TEST_F(Leaving, TheTrainingLevelOpensTheActivityHubAtItsTab6) {
    {
        start(LevelConst::TYPE_WOODMAN, 2, 20001);
        // The server works on this battle's runtime, so it is built after start() and the block
        // ends it before the next start() replaces the battle.
        vtest::GameServer server(battle->runtime());
        server.goOnline();
        // Two activities in the reply, so the two titles checked below can be told to come from
        // the server.
        server.answer("/Activity/getActivityInfo", R"([{"id":2},{"id":9}])");
        // Calls toHome directly, because leave() would also advance the clock.
        battle->scene().toHome();  // no turn of the clock: the reply cannot be in yet
        EXPECT_NE(Q::curState(), Q::STATE_GAME_EVENT) << "waits for the reply";
        EXPECT_TRUE(LoadingSpinner::isShown());
        ASSERT_TRUE(server.settle());
        ASSERT_EQ(Q::curState(), Q::STATE_GAME_EVENT);
        const auto online = std::any_cast<GameEventStateData>(Q::curData());
        EXPECT_EQ(online.index, 6);
        ASSERT_TRUE(online.titles);
        EXPECT_EQ(online.titles->size(), 2u);
        EXPECT_FALSE(LoadingSpinner::isShown());
    }
    // start() switches the network off again, so the same exit now takes the offline path.
    start(LevelConst::TYPE_WOODMAN, 2, 20001);
    leave();
    ASSERT_EQ(Q::curState(), Q::STATE_GAME_EVENT) << "offline at once";
    const auto offline = std::any_cast<GameEventStateData>(Q::curData());
    EXPECT_EQ(offline.index, 6);
    ASSERT_TRUE(offline.titles);
    EXPECT_FALSE(offline.titles->empty()) << "the data set's activities";
}
