/*
 * Turns the battle's hero list into the record that is sent; toJson only copies the fields, so
 * caluResult must run before it.
 */
#include "net/BattleInfo.h"

#include "inGame/GameFactory.h"

namespace varnholt {

void BattleInfo::caluResult() {
    // Cleared first so that a repeated call cannot append twice; fallen sids 3 and 7 give "3,7".
    deathList.clear();
    for (const auto& hero : GameFactory::heros) {
        if (!hero || !hero->isDead) continue;
        if (!deathList.empty()) deathList += ',';
        deathList += std::to_string(hero->sid);
    }
}

nlohmann::ordered_json BattleInfo::toJson() const {
    return nlohmann::ordered_json{
        {"killEnemy", killEnemy}, {"killBoss", killBoss},           {"frozenAtk", frozenAtk},
        {"ironChain", ironChain}, {"heroDeath", heroDeath},         {"castSkill", castSkill},
        {"pfctWallScene", pfctWallScene}, {"pfctHeroScene", pfctHeroScene}, {"deathList", deathList},
    };
}

}  // namespace varnholt
