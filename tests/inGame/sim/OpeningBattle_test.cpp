// The scripted opening battle on the battle driver (1/30 s, seed 23, the
// shipped tables and the shipped cut-scene level): the twelve lines with their
// speakers and sides, the generals' flashes, the timed stretch after line 4 on
// the global juggler, the generals' casts, the crossbow that no touch moves,
// the wall that keeps 1 HP, and the skip button's end.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/MyInGameDataInfo.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Runtime.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/bullet/Arrow.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/monsters/Monster.h"
#include "login/CreatePlayerProc.h"
#include "managers/TextureManager.h"
#include "support/BattleHarness.h"
#include "toolkit/asset/InGameObjPool.h"
#include "support/ShippedTables.h"
#include "support/TraceCapture.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"
#include "TestPaths.h"

using namespace varnholt;

namespace {

std::string cutscene() {
    std::ifstream in(std::string(VARNHOLT_TEST_DATA) + "/level/cutscene.xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class OpeningBattle : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* table : {"hero", "skill", "buff", "mSkill", "heroEvolution", "heroExp", "skillExp", "bowLevel",
                                  "bowAtkLevel", "bowSpeedLevel", "wallTalent", "bossDialog", "playerExp", "pvpExp"})
            vtest::loadShippedTable(table);
        TutorialLogic::curServerStep = 0;  // a new player, before the tutorial's first step
        TutorialLogic::curStep = 0;
    }
    void TearDown() override {
        CreatePlayerProc::reset();
        GameScene::forceStepMonsterNoDead = false;
        TutorialLogic::reset();
        GameUtils::resetMyInfo();
    }
    static BattleDriver::Options options() {
        BattleDriver::Options o;
        o.levelText = cutscene();
        o.levelFile = "res/data/level/cutscene.xml";
        o.gameType = LevelConst::TYPE_TUTORIAL;
        o.seed = 23;
        o.autoFire = false;
        o.hud.dialogTapMs = 200;
        return o;
    }
    // The arrows' atlas (the crossbow fires in the script), and the tutorial
    // atlas of the skip button when asked.
    static void loadArt(vtest::DriverHarness& battle, bool tutorial) {
        int pending = tutorial ? 2 : 1;
        InGameObjPool::init([&] { --pending; });
        if (tutorial) TextureManager::initTutorial([&] { --pending; });
        for (int i = 0; i < 300 && pending > 0; ++i) battle.driver().sim().runtime().step();
        ASSERT_EQ(pending, 0);
    }
    static int arrows() {
        int n = 0;
        for (const auto& object : GameFactory::gameObjs)
            if (std::dynamic_pointer_cast<Arrow>(object)) ++n;
        return n;
    }
    static int calls(const SimHud& hud, const std::string& name, const std::string& args) {
        int n = 0;
        for (const auto& call : hud.calls())
            if (call.name == name && call.args.rfind(args, 0) == 0) ++n;
        return n;
    }
};

