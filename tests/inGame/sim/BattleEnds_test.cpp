// How whole battles end on the battle driver, with the online rules and a
// player past the tutorial: each end is recognised and named (a wall brought
// down by monsters that land their blows, the training level's clock, a
// raid's end), and a tutorial's lose tip that cannot be shown does not hold
// the lost battle.
#include <gtest/gtest.h>

#include <string>

#include "data/gameConst/LevelConst.h"
#include "inGame/GameScene.h"
#include "inGame/sim/BattleDriver.h"
#include "support/BattleHarness.h"
#include "support/ShippedTables.h"
#include "support/TraceCapture.h"
#include "tutorial/TutorialLogic.h"
#include "tutorial/TutorialUI.h"
#include "utils/GameUtils.h"

using namespace varnholt;

namespace {

class BattleEnds : public vtest::ShippedBattleTest {
protected:
    void SetUp() override {
        ShippedBattleTest::SetUp();
        BattleDriver::seatStarterPlayer();
    }
};

TEST_F(BattleEnds, EachBattleEndsWithItsCauseNamed) {
    struct Case {
        const char* name;
        vtest::BattleCase battle;
        bool fire;
        std::string cause;
        std::string end;
    };
    const Case cases[] = {
        // The crossbow idle: the chapter's soldiers reach the wall and bring it down.
        {"an undefended wall", {"res/data/level/2/2001.xml", LevelConst::TYPE_NORMAL, 2001, 2}, false, "wall",
         "showGameResult"},
        {"an opening level defended", {"res/data/level/1/1001.xml", LevelConst::TYPE_NORMAL, 1001, 1}, true, "win",
         "showGameResult"},
        {"the training level's clock", {"", LevelConst::TYPE_WOODMAN, 20001, 0}, false, "wood-man clock",
         "showGameResult"},
        {"a raid strike", {"", LevelConst::TYPE_RAID_BOSS, 0, 0}, false, "raid end", "showRaidEnd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = vtest::driverOptions(c.battle, 3);
        o.autoFire = c.fire;
        vtest::DriverHarness battle(o);
        ASSERT_TRUE(battle.driver().start());
        const auto result = battle.driver().run();
        EXPECT_TRUE(result.ended) << "ended before the frame cap";
        EXPECT_EQ(result.cause, c.cause);
        EXPECT_EQ(result.end, c.end);
        EXPECT_NE(battle.driver().resultJson().find("\"cause\": \"" + c.cause + "\""), std::string::npos);
    }
}

TEST_F(BattleEnds, ATutorialLoseTipThatCannotBeShownDoesNotHoldTheBattle) {
    vtest::TraceCapture trace;
    TutorialLogic::curServerStep = 3;  // in the tutorial, past its first battle
    BattleDriver::Options o;
    o.levelFile = "res/data/level/1/1002.xml";
    o.levelID = 1002;
    o.pastTutorial = false;
    vtest::DriverHarness battle(o);
    ASSERT_TRUE(battle.driver().start());
    battle.driver().run(30);
    // No UI art is loaded: the tip's portrait cannot be made.
    battle.scene().gameOver(false, LevelConst::LOSE_REASON_WALL_HP_0);
    battle.driver().run(30);
    const auto result = battle.driver().result();
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.cause, "wall");
    EXPECT_TRUE(trace.contains("lose tip cannot be shown")) << "one trace line tells why";
    TutorialUI::reset();
}

}  // namespace
