#pragma once
// The battles of a walk on a seeded battle stream, unseeded again at its end.
#include <cstdint>

#include "toolkit/utils/Random.h"
#include "toolkit/utils/RandomStream.h"

namespace vtest {

struct SeededBattles {
    explicit SeededBattles(std::uint64_t seed) { varnholt::Random::battle().seed(seed); }
    ~SeededBattles() { varnholt::Random::battle().unseed(); }
    SeededBattles(const SeededBattles&) = delete;
    SeededBattles& operator=(const SeededBattles&) = delete;
};

}  // namespace vtest
