#pragma once
// The ids of the ten wall talents (the keys of the "wallTalent" table).
namespace varnholt {

class WallTalentConst {
public:
    WallTalentConst() = delete;

    static constexpr int ID_WALL_HP_INC = 1;
    static constexpr int ID_FIRE_ARROW = 2;
    static constexpr int ID_WALL_RANGE_DAMAGE_DEC = 3;
    static constexpr int ID_ARROW_CRIT_X3 = 4;
    static constexpr int ID_LIGHTING_ARROW = 5;
    static constexpr int ID_WALL_MELEE_ANTI_INJURY = 6;
    static constexpr int ID_WALL_MELEE_DAMAGE_DEC = 7;
    static constexpr int ID_ONE_SHOT_ARROW = 8;
    static constexpr int ID_ICE_ARROW = 9;
    static constexpr int ID_WALL_INV_WHEN_BROKEN = 10;
};

}  // namespace varnholt
