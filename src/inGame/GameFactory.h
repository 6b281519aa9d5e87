#pragma once
// The registry of the battle in progress. For now only the heroes, which the
// result report reads, the battle clock, which timed effects run on, and the
// pause and resume the exit question uses (no battle scene exists yet, so both
// do nothing).
#include <memory>
#include <vector>

#include "engine/animation/Juggler.h"
#include "inGame/model/role/Hero.h"

namespace varnholt {

class GameFactory {
public:
    GameFactory() = delete;

    // The player's heroes of the battle in the order they were added, the fallen
    // ones included; readable after the battle ends, until it is torn down.
    static inline std::vector<std::shared_ptr<Hero>> heros;
    // The battle clock: made per battle, advanced only while the battle runs
    // unpaused, so that battle time stands still during a pause.
    static inline std::shared_ptr<engine::Juggler> juggler;

    // Pauses / resumes the running battle scene; nothing without one.
    static void pause() {}
    static void play() {}
};

}  // namespace varnholt
