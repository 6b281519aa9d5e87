// A story battle with heroes on the battle driver (1/30 s, seed 9, a level
// with begin and end dialogues, the simulator's placement): never won, the
// line-up at its clamped cells, the begin dialogues holding clock and roles,
// the end dialogues before the result; won before, no dialogue at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "data/config/ConfigInfo.h"
#include "data/info/HeroInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/HeroProbes.h"
#include "support/BattleHarness.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameUtils.h"

using namespace varnholt;

namespace {

std::string storyLevel() {
    return "<xml><maxTime>20000</maxTime><discreteNum>0</discreteNum><defaultLevel>1</defaultLevel><enemys>"
           "<enemy><time>1500</time><id>9001</id><level>1</level><formation>4</formation><wave>1*1</wave>"
           "<startLine>3</startLine></enemy></enemys></xml>";
}

}  // namespace

namespace {

// The player state and the tutorial step go back whatever the test did.
struct StoryState {
    ~StoryState() {
        GameUtils::resetMyInfo();
        TutorialLogic::curServerStep = 0;
    }
};

// Level 1001 with two begin dialogues and one end dialogue, the player's
// line-up of a warrior (stored off the grid) and an archer.
void fillStory() {
    vtest::fillHeroRows();
    vtest::fillRows("sceneLevel", "<row><id>1001</id><winCondition>1</winCondition><atkK>4</atkK><hpK>4</hpK><defK>4</defK><beginDialog>10011$10012</beginDialog>"
                                  "<endDialog>10015</endDialog></row>");
    vtest::fillRows("sceneDialog", "<row><id>10011</id><heroId>0</heroId><content>a</content><pos>0</pos></row>"
                                   "<row><id>10012</id><heroId>9103</heroId><content>b</content><pos>1</pos></row>"
                                   "<row><id>10015</id><heroId>0</heroId><content>c</content><pos>0</pos></row>");
    TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
    (void)vtest::lineUp({{vtest::WARRIOR, 14, -2}, {vtest::ARCHER, 3, 3}});
}

BattleDriver::Options storyOptions() {
    BattleDriver::Options o;
    o.productTiming = false;  // the trimmed tables describe no art to time the roles by
    o.levelText = storyLevel();
    o.levelFile = "story.xml";
    o.levelID = 1001;
    o.groupID = 1;
    o.seed = 9;
    o.hud.dialogTapMs = 1000;
    o.maxFrames = 30 * 60;
    return o;
}

}  // namespace

TEST(StoryBattle, HeroesStandAtTheirCellsAndTheDialoguesFrameTheFight) {
    StoryState restore;
    fillStory();
    const auto o = storyOptions();
    {
        vtest::DriverHarness battle(o);
        ASSERT_TRUE(battle.driver().start());
        // The begin dialogues: the field stands while each box waits for its tap
        // (the heroes, queued at the start, join once the field runs).
        EXPECT_EQ(battle.hud().count("showAvatarDialog"), 1);
        EXPECT_TRUE(GameFactory::isObjPause());
        const int clock = battle.scene().gameTime();
        battle.driver().run(5);
        EXPECT_EQ(battle.scene().gameTime(), clock);
        EXPECT_TRUE(GameFactory::heros.empty());
        battle.driver().run(60);
        EXPECT_EQ(battle.hud().count("showAvatarDialog"), 2);
        EXPECT_FALSE(GameFactory::isObjPause()) << "the fight runs after the second";
        EXPECT_GT(battle.scene().gameTime(), clock);
        ASSERT_EQ(GameFactory::heros.size(), 2u);
        EXPECT_DOUBLE_EQ(GameFactory::heros[0]->x(), 205 + 70 * 9);
        EXPECT_DOUBLE_EQ(GameFactory::heros[0]->y(), 160);
        EXPECT_DOUBLE_EQ(GameFactory::heros[1]->x(), 205 + 70 * 3);
        EXPECT_DOUBLE_EQ(GameFactory::heros[1]->y(), 370);

        const auto result = battle.driver().run();
        std::string field;
        for (const auto& m : GameFactory::monsters)
            field += " monster " + std::to_string(m->x()) + " hp " + std::to_string(m->curHP()) + "/" + std::to_string(m->maxHP()) + " " + m->state();
        for (const auto& h : GameFactory::heros)
            field += " hero " + std::to_string(h->x()) + " hp " + std::to_string(h->curHP()) + " " + h->state();
        ASSERT_TRUE(result.ended) << field;
        EXPECT_TRUE(result.win);
        EXPECT_EQ(battle.hud().count("showAvatarDialog"), 3) << "the end dialogue before the result";
        const auto* shown = battle.hud().last("showGameResult");
        const auto* said = battle.hud().last("showAvatarDialog");
        ASSERT_TRUE(shown && said);
        EXPECT_GE(shown->timeMs, said->timeMs);
    }
}

TEST(StoryBattle, AReplayedLevelPlaysNoDialogues) {
    StoryState restore;
    fillStory();
    GameUtils::myInfo().addLevelInfo(1001, 3);
    vtest::DriverHarness battle(storyOptions());
    // (The offline build reads every level as never won.)
    const bool wasNet = std::exchange(ConfigInfo::ISNET, true);
    ASSERT_TRUE(battle.driver().start());
    EXPECT_FALSE(GameFactory::isObjPause()) << "the fight runs at once";
    const auto result = battle.driver().run();
    ASSERT_TRUE(result.ended);
    EXPECT_TRUE(result.win);
    EXPECT_EQ(battle.hud().count("showAvatarDialog"), 0);
    EXPECT_EQ(battle.hud().count("showGameResult"), 1);
    ConfigInfo::ISNET = wasNet;
}
