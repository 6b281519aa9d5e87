#pragma once
// A battle for tests: BattleSim on the headless 960 × 640 stage (a 64 × 64 one
// would drop the battle's touches; without a stage the global clocks would
// stand), with the shell's state reset before and after. It hands tests the
// simulator's role views and HUD and adds GTest checks on their logs.
//
//     vtest::BattleHarness battle;        // seed 7, TYPE_NORMAL, map scene1
//     battle.start();                     // initData; placement confirms next turn
//     battle.runUntilFighting();          // battle clock at 33
//     battle.frames(30);
//     battle.expectHudCalled("startGame", 1);
//
// The destructor tears the battle down and clears what it set up (the battle
// description, the in-battle data, the scene's counters).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/gameConst/LevelConst.h"
#include "inGame/sim/BattleDriver.h"
#include "inGame/sim/BattleSim.h"
#include "inGame/sim/SimHud.h"
#include "inGame/sim/SimRoleView.h"
#include "inGame/sim/SimViewFactory.h"
#include "support/HeadlessStage.h"
#include "support/ShellReset.h"

namespace vtest {

class BattleHarness {
public:
    explicit BattleHarness(varnholt::BattleSim::Options options);
    BattleHarness() : BattleHarness(varnholt::BattleSim::Options{}) {}
    ~BattleHarness();
    BattleHarness(const BattleHarness&) = delete;
    BattleHarness& operator=(const BattleHarness&) = delete;

    void start() { _sim.start(); }
    void frames(int count) { _sim.frames(count); }
    void runUntilFighting() { _sim.runUntilFighting(); }
    void teardown() { _sim.teardown(); }

    [[nodiscard]] varnholt::BattleSim& sim() { return _sim; }
    [[nodiscard]] engine::Runtime& runtime() { return _stage.runtime(); }
    [[nodiscard]] engine::Stage& stage() { return _stage.stage(); }
    [[nodiscard]] HeadlessStage& headless() { return _stage; }
    [[nodiscard]] varnholt::GameScene& scene();
    [[nodiscard]] varnholt::SimHud& hud() { return _sim.hud(); }
    [[nodiscard]] varnholt::SimViewFactory& views() { return _sim.views(); }

    // The HUD's log holds the call `count` times.
    void expectHudCalled(const std::string& name, int count) const;
    // The view's log holds the entry `count` times.
    static void expectViewLogged(const varnholt::SimRoleView& view, const std::string& what, int count);

    // Clears what a battle set up (the description, the in-battle data, the
    // scene's counters, the statistics record).
    static void clearBattleState();

private:
    ShellReset _reset;
    HeadlessStage _stage{960, 640};
    varnholt::BattleSim _sim;
};

// The battle a row of a test's case table names: its level file (empty: the
// game type's generator), game type, level and chapter.
struct BattleCase {
    std::string levelFile;
    std::string gameType = varnholt::LevelConst::TYPE_NORMAL;
    int levelID = 0;
    int groupID = 1;
};
// The driver's options for that battle on the seeded battle stream.
[[nodiscard]] varnholt::BattleDriver::Options driverOptions(const BattleCase& battle, std::uint64_t seed);

// The battle driver on the tests' headless stage, with the same resets:
//
//     vtest::DriverHarness battle({.levelText = level, .seed = 5});
//     ASSERT_TRUE(battle.driver().start());
//     battle.driver().run(400);
class DriverHarness {
public:
    explicit DriverHarness(varnholt::BattleDriver::Options options);
    ~DriverHarness();
    DriverHarness(const DriverHarness&) = delete;
    DriverHarness& operator=(const DriverHarness&) = delete;

    [[nodiscard]] varnholt::BattleDriver& driver() { return _driver; }
    [[nodiscard]] HeadlessStage& headless() { return _stage; }
    [[nodiscard]] varnholt::SimHud& hud() { return _driver.sim().hud(); }
    [[nodiscard]] varnholt::GameScene& scene();

private:
    ShellReset _reset;
    HeadlessStage _stage{960, 640};
    varnholt::BattleDriver _driver;
};

}  // namespace vtest
