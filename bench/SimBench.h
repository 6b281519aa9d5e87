#pragma once
// Shared by the battle benchmarks: the one simulator of the process (its map
// atlas loads once; each benchmark starts a new battle on it), the "min" row
// of repeated runs, and the main that releases the simulator before the
// program's statics go.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "inGame/sim/BattleSim.h"

namespace simbench {

inline std::unique_ptr<varnholt::BattleSim>& simHolder() {
    static std::unique_ptr<varnholt::BattleSim> sim;
    return sim;
}

inline double minOf(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

inline int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // The simulator (runtime, stage, battle) goes before the program's statics.
    simHolder().reset();
    benchmark::Shutdown();
    return 0;
}

}  // namespace simbench
