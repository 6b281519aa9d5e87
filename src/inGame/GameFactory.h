#pragma once
// The registry of the battle in progress. For now only the heroes, which the
// result report reads.
#include <memory>
#include <vector>

#include "inGame/model/role/Hero.h"

namespace varnholt {

class GameFactory {
public:
    GameFactory() = delete;

    // The player's heroes of the battle in the order they were added, the fallen
    // ones included; readable after the battle ends, until it is torn down.
    static inline std::vector<std::shared_ptr<Hero>> heros;
};

}  // namespace varnholt
