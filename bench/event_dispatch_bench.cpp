// Dispatch of one named event to a few listeners: the player state fires such
// events on every change of gold, jade or stamina.
#include <benchmark/benchmark.h>

#include "engine/core/EventDispatcher.h"

static void BM_DispatchToListeners(benchmark::State& state) {
    engine::EventDispatcher d;
    int sink = 0;
    for (int i = 0; i < state.range(0); ++i) d.addEventListener("GOLD_CHANGE", [&](engine::Event&) { ++sink; });
    d.addEventListener("OTHER", [&](engine::Event&) { --sink; });
    for (auto _ : state) {
        d.dispatchEventWith("GOLD_CHANGE");
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DispatchToListeners)->Arg(1)->Arg(8)->Arg(64);

BENCHMARK_MAIN();
