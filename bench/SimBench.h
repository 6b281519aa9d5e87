#pragma once
// Shared by the battle benchmarks: the one simulator of the process (its map
// atlas loads once; each benchmark starts a new battle on it), the "min" row
// of repeated runs, and the main that releases the simulator before the
// program's statics go.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <iterator>
#include <memory>
#include <vector>

#include "data/info/MonsterManual.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HeroConst.h"
#include "engine/storage/FileStorage.h"
#include "inGame/GameFactory.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/bullet/Arrow.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/sim/BattleSim.h"
#include "inGame/sim/SimTables.h"
#include "utils/GameSceneUtil.h"

namespace simbench {

inline std::unique_ptr<varnholt::BattleSim>& simHolder() {
    static std::unique_ptr<varnholt::BattleSim> sim;
    return sim;
}

// Points the storage at the application folder and loads the shipped tables
// the battle reads; tables that do not load end the program with their faults.
inline void loadShippedTables(const char* appDir, const char* who) {
    engine::FileStorage::setApplicationDir(appDir);
    std::vector<std::string> problems;
    if (!varnholt::SimTables::load(appDir, problems) || !problems.empty()) {
        for (const auto& p : problems) std::fprintf(stderr, "%s: %s\n", who, p.c_str());
        std::exit(1);
    }
}

inline double minOf(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// The battle options every battle benchmark plays by, set here rather than
// left to the simulator's defaults: the roles timed as the product's views
// time them, the online rules (arrows deal their damage, the wall can fall)
// and a player past the tutorial.
inline varnholt::BattleSim::Options productOptions(std::uint64_t seed) {
    varnholt::BattleSim::Options options;
    options.seed = seed;
    options.productTiming = true;
    options.onlineRules = true;
    options.pastTutorial = true;
    return options;
}

// What was on the field: the live monsters of the registry standing inside
// the visible field, those of them close enough to the wall to strike it, and
// the crossbow arrows in flight.
struct FieldCount {
    int monsters = 0;
    int atWall = 0;
    int arrows = 0;

    [[nodiscard]] static FieldCount now() {
        using namespace varnholt;
        FieldCount c;
        for (const auto& m : GameFactory::monsters) {
            if (!m || m->isDead || m->x() < 0 || m->x() > GameConstData::INGAME_WIDTH) continue;
            ++c.monsters;
            if (m->x() <= GameConstData::WALL_POS_X + WALL_REACH) ++c.atWall;
        }
        for (const auto& o : GameFactory::gameObjs)
            if (const auto* arrow = dynamic_cast<const Arrow*>(o.get()); arrow && !arrow->isDisposed) ++c.arrows;
        return c;
    }
    // Melee monsters stop within this of the wall line to strike it.
    static constexpr int WALL_REACH = 120;
};

// Sums FieldCount over the timed frames and reports the means (and the fewest
// monsters seen) as the benchmark's counters.
class FieldTally {
public:
    void add(const FieldCount& c) {
        ++_frames;
        _monsters += c.monsters;
        _atWall += c.atWall;
        _arrows += c.arrows;
        _fewest = _frames == 1 ? c.monsters : std::min(_fewest, c.monsters);
    }
    void report(benchmark::State& state, bool arrows = true) const {
        const double n = _frames > 0 ? static_cast<double>(_frames) : 1.0;
        state.counters["monsters"] = static_cast<double>(_monsters) / n;
        state.counters["fewest"] = _fewest;
        state.counters["at_wall"] = static_cast<double>(_atWall) / n;
        if (arrows) state.counters["arrows"] = static_cast<double>(_arrows) / n;
    }

private:
    std::int64_t _frames = 0, _monsters = 0, _atWall = 0, _arrows = 0;
    int _fewest = 0;
};

// A crowded field held steady: before each frame the monsters that fell are
// replaced by new ones of common kinds of the hero table, made by the role
// factory and put on the field over the visible rows (rows and places in
// turn, so the field always holds walkers from the right edge to the wall),
// and arrows of the crossbow fly from its place at the live monsters until the
// set number is in flight. Under the online rules an arrow wounds rather than
// fells, so the field turns over slowly. The wall is made strong enough to
// stand for the whole run while the monsters that reach it strike it.
class FieldLoad {
public:
    // The arrow's picture for its flight angle (radians).
    using ArrowView = std::function<std::shared_ptr<engine::DisplayObject>(double angle)>;
    static constexpr int KINDS[] = {1001, 1002, 1003, 1004, 1005, 1007, 1008};
    static constexpr double ARROW_SPEED = 900;
    static constexpr int ARROW_DAMAGE = 30;
    // New monsters stand between this far left of the right edge and the edge.
    static constexpr int SPREAD = 700;
    static constexpr int WALL_HP = 1'000'000'000;

    // The player has met these kinds before (no "new kind" tip stops the field).
    FieldLoad(int monsters, int arrows, ArrowView view) : _monsters(monsters), _arrows(arrows), _view(std::move(view)) {
        for (const int kind : KINDS) varnholt::MonsterManual::addMonster(kind);
    }

    // Once the battle runs: the wall that outlasts the benchmark.
    static void strengthenWall() {
        if (auto& data = varnholt::GameSceneUtil::myInfoDatas) data->setOrgCurHP(WALL_HP);
    }

    void fill() {
        using namespace varnholt;
        for (auto live = liveMonsters(); live < static_cast<std::size_t>(_monsters); ++live) {
            const int kind = KINDS[_made % std::size(KINDS)];
            auto m = MonsterFactory::createSingleMonster(kind, HeroConst::ENEMY_TYPE_MONSTER, _made % 7,
                                                         -((_made * 97) % SPREAD));
            ++_made;
            if (!m) continue;
            m->addToScene();
            _alive.push_back(m);
        }
        std::erase_if(_flying, [](const std::weak_ptr<Arrow>& a) {
            auto arrow = a.lock();
            return !arrow || arrow->isDisposed;
        });
        while (_flying.size() < static_cast<std::size_t>(_arrows) && fire()) {
        }
    }

    // Those made here still alive (new ones join the registry at the frame's end).
    [[nodiscard]] std::size_t liveMonsters() {
        std::erase_if(_alive, [](const std::weak_ptr<varnholt::Monster>& w) {
            auto m = w.lock();
            return !m || m->isDead;
        });
        return _alive.size();
    }

private:
    // One arrow at the next live monster in turn; false with none to aim at.
    bool fire() {
        using namespace varnholt;
        if (_alive.empty()) return false;
        const auto target = _alive[static_cast<std::size_t>(_fired) % _alive.size()].lock();
        ++_fired;
        if (!target) return true;
        const double dx = std::max(1.0, target->x() - GameConstData::BOLT_X);
        const double angle = std::atan((target->y() - GameConstData::BOLT_Y) / dx);
        auto arrow = GameObject::create<Arrow>(_view(angle), ARROW_DAMAGE, 1, 1);
        arrow->setPos(GameConstData::BOLT_X, GameConstData::BOLT_Y);
        arrow->velocityX = std::cos(angle) * ARROW_SPEED;
        arrow->velocityY = std::sin(angle) * ARROW_SPEED;
        _flying.push_back(arrow);
        return true;
    }

    int _monsters;
    int _arrows;
    ArrowView _view;
    int _made = 0;
    int _fired = 0;
    std::vector<std::weak_ptr<varnholt::Monster>> _alive;
    std::vector<std::weak_ptr<varnholt::Arrow>> _flying;
};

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
