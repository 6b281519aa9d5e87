#pragma once
// The battle statistics record: one per process, for the battle in progress.
// Signed result requests send it as JSON ("verifyData") and sign that text.
// For now the fields and getServerData only; the battle fills them and adds
// the setters that keep the maxima.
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

    // The statistics as the server reads them, keys in the order they are set.
    [[nodiscard]] static nlohmann::ordered_json getServerData();
};

}  // namespace varnholt
