#pragma once
// The orders of the hero screen's lists and the one action a soul stack
// offers. Heroes: the main hero, then the other working heroes by slot, then
// the idle ones by quality (with the grade's bonus), level and hero id. Souls:
// stacks with an action first, then by the owned hero's grade (none counts as
// −1), the hero row's quality and the hero id. Heroes or souls equal by these
// rules keep the player state's order.
#include <memory>
#include <string>
#include <vector>

namespace varnholt {

class HeroInfo;
class HeroSoulInfo;

class HeroListOrder {
public:
    HeroListOrder() = delete;

    // a strictly before b; mainSid the main hero's server id.
    [[nodiscard]] static bool heroBefore(const HeroInfo& a, const HeroInfo& b, int mainSid);
    [[nodiscard]] static bool soulBefore(const HeroSoulInfo& a, const HeroSoulInfo& b);
    // The roster's order over a copy of the list.
    [[nodiscard]] static std::vector<std::shared_ptr<HeroInfo>> sortedHeroes(
        std::vector<std::shared_ptr<HeroInfo>> heroes);
    [[nodiscard]] static std::vector<std::shared_ptr<HeroSoulInfo>> sortedSouls(
        std::vector<std::shared_ptr<HeroSoulInfo>> souls);

    // The souls one batch of soul stones takes, by the hero row's quality.
    [[nodiscard]] static int refineStep(int heroId);

    // What a soul stack's row offers now, by the first rule that holds.
    struct SoulAction {
        enum class Kind { RECRUIT, EVOLVE, REFINE, TIP };
        Kind kind = Kind::TIP;
        // For TIP: the text shown, between ASCII double quotes.
        std::string tip;
    };
    // `owned` the player's hero of the stack's hero id, or null.
    [[nodiscard]] static SoulAction soulAction(const HeroSoulInfo& soul, const HeroInfo* owned);
    [[nodiscard]] static bool isActionEnable(const HeroSoulInfo& soul, const HeroInfo* owned) {
        return soulAction(soul, owned).kind != SoulAction::Kind::TIP;
    }
};

}  // namespace varnholt
