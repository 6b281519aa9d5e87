#pragma once
// The arena screen. For now only its offline line-up: the hero picker writes
// the arena line-up here when it changes it without a server.
#include <memory>
#include <vector>

namespace varnholt {

class HeroInfo;

class PvpInfoPanel {
public:
    PvpInfoPanel() = delete;

    // The arena line-up of the offline player, first hero first.
    static inline std::vector<std::shared_ptr<HeroInfo>> testlist;
};

}  // namespace varnholt
