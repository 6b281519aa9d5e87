// A crowded battle on the simulator with real roles: monsters of the hero
// table built by the role factory walking the seven rows over the visible
// field, striking the wall when they reach it, and wounded by crossbow arrows
// that fly through the arrow collision buckets. No drawing (BattleSim with
// SimRoleView, render off), the game library only; the roles timed as the
// product's views time them and the online rules, set here.
//
// The field is held steady (simbench::FieldLoad): before each frame the
// monsters that fell are replaced over the visible rows and arrows are fired at
// the live monsters until the set number is in flight; the wall is strong
// enough to stand for the whole run. The replacements are part of the
// measured work, as a crowded wave's are.
//
// Every benchmark reports what was on the field while it timed (means over
// the timed frames): `monsters` alive inside the visible field, `fewest` the
// smallest count of a frame, `at_wall` those of them within reach of the
// wall, `arrows` in flight, and `wall_hp_per_s` the wall's loss per second of
// battle (the strikes landing).
//
// BM_BattleSim/200/300: 200 live monsters, 300 arrows in flight. Its counter
// `realtime_x` is simulated time over wall time (the target is at least 200).
// BM_BattleSimRoles/N: N live monsters and no arrows, reported per frame and
// per role (`ns_per_role`): the per-role cost at 500 is to stay within 1.5× of
// that at 50 (the hit and target queries go by row and bucket, not all pairs).
// Repetitions come from the command line (scripts/bench passes 9); read the
// median and min rows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "data/info/MyInGameDataInfo.h"
#include "engine/display/Sprite.h"
#include "inGame/GameScene.h"
#include "inGame/sim/BattleSim.h"
#include "utils/GameSceneUtil.h"
#include "SimBench.h"

using namespace varnholt;
using simbench::minOf;
using simbench::simHolder;

namespace {

BattleSim& sharedSim() {
    auto& sim = simHolder();
    if (!sim) {
        simbench::loadShippedTables(VARNHOLT_BENCH_APP_DIR, "battle_sim_bench");
        sim = std::make_unique<BattleSim>(simbench::productOptions(5));
    }
    return *sim;
}

class Field {
public:
    Field(int monsters, int arrows)
        : _load(monsters, arrows, [](double) { return std::make_shared<engine::Sprite>(); }) {
        // The battle's copy of the player's values, the wall's HP with them.
        GameSceneUtil::myInfoDatas = std::make_shared<MyInGameDataInfo>();
        GameSceneUtil::myInfoDatas->initByMyInfo();
        sim.start();
        sim.runUntilFighting();
        simbench::FieldLoad::strengthenWall();
        _load.fill();
        // Let the first ones reach the wall before timing.
        for (int i = 0; i < 300; ++i) step();
    }

    // Tops the field up, then runs one frame; returns its wall time.
    double step() {
        const auto begin = std::chrono::steady_clock::now();
        _load.fill();
        sim.frames(1);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }

    BattleSim& sim = sharedSim();

private:
    simbench::FieldLoad _load;
};

// Runs the timed frames, counting the field after each outside the time.
double timeFrames(benchmark::State& state, Field& field, bool arrows) {
    simbench::FieldTally tally;
    const int hpBefore = GameSceneUtil::myInfoDatas->curHP();
    const int timeBefore = field.sim.scene()->gameTime();
    double wallSeconds = 0;
    for (auto _ : state) {
        const double seconds = field.step();
        state.SetIterationTime(seconds);
        wallSeconds += seconds;
        tally.add(simbench::FieldCount::now());
    }
    tally.report(state, arrows);
    const double battleSeconds = (field.sim.scene()->gameTime() - timeBefore) / 1000.0;
    state.counters["wall_hp_per_s"] =
        battleSeconds > 0 ? (hpBefore - GameSceneUtil::myInfoDatas->curHP()) / battleSeconds : 0;
    state.counters["realtime_x"] =
        static_cast<double>(state.iterations()) * (BattleSim::FRAME_MS / 1000) / wallSeconds;
    return wallSeconds;
}

}  // namespace

static void BM_BattleSim(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    timeFrames(state, field, true);
}
BENCHMARK(BM_BattleSim)
    ->Args({200, 300})
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->ComputeStatistics("min", minOf);

static void BM_BattleSimRoles(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Field field(n, 0);
    const double seconds = timeFrames(state, field, false);
    state.counters["ns_per_role"] = seconds * 1e9 / (static_cast<double>(state.iterations()) * n);
}
BENCHMARK(BM_BattleSimRoles)
    ->Arg(50)
    ->Arg(200)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->ComputeStatistics("min", minOf);

int main(int argc, char** argv) { return simbench::runBenchmarks(argc, argv); }
