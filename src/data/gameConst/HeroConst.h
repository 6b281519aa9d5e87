#pragma once
#include <string>
// Codes of heroes and monsters as the "hero" table and the level files hold
// them (class type, region, type, enemy kind), a few ids, and the starter
// heroes with what comes with each (the lists share one order).
#include <array>
#include <string>

namespace varnholt {

class HeroSDS;

class HeroConst {
public:
    HeroConst() = delete;

    static constexpr int CLASS_TYPE_HERO = 0;
    static constexpr int CLASS_TYPE_QIBING = 3;
    static constexpr int CLASS_TYPE_MANBING = 7;
    static constexpr int CLASS_TYPE_CATAPULT = 9;
    static constexpr int CLASS_TYPE_SHIELD = 10;
    static constexpr int CLASS_TYPE_BOAT = 11;
    static constexpr int CLASS_TYPE_BATTLE_BOAT = 12;
    static constexpr int CLASS_TYPE_STEP = 13;
    static constexpr int CLASS_TYPE_ELEPHANT = 14;
    static constexpr int CLASS_TYPE_TANK = 15;
    static constexpr int CLASS_TYPE_WOOD_MAN = 111;
    static constexpr int CLASS_TYPE_WOOD_WOMAN = 112;
    static constexpr int CLASS_TYPE_GOLD_MAN = 113;
    static constexpr int CLASS_TYPE_HERAT_MAN = 114;
    static constexpr int CLASS_TYPE_STONE = 115;
    static constexpr int CLASS_TYPE_IRON = 116;
    static constexpr int CLASS_TYPE_RAID_BOSS = 9999;

    static constexpr int REGION_SHU = 1;
    static constexpr int REGION_WEI = 2;
    static constexpr int REGION_WU = 3;
    static constexpr int REGION_QUN = 4;

    static constexpr int TYPE_WARRIOR = 1;
    static constexpr int TYPE_MAGE = 2;
    static constexpr int TYPE_ARCHER = 3;

    static constexpr int ENEMY_TYPE_MONSTER = 1;
    static constexpr int ENEMY_TYPE_BOSS = 2;
    static constexpr int ENEMY_TYPE_GUARD = 3;
    static constexpr int ENEMY_TYPE_BOSS_MIRROR = 4;
    static constexpr int ENEMY_TYPE_GOBLIN = 6;
    static constexpr int ENEMY_TYPE_WOOD_MAN = 7;
    static constexpr int ENEMY_TYPE_CATAPULT = 9;
    static constexpr int ENEMY_TYPE_MONSTER_BOAT = 11;
    static constexpr int ENEMY_TYPE_STEP = 13;
    static constexpr int ENEMY_TYPE_ELEPHANT = 14;
    static constexpr int ENEMY_TYPE_TANK = 15;
    static constexpr int ENEMY_TYPE_TANK_MONSTER = 16;
    static constexpr int ENEMY_TYPE_RAID_BOSS = 9999;

    // Base gold price of an in-battle revive: 500 × 2^(revives made in the battle).
    static constexpr int REVIVE_COST = 500;
    static constexpr int ARCHER_ID = 1006;
    static constexpr int STONE_ID = 5005;
    static constexpr int IRON_ID = 5006;
    // Kinds the generated schedules use: the thrower and the big one of the
    // endless and arena modes, the four training targets (the dummy, the
    // lady, the gold one and the heart) and the two raid bosses.
    static constexpr int THROWER_ID = 3001;
    static constexpr int BIG_ONE_ID = 2002;
    static constexpr int WOOD_MAN_ID = 5001;
    static constexpr int WOOD_WOMAN_ID = 5002;
    static constexpr int GOLD_MAN_ID = 5003;
    static constexpr int HEART_MAN_ID = 5004;
    static constexpr int RAID_BOSS_ID = 9999;
    static constexpr int RAID_SOUTH_MAN_BOSS_ID = 9999999;
    // The highest grade but the awakened one, which is one higher.
    static constexpr int MAX_EVO_LEVEL_EXCEPT_GOD = 5;

    static constexpr std::array<int, 3> NEW_PLAYER_HEROS{10001, 10002, 10003};
    static constexpr std::array<std::array<int, 2>, 3> NEW_PLAYER_SOULS{{{10020, 10021}, {10011, 10010}, {10022, 10007}}};
    static constexpr std::array<int, 3> TUTORIAL_TRAVEN_HERO{10067, 10027, 10095};
    static constexpr std::array<int, 3> TUTORIAL_WEAPON{11001, 13001, 12001};

    // The range stars shown for a hero type: warrior 2, mage 6, archer 8, else 0.
    [[nodiscard]] static constexpr int getRangeStarByType(int type) {
        switch (type) {
            case TYPE_WARRIOR: return 2;
            case TYPE_MAGE: return 6;
            case TYPE_ARCHER: return 8;
            default: return 0;
        }
    }
    // The skill of a hero for the skill stage of its grade (the evolution row's
    // skillChange): 0 the default skill, 1 the advanced, 2 the ghost skill, any
    // other stage the default skill.
    [[nodiscard]] static int getHeroSkillBySkillChange(int skillChange, const HeroSDS& hero);
    // The hero's name; a hero of one of the five pairs of forms (刘备 and 帝·刘备,
    // 曹操 and 帝·曹操, 孙权 and 帝·孙权, 司马昭 and 晋·司马昭, 张飞 and 圣诞飞飞) is
    // named by both, "刘备/帝·刘备", so a hero set naming either shows the two.
    [[nodiscard]] static std::string getHeroNameByID(int heroId);
    // The bonus text of a hero set: one "，…+v" piece for every bonus that is not
    // 0 (crossbow, wall, arrow and wall talents, in that order), then "。". It
    // reads on after "<names>同时上阵时"; a set without bonuses gives "。".
    [[nodiscard]] static std::string getHeroSetDesc(int setId);
    // Class types 1 to 8 are the ordinary monsters.
    [[nodiscard]] static constexpr bool isNormalMonster(int classType) { return classType >= 1 && classType <= 8; }
};

}  // namespace varnholt
