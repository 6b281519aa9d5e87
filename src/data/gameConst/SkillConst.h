#pragma once
// The cast types of skills (the `castType` of a skill row), the boss skill that
// every arena opponent carries, and the special skill animations of heroes by
// the name in a skill row's `specAnima`.
#include <functional>
#include <string>

#include "inGame/view/skillAnima/ISpecSkillAnima.h"

namespace varnholt {

class SkillConst {
public:
    SkillConst() = delete;

    static constexpr int CAST_TYPE_BULLET = 1;
    static constexpr int CAST_TYPE_AREA_AT_FONT = 2;
    static constexpr int CAST_TYPE_ALL_MONSTER_AND_HEAL_ALL = 3;
    static constexpr int CAST_TYPE_ALL_MONSTER = 4;
    static constexpr int CAST_TYPE_RANDOM_TARGET = 5;
    static constexpr int CAST_TYPE_HEAL_LOWEST_HERO = 6;
    static constexpr int CAST_TYPE_HEAL_ALL_HEROS = 7;
    static constexpr int CAST_TYPE_HEAL_LOWEST_HERO_AND_NPC = 8;
    static constexpr int CAST_TYPE_HEAL_ALL_HEROS_AND_NPC = 9;
    static constexpr int CAST_TYPE_WALL_HEAL = 12;
    static constexpr int CAST_TYPE_FULL_SCREEN = 13;
    static constexpr int CAST_TYPE_AREA_TRAP = 14;
    static constexpr int CAST_TYPE_WUSHUANG = 15;
    static constexpr int CAST_TYPE_AROUND = 16;
    static constexpr int CAST_TYPE_STAR = 17;
    static constexpr int CAST_TYPE_RANDOM_AREA = 19;
    static constexpr int CAST_TYPE_FRONT_AND_BACK_WING = 24;
    static constexpr int CAST_TYPE_LINES_CONTAIN_SELFLINE = 25;
    static constexpr int CAST_TYPE_LINE_TRAP = 28;
    static constexpr int CAST_TYPE_CLONE = 29;
    static constexpr int CAST_TYPE_CLONE_AND_RESETCD = 30;
    static constexpr int CAST_TYPE_HERO_AROUND_TRAP = 31;
    static constexpr int CAST_TYPE_LINE_STONE = 32;
    static constexpr int CAST_TYPE_LV_BU = 33;
    static constexpr int CAST_TYPE_LV_BU_ADV = 34;
    static constexpr int CAST_TYPE_CLONE_AND_RESETALLCD = 35;
    static constexpr int CAST_TYPE_LV_BU_ADV2 = 36;
    static constexpr int CAST_TYPE_CROSS_AREA_YU_JI = 40;
    static constexpr int CAST_TYPE_ALL_MONSTER_AND_CD_HEROS = 99;
    static constexpr int CAST_TYPE_CAOPI_1 = 101;
    static constexpr int CAST_TYPE_CAOPI_2 = 102;
    static constexpr int CAST_TYPE_CAOPI_3 = 103;
    static constexpr int CAST_TYPE_CAOJIE_1 = 104;
    static constexpr int CAST_TYPE_CAOJIE_2 = 105;
    static constexpr int CAST_TYPE_CAOJIE_3 = 106;
    static constexpr int CAST_TYPE_STAR_ROUND_REC_ZHUO_TAI = 171;
    static constexpr int CAST_TYPE_SUP_ITEM_RANDOM_TARGET = 1005;
    static constexpr int CAST_TYPE_SUP_ITEM_WALL_BUFF = 1010;
    static constexpr int CAST_TYPE_SUP_ITEM_HERO_BUFF = 1011;
    static constexpr int CAST_TYPE_SUP_ITEM_HERO_CD = 1012;
    static constexpr int CAST_TYPE_SUP_ITEM_RESET_HEROES = 1013;
    static constexpr int CAST_TYPE_BOSS_CHANGE_VLINE = 2001;
    static constexpr int CAST_TYPE_BOSS_SUMMON = 2002;
    static constexpr int CAST_TYPE_BOSS_VLINE_FLASH = 2003;
    static constexpr int CAST_TYPE_BOSS_MIRROR = 2004;
    static constexpr int CAST_TYPE_BOSS_INVI = 2005;
    static constexpr int CAST_TYPE_BOSS_IGNORE_PLAYER_ARROW = 2006;
    static constexpr int CAST_TYPE_BOSS_FLASH_ATK = 2007;
    static constexpr int CAST_TYPE_BOSS_IGNORE_BUFF = 2010;
    static constexpr int CAST_TYPE_BOSS_ANTI_INVI = 2011;

    static constexpr int ID_BREAK_INVI = 200111;

    // The clone casts, which cast a skill borrowed from a team-mate.
    [[nodiscard]] static constexpr bool isClone(int castType) {
        return castType == CAST_TYPE_CLONE || castType == CAST_TYPE_CLONE_AND_RESETCD ||
               castType == CAST_TYPE_CLONE_AND_RESETALLCD;
    }

    // A new animation of the class registered under the name; nullptr for an
    // empty or unknown name, or while the class is not built yet (the caller
    // then plays the skill by its cast type).
    [[nodiscard]] static SpecSkillAnimaPtr getSpecSkillAnimaInstance(const std::string& name);
    // Replaces the table for every name (tests record the instances the casts
    // ask for); an empty function restores the table.
    using SpecSkillAnimaSource = std::function<SpecSkillAnimaPtr(const std::string& name)>;
    static void setSpecSkillAnimaSource(SpecSkillAnimaSource source);
    [[nodiscard]] static bool hasSpecSkillAnimaSource();
};

}  // namespace varnholt
