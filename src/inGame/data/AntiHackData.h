#pragma once
// The battle statistics record: one per process, for the battle in progress.
// Signed result requests send it as JSON ("verifyData") and sign that text.
// Cleared by init() at every battle start (a restart too), filled while the
// battle runs and read after it ends:
//  - the crossbow writes its six values every 51st update through the setters,
//    which keep the highest value seen;
//  - the in-battle player data adds every change of the wall's HP to the totals;
//  - the wall refreshes the talent levels every 51st update;
//  - each player hero records its highest attack, HP and defence every 51st
//    update; the HUD's skill button counts each cast made by a tap.
#include <nlohmann/json.hpp>

#include <vector>

namespace varnholt {

struct SkillUseCountData {
    int sid = 0;
    int count = 0;
};

struct HeroAtrrData {
    int sid = 0;
    int atk = 0;
    int hp = 0;
    int def = 0;
};

struct WallTalentData {
    int talentId = 0;
    int level = 0;
};

class AntiHackData {
public:
    AntiHackData() = delete;

    static inline int atk = 0;
    static inline int spd = 0;
    static inline int qua = 0;
    static inline int hp = 0;
    static inline int crt = 0;
    static inline int cnt = 0;
    static inline int totalDamage = 0;
    static inline int totalHeal = 0;
    static inline std::vector<WallTalentData> wallTalent;
    static inline std::vector<SkillUseCountData> skillUseCount;
    static inline std::vector<HeroAtrrData> heroAtrr;

    // Every value to 0 and every list emptied (a battle starts).
    static void init();
    // Each keeps the highest value written.
    static void setAtk(int value) { keepMax(atk, value); }
    static void setSpd(int value) { keepMax(spd, value); }
    static void setQua(int value) { keepMax(qua, value); }
    static void setHp(int value) { keepMax(hp, value); }
    static void setCrt(int value) { keepMax(crt, value); }
    static void setCnt(int value) { keepMax(cnt, value); }
    // One more cast from the HUD by the hero with that server id.
    static void skillUse(int sid);
    // Raises the hero's entries to the given values where they are greater (HP
    // kept as a whole number); a new entry for a hero not seen yet.
    static void addHeroAtrr(int sid, int atk, double hp, int def);
    // For each talent of the battle, in order: its owned level (no hero-set
    // bonus) raised into the entry of its id, or a new entry.
    static void updateWallTalentData();

    // The statistics as the server reads them, keys in the order they are set.
    [[nodiscard]] static nlohmann::ordered_json getServerData();

private:
    static void keepMax(int& field, int value) {
        if (value > field) field = value;
    }
};

}  // namespace varnholt
