#pragma once
// The `type` of a main-hero skill row and its display name.
#include <string>

namespace varnholt {

class MSkillConst {
public:
    MSkillConst() = delete;

    static constexpr int TYPE_HERO_DAMAGE_INC = 1;
    static constexpr int TYPE_HERO_SKILL_DAMAGE_INC = 2;
    static constexpr int TYPE_HERO_NORMAL_ATK_DAMAGE_INC = 3;
    static constexpr int TYPE_HERO_RANGE_INC = 4;
    static constexpr int TYPE_HERO_THINKPERIOD_DEC = 5;
    static constexpr int TYPE_HERO_SKILL_CD_DEC = 6;
    static constexpr int TYPE_HERO_DEF_INC = 7;
    static constexpr int TYPE_HERO_DEF_TO_RANGE_INC = 8;
    static constexpr int TYPE_HERO_DEF_TO_MELEE_INC = 9;

    // The display name of a type; "not found" for any other.
    [[nodiscard]] static std::string getTypeName(int type);
    // Whether the main-hero skill suits the hero: the skill's classType and
    // region, where not 0, must be the hero's type and region. False when either
    // row cannot be read at all.
    [[nodiscard]] static bool isHeroTypeOK(int heroId, int mSkillId);
};

}  // namespace varnholt
