// The simulator's views against the product's: the same seeded battle run once
// on SimRoleView and once on the product's views (BattleViewFactory, headless,
// on the art the launcher loads) gives the same spawn log, the same result and
// the same statistics record. Six battles of different kinds, with the online
// rules and a player past the tutorial: a normal level, a boss level (its boss
// drawn by a skeleton), a sea board, a siege level (catapults and shields), the training level and an arena battle.
#include <gtest/gtest.h>

#include <string>

#include "data/gameConst/LevelConst.h"
#include "data/info/MonsterManual.h"
#include "inGame/sim/BattleDriver.h"
#include "support/BattleHarness.h"
#include "support/ShippedTables.h"
#include "support/TraceCapture.h"
#include "utils/GameUtils.h"

using namespace varnholt;

namespace {

struct Case {
    const char* name;
    vtest::BattleCase battle;
};

struct Played {
    std::string spawns;
    BattleDriver::Result result;
};

class ViewEquivalence : public vtest::ShippedBattleTest {
protected:
    static Played play(const Case& c, bool realViews) {
        GameUtils::resetMyInfo();
        // Each run meets its monsters for the first time (the new-enemy popup).
        MonsterManual::clear();
        BattleDriver::seatStarterPlayer();
        auto o = vtest::driverOptions(c.battle, 11);
        o.realViews = realViews;
        // Long enough for every case to end (or to show how far it got).
        o.maxFrames = 30 * 60 * 6;
        vtest::TraceCapture trace;
        vtest::DriverHarness battle(o);
        EXPECT_TRUE(battle.driver().start());
        battle.driver().run();
        // The product's views find every picture they ask for in what the
        // launcher loaded for the battle.
        if (realViews) {
            for (const auto& line : trace.lines()) EXPECT_EQ(line.find("not found"), std::string::npos) << line;
        }
        return {battle.driver().spawnLogText(), battle.driver().result()};
    }
};

TEST_F(ViewEquivalence, TheSimulatorPlaysTheBattleOfTheProductsViews) {
    const Case cases[] = {
        {"normal level", {"res/data/level/1/1003.xml", LevelConst::TYPE_NORMAL, 1003, 1}},
        {"boss level", {"res/data/level/2/2010.xml", LevelConst::TYPE_NORMAL, 2010, 2}},
        {"sea board", {"res/data/level/3/3007.xml", LevelConst::TYPE_NORMAL, 3007, 3}},
        {"siege level", {"res/data/level/6/6005.xml", LevelConst::TYPE_NORMAL, 6005, 6}},
        {"training level", {"", LevelConst::TYPE_WOODMAN, 20001, 0}},
        {"arena", {"", LevelConst::TYPE_PVP, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Played sim = play(c, false);
        const Played real = play(c, true);
        EXPECT_TRUE(real.result.ended) << "the battle runs to its end";
        EXPECT_FALSE(sim.spawns.empty());
        EXPECT_EQ(sim.spawns, real.spawns);
        EXPECT_EQ(sim.result.ended, real.result.ended);
        EXPECT_EQ(sim.result.win, real.result.win);
        EXPECT_EQ(sim.result.draw, real.result.draw);
        EXPECT_EQ(sim.result.reason, real.result.reason);
        EXPECT_EQ(sim.result.end, real.result.end);
        EXPECT_EQ(sim.result.timeMs, real.result.timeMs);
        EXPECT_EQ(sim.result.statistics, real.result.statistics);
    }
}

}  // namespace
