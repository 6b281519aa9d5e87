#pragma once
// The "btInfo" record of one battle, sent JSON-encoded with the won results.
// The eight counters are counted nowhere and travel as 0; deathList names the
// heroes that fell.
#include <nlohmann/json.hpp>

#include <string>

namespace varnholt {

class BattleInfo {
public:
    int killEnemy = 0;
    int killBoss = 0;
    int frozenAtk = 0;
    int ironChain = 0;
    int heroDeath = 0;
    int castSkill = 0;
    int pfctWallScene = 0;
    int pfctHeroScene = 0;
    // Server ids of the fallen heroes, in the battle's hero order, joined by ",".
    std::string deathList;

    // Fills deathList from the heroes of the battle; called once after it ends.
    void caluResult();
    // The record as sent, keys in this order.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
};

}  // namespace varnholt
