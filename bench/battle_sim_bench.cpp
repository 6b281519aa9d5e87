// A whole battle on the simulator with real roles: monsters of the hero table
// built by the role factory walking the seven rows, attacking the wall and
// falling to crossbow arrows that fly through the arrow collision buckets.
// No drawing (BattleSim with SimRoleView, render off), the game library only.
//
// The field is held at a fixed load: before each frame the monsters that fell
// are replaced (new ones enter at the right edge, rows and kinds in turn) and
// arrows are fired from the crossbow's place at the monsters until the set
// number is in flight. The arrows deal the damage of the online game (offline
// every arrow would kill what it hits); the battle is offline otherwise, so
// the wall never falls and it goes on for as long as the benchmark runs. The
// replacements are part of the measured work, as a crowded wave's are.
//
// BM_BattleSim/200/300: 200 live monsters, 300 arrows in flight. Its counter
// `realtime_x` is simulated time over wall time (the target is at least 200).
// BM_BattleSimRoles/N: N live monsters and no arrows, reported per frame and
// per role (`ns_per_role`): the per-role cost at 500 is to stay within 1.5× of
// that at 50 (the hit and target queries go by row and bucket, not all pairs).
// Each runs 9 repetitions; read the min and median rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/HeroConst.h"
#include "engine/display/Sprite.h"
#include "data/gameConst/GameConstData.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/bullet/Arrow.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/sim/BattleSim.h"
#include "SimBench.h"

using namespace varnholt;
using simbench::minOf;
using simbench::simHolder;

namespace {

BattleSim& sharedSim() {
    auto& sim = simHolder();
    if (!sim) {
        simbench::loadShippedTables(VARNHOLT_BENCH_APP_DIR, "battle_sim_bench");
        BattleSim::Options options;
        options.seed = 5;
        sim = std::make_unique<BattleSim>(options);
    }
    return *sim;
}

class Field {
public:
    Field(int monsters, int arrows)
        : _load(monsters, arrows, [](double) { return std::make_shared<engine::Sprite>(); }) {
        ConfigInfo::ISNET = false;
        sim.start();
        sim.runUntilFighting();
        _load.fill();
        // Let the first arrivals spread over the field before timing.
        for (int i = 0; i < 60; ++i) step();
    }

    // Tops the field up, then runs one frame.
    void step() {
        _load.fill();
        sim.frames(1);
    }

    [[nodiscard]] std::size_t liveMonsters() { return _load.liveMonsters(); }

    BattleSim& sim = sharedSim();

private:
    simbench::FieldLoad _load;
};


}  // namespace

static void BM_BattleSim(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double wallSeconds = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        field.step();
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        ++frames;
    }
    benchmark::DoNotOptimize(field.sim.scene()->gameTime());
    state.counters["monsters"] = static_cast<double>(field.liveMonsters());
    state.counters["realtime_x"] = frames * (BattleSim::FRAME_MS / 1000) / wallSeconds;
}
BENCHMARK(BM_BattleSim)->Args({200, 300})->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", minOf);

static void BM_BattleSimRoles(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Field field(n, 0);
    for (auto _ : state) field.step();
    state.counters["monsters"] = static_cast<double>(field.liveMonsters());
    state.counters["ns_per_role"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BattleSimRoles)
    ->Arg(50)
    ->Arg(200)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond)
    
    ->ComputeStatistics("min", minOf);

int main(int argc, char** argv) { return simbench::runBenchmarks(argc, argv); }