TEST_F(OpeningBattle, TheScriptRunsItsTwelveLinesOnTheGlobalClock) {
    vtest::DriverHarness battle(options());
    loadArt(battle, false);
    ASSERT_TRUE(battle.driver().start());
    auto& hud = battle.hud();
    auto& scene = battle.scene();
    EXPECT_FALSE(hud.displayObject()->visible()) << "the HUD is there, unseen";
    EXPECT_EQ(hud.count("showSettingHeroPanel"), 0) << "no placement";
    // The battle's pictures of skills and effects are the launcher's loads,
    // which the driver leaves out.
    vtest::TraceCapture traces;
    std::size_t heroes = 0;
    int frame = 0, tapped4 = -1, cast10257 = -1, cast10002 = -1, fireOn = -1, fireOff = -1, line5 = -1;
    int minWall = 1000000, lastClock = 0;
    bool flashed = false, flagSeen = false;
    const auto heroCast = [&](int heroId) { return calls(hud, "addSkillAvatarShow", std::to_string(heroId) + " ") > 0; };
    while (frame < 30 * 200 && !scene.isGameOver() && GameFactory::gameScene) {
        battle.driver().frame();
        ++frame;
        ASSERT_FALSE(scene.touchHandlerAttached()) << "touches never aim or fire";
        minWall = std::min(minWall, GameSceneUtil::myInfoDatas->curHP());
        if (GameFactory::gameScene) lastClock = scene.gameTime();
        heroes = std::max(heroes, GameFactory::heros.size());
        const int taps = hud.count("avatarDialogTapped");
        if (!flashed && taps == 2) {
            flashed = true;
            for (const auto& [id, column, row] : {std::tuple{10122, 9, 3}, {10120, 8, 1}, {10121, 8, 5}}) {
                auto general = MonsterFactory::getBossByID(id);
                ASSERT_TRUE(general) << id;
                EXPECT_DOUBLE_EQ(general->x(), MonsterFactory::getPosxByGridX(column)) << id;
                EXPECT_EQ(general->vIndex(), row) << id;
            }
        }
        if (tapped4 < 0 && taps == 5) tapped4 = frame;
        if (tapped4 < 0) {
            EXPECT_EQ(arrows(), 0) << "no shot before the automatic fire";
        }
        if (tapped4 >= 0 && line5 < 0) flagSeen = flagSeen || GameScene::forceStepMonsterNoDead;
        if (tapped4 >= 0 && cast10257 < 0 && heroCast(10257)) cast10257 = frame;
        if (tapped4 >= 0 && cast10002 < 0 && heroCast(10002)) cast10002 = frame;
        if (tapped4 >= 0 && fireOn < 0 && scene.tutorialAutoShot) fireOn = frame;
        if (fireOn >= 0 && fireOff < 0 && !scene.tutorialAutoShot) fireOff = frame;
        if (tapped4 >= 0 && line5 < 0 && hud.count("showAvatarDialog") == 6) line5 = frame;
        if (line5 >= 0 && taps == 6) {
            EXPECT_FALSE(GameScene::forceStepMonsterNoDead) << "cleared with line 5";
        }
    }
    ASSERT_GE(tapped4, 0);
    const auto seconds = [&](int at) { return (at - tapped4) / 30.0; };
    EXPECT_NEAR(seconds(cast10257), 6, 0.1);
    EXPECT_NEAR(seconds(cast10002), 16, 0.1);
    EXPECT_NEAR(seconds(fireOn), 20, 0.1);
    EXPECT_NEAR(seconds(fireOff), 26, 0.1);
    EXPECT_NEAR(seconds(line5), 26, 0.1);
    EXPECT_TRUE(flagSeen);
    EXPECT_GE(minWall, 1);
    EXPECT_EQ(heroes, 5u) << "the five heroes of the opening";

    // The lines, in order, with their speakers and sides.
    std::vector<std::string> shown;
    for (const auto& call : hud.calls())
        if (call.name == "showAvatarDialog") shown.push_back(call.args);
    ASSERT_EQ(shown.size(), 12u);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const auto& line = TutorialLogic::TUTORIAL_CONTENTS[k];
        EXPECT_EQ(shown[k], std::to_string(line.heroId) + " " + std::to_string(line.side) + " " + line.text) << k;
    }
    // Lines 9 and 10: each general casts its list's skill.
    for (const auto& [general, skill] : {std::pair{10120, 200081}, {10121, 200091}, {10122, 200071}})
        EXPECT_EQ(calls(hud, "addSkillAvatarShow", std::to_string(general) + " " + std::to_string(skill) + " -1"), 1)
            << general;
    // After line 11 the battle is gone and the second movie plays.
    EXPECT_FALSE(GameFactory::gameScene);
    EXPECT_EQ(CreatePlayerProc::step(), 2);
    // The result tells the battle's own length, not the torn-down scene's
    // clock: at least the 24 s and 5 s stretches the clock ran between lines.
    const auto result = battle.driver().result();
    EXPECT_EQ(result.cause, "opening battle end");
    EXPECT_GE(result.timeMs, 29000);
    EXPECT_EQ(result.timeMs, lastClock);
}

TEST_F(OpeningBattle, SkippingDuringTheLongStretchCancelsEverythingAfter) {
    vtest::DriverHarness battle(options());
    loadArt(battle, true);
    vtest::TraceCapture art;  // the skills' pictures, not loaded by the driver
    ASSERT_TRUE(battle.driver().start());
    auto& hud = battle.hud();
    auto button = battle.scene().tutorialSkipBtn();
    ASSERT_TRUE(button);
    EXPECT_DOUBLE_EQ(button->x() + button->width(), 960 - 10);
    EXPECT_DOUBLE_EQ(button->y() + button->height(), 640 - 10);
    // Drawn over the field in the bottom right corner.
    const int cx = static_cast<int>(button->x() + 8), cy = static_cast<int>(button->y() + button->height() / 2);
    const auto shown = battle.headless().pixel(cx, cy);
    battle.headless().keep("opening-battle-skip");
    button->setVisible(false);
    EXPECT_NE(battle.headless().pixel(cx, cy), shown) << "the button's face, not the field";
    button->setVisible(true);

    for (int i = 0; i < 30 * 20 && hud.count("avatarDialogTapped") < 5; ++i) battle.driver().frame();
    ASSERT_EQ(hud.count("avatarDialogTapped"), 5);
    battle.driver().run(30 * 8);  // 8 s into the 26 s stretch: 10257 has cast
    ASSERT_EQ(calls(hud, "addSkillAvatarShow", "10257 "), 1);
    bool probeFired = false;
    engine::Stage::juggler().delayCall(GameFactory::owner(), [&] { probeFired = true; }, 1);
    const int lines = hud.count("showAvatarDialog");
    const int casts = hud.count("addSkillAvatarShow");

    vtest::TraceCapture traces;
    button->dispatchEventWith(engine::DisplayEvent::TRIGGERED);
    EXPECT_FALSE(GameFactory::gameScene) << "torn down";
    EXPECT_TRUE(GameFactory::gameObjs.empty());
    EXPECT_TRUE(GameFactory::monsters.empty());
    EXPECT_FALSE(button->parent());
    EXPECT_EQ(CreatePlayerProc::step(), 2);
    EXPECT_TRUE(CreatePlayerProc::movie());
    CreatePlayerProc::reset();

    // 30 s later: nothing of the script or the battle ran.
    battle.driver().sim().advance(30000);
    EXPECT_EQ(hud.count("showAvatarDialog"), lines);
    EXPECT_EQ(hud.count("addSkillAvatarShow"), casts);
    EXPECT_FALSE(probeFired);
    EXPECT_FALSE(traces.contains("a movie is playing already"));
}

}  // namespace
