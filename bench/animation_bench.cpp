// The battle juggler on a busy frame: 2,000 running tweens advanced by one
// frame's time, and the cost of starting that many.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/Juggler.h"

namespace {

// A minimal tween target: two plain doubles looked up by name, so the timings carry little cost
// beyond the tween machinery itself.
class Point : public engine::Tweenable {
public:
    double x = 0;
    double y = 0;
    // A name other than "x" or "y" gives nullopt, as tweenSet gives false, so an unknown property
    // is reported rather than read as 0.
    [[nodiscard]] std::optional<double> tweenGet(std::string_view p) const override {
        if (p == "x") return x;
        if (p == "y") return y;
        return std::nullopt;
    }
    bool tweenSet(std::string_view p, double v) override {
        if (p == "x") x = v;
        else if (p == "y") y = v;
        else return false;
        return true;
    }
};

std::vector<std::shared_ptr<Point>> makePoints(int n) {
    std::vector<std::shared_ptr<Point>> points;
    for (int i = 0; i < n; ++i) points.push_back(std::make_shared<Point>());
    return points;
}

}  // namespace

// The tweens start once, before the timed loop, so an iteration times advanceTime alone; a
// 1-second pass spans 30 of its steps.
static void BM_AdvanceTweens(benchmark::State& state) {
    const auto points = makePoints(static_cast<int>(state.range(0)));
    engine::Juggler juggler;
    for (const auto& p : points) {
        juggler.tween(p, 1, {.properties = {{"x", 100}, {"y", 50}},
                             .transition = engine::Transitions::EASE_IN_OUT,
                             .repeatCount = 0,
                             .reverse = true});
    }
    for (auto _ : state) {
        juggler.advanceTime(1.0 / 30);
        benchmark::DoNotOptimize(points.front()->x);
    }
    // Counts tweens, not frames: with Arg(2000), 10 iterations make 20,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdvanceTweens)->Arg(2000);

static void BM_StartAndFinishTweens(benchmark::State& state) {
    const auto points = makePoints(static_cast<int>(state.range(0)));
    engine::Juggler juggler;
    for (auto _ : state) {
        // 0.01 s is shorter than the 1/30 s (about 0.033 s) step below, so a single advance
        // carries each tween past its end and they don't pile up between iterations.
        for (const auto& p : points) juggler.tween(p, 0.01, {.properties = {{"x", 100}}});
        juggler.advanceTime(1.0 / 30);  // all end and leave
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StartAndFinishTweens)->Arg(2000);

BENCHMARK_MAIN();
