#pragma once
// What the hero details screen and its pill popup share about a hero's level:
// whether the hero can still evolve or awaken, how full its level bar is, and
// the answer to a feeding at the level cap.
#include <memory>

namespace varnholt {

class HeroInfo;

class HeroLevelRules {
public:
    HeroLevelRules() = delete;

    // Below grade 5, or at grade 5 when the hero row allows awakening.
    [[nodiscard]] static bool canEvolve(const HeroInfo& hero);
    // The experience gathered within the level over what the level needs,
    // 0 to 1. A level that needs nothing (the curve's last level) is empty,
    // as a hero held at its cap is.
    [[nodiscard]] static double levelRatio(const HeroInfo& hero);
    [[nodiscard]] static bool atLevelCap(const HeroInfo& hero);
    // At the cap: the question that leads to the evolution screen while the
    // hero can still evolve, else the message box. False below the cap,
    // where nothing is shown.
    static bool refuseAtLevelCap(const std::shared_ptr<HeroInfo>& hero);
};

}  // namespace varnholt
