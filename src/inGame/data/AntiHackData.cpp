#include "inGame/data/AntiHackData.h"

namespace varnholt {

nlohmann::ordered_json AntiHackData::getServerData() {
    nlohmann::ordered_json o = nlohmann::ordered_json::object();
    o["atk"] = atk;
    o["speed"] = spd;
    o["beatBack"] = qua;
    o["hp"] = hp;
    o["crit"] = crt;
    o["arrowNum"] = cnt;
    o["damageWall"] = totalDamage;
    o["recoverWall"] = totalHeal;
    auto talents = nlohmann::ordered_json::array();
    for (const auto& t : wallTalent) talents.push_back({{"talentId", t.talentId}, {"level", t.level}});
    o["wallTalent"] = std::move(talents);
    auto casts = nlohmann::ordered_json::array();
    for (const auto& c : skillUseCount) casts.push_back({{"sid", c.sid}, {"count", c.count}});
    o["castSkill"] = std::move(casts);
    auto heroes = nlohmann::ordered_json::array();
    for (const auto& h : heroAtrr) heroes.push_back({{"sid", h.sid}, {"atk", h.atk}, {"hp", h.hp}, {"def", h.def}});
    o["heroAttr"] = std::move(heroes);
    return o;
}

}  // namespace varnholt
