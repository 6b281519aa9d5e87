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
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/HeroConst.h"
#include "engine/display/Sprite.h"
#include "engine/storage/FileStorage.h"
#include "data/gameConst/GameConstData.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/bullet/Arrow.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/sim/BattleSim.h"
#include "SimBench.h"
#include "inGame/sim/SimTables.h"

using namespace varnholt;
using simbench::minOf;
using simbench::simHolder;

namespace {

// Common monsters of the hero table, walkers and shooters of every speed.
constexpr int kKinds[] = {1001, 1002, 1003, 1004, 1005, 1007, 1008};
constexpr double kArrowSpeed = 900;
constexpr int kArrowDamage = 30;

BattleSim& sharedSim() {
    auto& sim = simHolder();
    if (!sim) {
        engine::FileStorage::setApplicationDir(VARNHOLT_BENCH_APP_DIR);
        std::vector<std::string> problems;
        if (!SimTables::load(VARNHOLT_BENCH_APP_DIR, problems) || !problems.empty()) {
            for (const auto& p : problems) std::fprintf(stderr, "battle_sim_bench: %s\n", p.c_str());
            std::exit(1);
        }
        BattleSim::Options options;
        options.seed = 5;
        sim = std::make_unique<BattleSim>(options);
    }
    return *sim;
}

class Field {
public:
    Field(int monsters, int arrows) : _monsters(monsters), _arrows(arrows) {
        ConfigInfo::ISNET = false;
        sim.start();
        sim.runUntilFighting();
        fill();
        // Let the first arrivals spread over the field before timing.
        for (int i = 0; i < 60; ++i) step();
    }

    // Tops the field up, then runs one frame.
    void step() {
        fill();
        sim.frames(1);
    }

    // Those made here still alive (new ones join the registry at the frame's end).
    [[nodiscard]] std::size_t liveMonsters() {
        _alive.erase(std::remove_if(_alive.begin(), _alive.end(),
                                    [](const std::weak_ptr<Monster>& w) {
                                        auto m = w.lock();
                                        return !m || m->isDead;
                                    }),
                     _alive.end());
        return _alive.size();
    }

    BattleSim& sim = sharedSim();

private:
    void fill() {
        for (auto live = liveMonsters(); live < static_cast<std::size_t>(_monsters); ++live) {
            const int kind = kKinds[_made % std::size(kKinds)];
            // Spread the entries over the right half so they do not arrive together.
            auto m = MonsterFactory::createSingleMonster(kind, HeroConst::ENEMY_TYPE_MONSTER, _made % 7,
                                                         (_made * 37) % 400);
            ++_made;
            if (!m) continue;
            m->addToScene();
            _alive.push_back(m);
        }
        _flying.erase(std::remove_if(_flying.begin(), _flying.end(),
                                     [](const std::weak_ptr<Arrow>& a) {
                                         auto arrow = a.lock();
                                         return !arrow || arrow->isDisposed;
                                     }),
                      _flying.end());
        while (_flying.size() < static_cast<std::size_t>(_arrows)) fire();
    }

    // One arrow from the crossbow toward a row's line, as the crossbow aims.
    void fire() {
        const double targetX = 400 + (_fired * 53) % 560;
        const double targetY = 160 + 70.0 * (_fired % 7);
        ++_fired;
        const double angle =
            std::atan((GameConstData::BOLT_Y - targetY) / (GameConstData::BOLT_X - targetX));
        // An arrow of the online game, which deals its own damage: hits wound
        // the monsters rather than kill them outright (the offline aid).
        ConfigInfo::ISNET = true;
        auto arrow = GameObject::create<Arrow>(std::make_shared<engine::Sprite>(), kArrowDamage, 1, 1);
        ConfigInfo::ISNET = false;
        arrow->setPos(GameConstData::BOLT_X, GameConstData::BOLT_Y);
        arrow->velocityX = std::cos(angle) * kArrowSpeed;
        arrow->velocityY = std::sin(angle) * kArrowSpeed;
        _flying.push_back(arrow);
    }

    int _monsters;
    int _arrows;
    int _made = 0;
    int _fired = 0;
    std::vector<std::weak_ptr<Monster>> _alive;
    std::vector<std::weak_ptr<Arrow>> _flying;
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
BENCHMARK(BM_BattleSim)->Args({200, 300})->Unit(benchmark::kMicrosecond)->Repetitions(9)->ComputeStatistics("min", minOf);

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
    ->Repetitions(9)
    ->ComputeStatistics("min", minOf);

int main(int argc, char** argv) { return simbench::runBenchmarks(argc, argv); }
