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

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HeroConst.h"
#include "engine/storage/FileStorage.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/bullet/Arrow.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/sim/BattleSim.h"
#include "inGame/sim/SimTables.h"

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

// A field held at a fixed load before each frame: the monsters that fell are
// replaced (common kinds of the hero table, new ones entering over the right
// half, rows and kinds in turn) and arrows fly from the crossbow's place toward
// the rows until the set number is in flight. The arrows deal the online
// game's damage (offline every arrow would kill what it hits), so hits wound.
class FieldLoad {
public:
    // The arrow's picture for its flight angle (radians).
    using ArrowView = std::function<std::shared_ptr<engine::DisplayObject>(double angle)>;
    static constexpr int KINDS[] = {1001, 1002, 1003, 1004, 1005, 1007, 1008};
    static constexpr double ARROW_SPEED = 900;
    static constexpr int ARROW_DAMAGE = 30;

    FieldLoad(int monsters, int arrows, ArrowView view) : _monsters(monsters), _arrows(arrows), _view(std::move(view)) {}

    void fill() {
        using namespace varnholt;
        for (auto live = liveMonsters(); live < static_cast<std::size_t>(_monsters); ++live) {
            const int kind = KINDS[_made % std::size(KINDS)];
            auto m = MonsterFactory::createSingleMonster(kind, HeroConst::ENEMY_TYPE_MONSTER, _made % 7,
                                                         (_made * 37) % 400);
            ++_made;
            if (!m) continue;
            m->addToScene();
            _alive.push_back(m);
        }
        std::erase_if(_flying, [](const std::weak_ptr<Arrow>& a) {
            auto arrow = a.lock();
            return !arrow || arrow->isDisposed;
        });
        while (_flying.size() < static_cast<std::size_t>(_arrows)) fire();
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
    void fire() {
        using namespace varnholt;
        const double targetX = 400 + (_fired * 53) % 560;
        const double targetY = 160 + 70.0 * (_fired % 7);
        ++_fired;
        const double angle = std::atan((GameConstData::BOLT_Y - targetY) / (GameConstData::BOLT_X - targetX));
        auto view = _view(angle);
        ConfigInfo::ISNET = true;
        auto arrow = GameObject::create<Arrow>(view, ARROW_DAMAGE, 1, 1);
        ConfigInfo::ISNET = false;
        arrow->setPos(GameConstData::BOLT_X, GameConstData::BOLT_Y);
        arrow->velocityX = std::cos(angle) * ARROW_SPEED;
        arrow->velocityY = std::sin(angle) * ARROW_SPEED;
        _flying.push_back(arrow);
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
