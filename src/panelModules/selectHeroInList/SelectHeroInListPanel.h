#pragma once
// The hero picker's modes: every screen that lets the player choose heroes
// enters STATE_SELECT_HERO_IN_LIST with a JSON object {count, flag, curSid,
// equipSid, shopItemID, useCount} (every key optional), `flag` one of these
// names. The picker itself answers to the same state.
#include <string>

namespace varnholt {

class SelectHeroInListPanel {
public:
    SelectHeroInListPanel() = delete;

    // A new main hero.
    static inline const std::string MAIN_HERO = "MAIN_HERO";
    // Every deputy of the line-up at once.
    static inline const std::string FU_HERO = "FU_HERO";
    // One working deputy replaced (curSid).
    static inline const std::string SINGLE_HERO = "SINGLE_HERO";
    // The hero shown on the main-hero skill screen.
    static inline const std::string M_SKILL = "M_SKILL";
    // The wearer of a piece of equipment (equipSid).
    static inline const std::string EQUIP = "EQUIP";
    // The hero who eats experience pills (shopItemID, useCount).
    static inline const std::string EXP_FOOD = "EXP_FOOD";
    // A hero of the arena line-up replaced or added (curSid, 0 for an empty slot).
    static inline const std::string PVP = "PVP";
};

}  // namespace varnholt
