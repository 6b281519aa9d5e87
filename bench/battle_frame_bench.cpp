// One battle frame on the simulator (BattleSim: headless Runtime and stage,
// simulator views and HUD, no drawing), with synthetic battle objects: row
// objects whose views stand in the row layers, moving objects, and a churn of
// objects joining and leaving through the registry's queues every frame.
//
// BM_BattleFrame/200/300/20: 200 row objects, 300 moving, 20 joins and 20
// leaves a frame. Its counter `realtime_x` is simulated time over wall time
// for the same frames (the target is at least 1,000).
// BM_BattleFrameObjects/N: the frame with N objects (half in rows), reported
// per frame and per object (`ns_per_object`); the per-object cost at 500 is to
// stay within 1.5× of that at 50.
// Each runs 9 repetitions; read the min and median rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/storage/FileStorage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/base/LinesGameObject.h"
#include "inGame/model/base/MovingGameObject.h"
#include "inGame/sim/BattleSim.h"
#include "SimBench.h"

using namespace varnholt;
using simbench::minOf;
using simbench::simHolder;

namespace {

// A walker on a row that turns back at the field's edges.
class RowWalker : public LinesGameObject {
public:
    RowWalker(int row, double x) : LinesGameObject(std::make_shared<engine::Sprite>(), row, false) {
        setPos(x, 160 + 70.0 * row);
        velocityX = -40;
    }
    void update(double dt) override {
        MovingGameObject::update(dt);
        if (_x < 170 || _x > 960) velocityX = -velocityX;
    }
};

// A projectile-like object crossing the field and wrapping around.
class Flyer : public MovingGameObject {
public:
    Flyer(double x, double y) : MovingGameObject(std::make_shared<engine::Sprite>()) {
        setPos(x, y);
        velocityX = 600;
        velocityY = 15;
    }
    void update(double dt) override {
        MovingGameObject::update(dt);
        if (_x > 1160) setX(170);
        if (_y > 640) setY(0);
    }
};

// Each benchmark starts a new battle on the shared simulator, which tears the
// previous one down.
BattleSim& sharedSim() {
    auto& sim = simHolder();
    if (!sim) {
        engine::FileStorage::setApplicationDir(VARNHOLT_BENCH_APP_DIR);
        BattleSim::Options options;
        options.seed = 7;
        sim = std::make_unique<BattleSim>(options);
    }
    return *sim;
}

struct Battle {
    BattleSim& sim = sharedSim();
    std::deque<std::shared_ptr<GameObject>> churn;
    int made = 0;

    Battle(int rowObjects, int moving) {
        sim.start();
        sim.runUntilFighting();
        for (int i = 0; i < rowObjects; ++i) {
            auto walker = GameObject::create<RowWalker>(i % 7, 200 + (i * 37) % 760);
            walker->addToScene();
        }
        for (int i = 0; i < moving; ++i) {
            auto flyer = GameObject::create<Flyer>(170 + (i * 53) % 900, (i * 29) % 640);
            GameFactory::addToLine(i % 7, flyer->view());
        }
        sim.frames(2);
    }

    // Before a frame: `n` objects join and the `n` oldest of the churn leave.
    void turnOver(int n) {
        for (int i = 0; i < n && churn.size() >= static_cast<std::size_t>(n); ++i) {
            churn.front()->dispose();
            churn.pop_front();
        }
        for (int i = 0; i < n; ++i) {
            auto flyer = GameObject::create<Flyer>(170 + (made * 53) % 900, (made * 29) % 640);
            GameFactory::addToLine(made % 7, flyer->view());
            churn.push_back(flyer);
            ++made;
        }
    }
};


}  // namespace

static void BM_BattleFrame(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const int churn = static_cast<int>(state.range(2));
    battle.turnOver(churn);
    battle.sim.frames(1);
    double wallSeconds = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        battle.turnOver(churn);
        battle.sim.frames(1);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        ++frames;
    }
    benchmark::DoNotOptimize(battle.sim.scene()->gameTime());
    state.counters["objects"] = static_cast<double>(GameFactory::gameObjs.size());
    state.counters["realtime_x"] = frames * (BattleSim::FRAME_MS / 1000) / wallSeconds;
}
BENCHMARK(BM_BattleFrame)
    ->Args({200, 300, 20})
    ->Unit(benchmark::kMicrosecond)
    
    ->ComputeStatistics("min", minOf);

static void BM_BattleFrameObjects(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Battle battle(n / 2, n - n / 2);
    for (auto _ : state) battle.sim.frames(1);
    state.counters["objects"] = static_cast<double>(GameFactory::gameObjs.size());
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate |
                                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_BattleFrameObjects)
    ->Arg(50)
    ->Arg(200)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond)
    
    ->ComputeStatistics("min", minOf);

int main(int argc, char** argv) { return simbench::runBenchmarks(argc, argv); }
