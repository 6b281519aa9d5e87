// One battle frame as tools/battle_sim and the soak play it: a level of the
// data set from its file on the battle driver (BattleSim with the simulator's
// views and HUD, no drawing), the roles timed as the product's views time
// them, the online rules and a player past the tutorial, set here, the
// starter line-up and the crossbow held on the nearest monster. When the
// battle ends it starts again on the same seed (outside the timed frames), so
// the timed frames sample the whole level, its spawns, fights and wall
// strikes.
//
// BM_BattleFrame/L for levels L of chapters 1, 5 and 9. Its counter
// `realtime_x` is battle time over wall time (the target is at least 1,000);
// `monsters` (alive inside the visible field), `at_wall` (within reach of the
// wall) and `arrows` (in flight) are means over the timed frames, `most` the
// largest field of a frame, `battles` the battles begun.
// Repetitions come from the command line (scripts/bench passes 9); read the
// median and min rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "inGame/GameScene.h"
#include "inGame/sim/BattleDriver.h"
#include "SimBench.h"

using namespace varnholt;
using simbench::minOf;

namespace {

std::unique_ptr<BattleDriver> startLevel(int level) {
    static const bool loaded = [] {
        simbench::loadShippedTables(VARNHOLT_BENCH_APP_DIR, "battle_frame_bench");
        BattleDriver::seatStarterPlayer();
        return true;
    }();
    (void)loaded;
    BattleDriver::Options options;
    options.levelFile = "res/data/level/" + std::to_string(level / 1000) + "/" + std::to_string(level) + ".xml";
    options.gameType = "TYPE_NORMAL";
    options.groupID = level / 1000;
    options.levelID = level;
    options.seed = 7;
    options.autoFire = true;
    options.productTiming = true;
    options.onlineRules = true;
    options.pastTutorial = true;
    auto driver = std::make_unique<BattleDriver>(options);
    if (!driver->start()) {
        std::fprintf(stderr, "battle_frame_bench: level %d could not be set up\n", level);
        std::_Exit(1);
    }
    return driver;
}

}  // namespace

static void BM_BattleFrame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    auto driver = startLevel(level);
    simbench::FieldTally tally;
    int most = 0, battles = 1, battleMs = 0;
    double wallSeconds = 0;
    int before = driver->sim().scene()->gameTime();
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        driver->frame();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(seconds);
        wallSeconds += seconds;
        const auto count = simbench::FieldCount::now();
        tally.add(count);
        most = std::max(most, count.monsters);
        const int now = driver->sim().scene()->gameTime();
        battleMs += now - before;
        before = now;
        if (driver->result().ended) {
            driver.reset();
            driver = startLevel(level);
            before = driver->sim().scene()->gameTime();
            ++battles;
        }
    }
    tally.report(state);
    state.counters["most"] = most;
    state.counters["battles"] = battles;
    state.counters["realtime_x"] = wallSeconds > 0 ? battleMs / 1000.0 / wallSeconds : 0;
}
BENCHMARK(BM_BattleFrame)
    ->Arg(1005)
    ->Arg(5001)
    ->Arg(9001)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->ComputeStatistics("min", minOf);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
