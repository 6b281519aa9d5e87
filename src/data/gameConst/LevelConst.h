/*
 * Holds the codes that describe a battle from its kind and win condition to the reason for a loss
 * and the advice after it. Game types are strings compared by content, while the other groups are
 * plain integers, each numbered from 1. isRaid groups the two raid types, so callers need not
 * compare both texts themselves.
 */
#pragma once
// A battle's game type (texts equal to their names), its win condition, the
// reason of a loss and the advice shown after a loss.
#include <string>

namespace varnholt {

class LevelConst {
public:
    LevelConst() = delete;

    // The integer groups of this class overlap, and the compiler cannot tell them apart: 3 is
    // WIN_COND_BOSS, LOSE_REASON_WOOD_MAN_TIME_OVER and SUGGEST_TRAVEN alike. Compare a value only
    // with constants of its own group.
    static constexpr int WIN_COND_WALL_LIVE = 1;
    static constexpr int WIN_COND_WOOD_MAN = 2;
    static constexpr int WIN_COND_BOSS = 3;
    static constexpr int WIN_COND_PROTECED = 4;
    static constexpr int WIN_COND_RAID_BOSS = 5;
    static constexpr int WIN_COND_PVP = 6;

    static inline const std::string TYPE_TOWER = "TYPE_TOWER";
    static inline const std::string TYPE_ENDLESS = "TYPE_ENDLESS";
    static inline const std::string TYPE_NORMAL = "TYPE_NORMAL";
    static inline const std::string TYPE_HARD = "TYPE_HARD";
    static inline const std::string TYPE_WOODMAN = "TYPE_WOODMAN";
    static inline const std::string TYPE_INSTANCE = "TYPE_INSTANCE";
    static inline const std::string TYPE_RAID_BOSS = "TYPE_RAID_BOSS";
    static inline const std::string TYPE_RAID_SOUTH_MAN_BOSS = "TYPE_RAID_SOUTH_MAN_BOSS";
    static inline const std::string TYPE_TUTORIAL = "TYPE_TUTORIAL";
    static inline const std::string TYPE_PVP = "TYPE_PVP";

    // Both world-boss raids.
    [[nodiscard]] static bool isRaid(const std::string& type) {
        // The match is exact and case-sensitive, and any other text gives false. A further raid
        // type would have to be added to this test as well.
        return type == TYPE_RAID_BOSS || type == TYPE_RAID_SOUTH_MAN_BOSS;
    }

    static constexpr int LOSE_REASON_WALL_HP_0 = 1;
    static constexpr int LOSE_REASON_NPC_DEAD = 2;
    static constexpr int LOSE_REASON_WOOD_MAN_TIME_OVER = 3;
    static constexpr int LOSE_REASON_WOOD_MAN_HEART_0 = 4;
    static constexpr int LOSE_REASON_TIME_UP = 5;
    static constexpr int LOSE_REASON_DRAW = 6;

    static constexpr int SUGGEST_LVUP_WALL = 1;
    static constexpr int SUGGEST_EQUIP = 2;
    static constexpr int SUGGEST_TRAVEN = 3;
};

}  // namespace varnholt
