// The simulator's views against the product's: the same seeded battle run once
// on SimRoleView and once on the product's views (BattleViewFactory, headless,
// on the art the launcher loads) gives the same spawn log, the same result,
// the same statistics record, the same tally of who fought, and the same HP of
// every role on the field over the battle (sampled every second), with the
// online rules and a player past the tutorial: a normal level, a boss level
// (its boss drawn by a skeleton), a sea board, a siege level (catapults and
// shields), the training level, an arena battle, a level whose heroes cast
// whenever their buttons are ready, and one fought without the crossbow.
// The arena's opponents march, strike and cast, so its case tells the
// product's timing from the fixture script's (SimRoleView::scriptedTable).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/gameConst/LevelConst.h"
#include "data/info/MonsterManual.h"
#include "data/staticData/sds/HeroSDS.h"
#include "inGame/GameFactory.h"
#include "inGame/model/role/ARole.h"
#include "inGame/sim/BattleDriver.h"
#include "support/BattleHarness.h"
#include "support/NotFoundRule.h"
#include "support/ShippedTables.h"
#include "support/TraceCapture.h"
#include "utils/GameUtils.h"

using namespace varnholt;

namespace {

struct Case {
    const char* name;
    vtest::BattleCase battle;
    bool tapSkills = false;
    bool autoFire = true;
};

struct Played {
    std::string spawns;
    BattleDriver::Result result;
    // Each second of battle: every filed role's id and HP.
    std::string hp;
};

std::string tallyText(const std::vector<BattleTally::Entry>& roles) {
    std::string out;
    for (const auto& r : roles)
        out += std::to_string(r.heroId) + (r.crossbow ? " crossbow" : "") + (r.playerSide ? " p " : " e ") + std::to_string(r.attacks) + " " +
               std::to_string(r.casts) + " " + std::to_string(std::llround(r.dealt)) + " " +
               std::to_string(std::llround(r.taken)) + "\n";
    return out;
}

class ViewEquivalence : public vtest::ShippedBattleTest {
protected:
    static Played play(const Case& c, bool realViews, bool productTiming = true) {
        GameUtils::resetMyInfo();
        // Each run meets its monsters for the first time (the new-enemy popup).
        MonsterManual::clear();
        BattleDriver::seatStarterPlayer();
        auto o = vtest::driverOptions(c.battle, 11);
        o.realViews = realViews;
        o.productTiming = productTiming;
        o.tapSkills = c.tapSkills;
        o.autoFire = c.autoFire;
        // Long enough for every case to end (or to show how far it got).
        o.maxFrames = 30 * 60 * 6;
        vtest::TraceCapture trace;
        vtest::DriverHarness battle(o);
        EXPECT_TRUE(battle.driver().start());
        Played played;
        int sampled = -1;
        while (!battle.driver().result().ended && battle.driver().framesRun() < o.maxFrames) {
            battle.driver().frame();
            const int second = battle.driver().result().timeMs / 1000;
            if (second == sampled) continue;
            sampled = second;
            played.hp += std::to_string(second) + ":";
            // Every role on the field: heroes, protected allies, the assist
            // hero, summons, monsters and bosses, in filing order.
            for (const auto& object : GameFactory::gameObjs)
                if (const auto role = std::dynamic_pointer_cast<ARole>(object))
                    played.hp += " " + std::to_string(role->heroSds()->id()) + "=" +
                                 std::to_string(std::lround(role->curHP()));
            played.hp += "\n";
        }
        // The product's views find every picture they ask for in what the
        // launcher loaded for the battle.
        if (realViews) {
            for (const auto& line : trace.lines()) EXPECT_FALSE(vtest::missingArtOrRow(line)) << line;
        }
        played.spawns = battle.driver().spawnLogText();
        played.result = battle.driver().result();
        return played;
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
        {"heroes casting", {"res/data/level/2/2003.xml", LevelConst::TYPE_NORMAL, 2003, 2}, true},
        {"no crossbow", {"res/data/level/5/5003.xml", LevelConst::TYPE_NORMAL, 5003, 5}, true, false},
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
        EXPECT_EQ(sim.hp, real.hp) << "every role's HP over the battle";
        EXPECT_EQ(tallyText(sim.result.roles), tallyText(real.result.roles));
        if (c.tapSkills) {
            int casts = 0;
            for (const auto& role : real.result.roles)
                if (role.playerSide) casts += role.casts;
            EXPECT_GT(casts, 0) << "the heroes cast";
        }
        if (std::string(c.name) == "arena") {
            // The fixture script's timing (an attack's hit 400 ms in, a cast's
            // 600) plays another fight.
            const Played scripted = play(c, false, false);
            EXPECT_NE(scripted.hp, real.hp) << "the arena tells the product's hit timing from the script's";
        }
    }
}

}  // namespace
