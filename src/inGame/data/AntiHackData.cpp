/*
 * Gathers battle figures in static members and turns them into one JSON object. The lists are
 * keyed by id and searched from the front, with a new entry appended when an id is first seen;
 * talent levels and hero values keep their maximum, while casts add up until init() clears them.
 */
#include "inGame/data/AntiHackData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/info/MyInGameDataInfo.h"
#include "data/info/WallTalentInfo.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

void AntiHackData::init() {
    atk = spd = qua = hp = crt = cnt = 0;
    totalDamage = totalHeal = 0;
    wallTalent.clear();
    skillUseCount.clear();
    heroAtrr.clear();
}

void AntiHackData::skillUse(int sid) {
    for (auto& entry : skillUseCount) {
        if (entry.sid == sid) {
            ++entry.count;
            return;
        }
    }
    skillUseCount.push_back({sid, 1});
}

void AntiHackData::addHeroAtrr(int sid, int atkValue, double hpValue, int defValue) {
    // HP is a real in battle; stored whole and clamped into the record's range.
    const double clamped = std::clamp(std::trunc(hpValue), 0.0, static_cast<double>(std::numeric_limits<int>::max()));
    // NaN passes through std::clamp unchanged and casting it to int is undefined, so it is tested
    // before the cast and becomes 0. Otherwise 1234.9 is kept as 1234 and −5 as 0.
    const int hpWhole = std::isnan(hpValue) ? 0 : static_cast<int>(clamped);
    bool found = false;
    for (auto& entry : heroAtrr) {
        if (entry.sid != sid) continue;
        found = true;
        keepMax(entry.atk, atkValue);
        keepMax(entry.hp, hpWhole);
        keepMax(entry.def, defValue);
    }
    if (!found) heroAtrr.push_back({sid, atkValue, hpWhole, defValue});
}

void AntiHackData::updateWallTalentData() {
    const auto& data = GameSceneUtil::myInfoDatas;
    if (!data) return;
    for (const auto& talent : data->curWallTalent()) {
        if (!talent) continue;
        bool found = false;
        for (auto& entry : wallTalent) {
            if (entry.talentId != talent->id()) continue;
            found = true;
            keepMax(entry.level, talent->level());
            break;
        }
        if (!found) wallTalent.push_back({talent->id(), talent->level()});
    }
}

nlohmann::ordered_json AntiHackData::getServerData() {
    nlohmann::ordered_json o = nlohmann::ordered_json::object();
    // ordered_json writes keys in insertion order, so moving a line here changes the text that
    // gets signed. Several keys differ from their members' names: "beatBack" carries qua.
    o["atk"] = atk;
    o["speed"] = spd;
    o["beatBack"] = qua;
    o["hp"] = hp;
    o["crit"] = crt;
    o["arrowNum"] = cnt;
    o["damageWall"] = totalDamage;
    o["recoverWall"] = totalHeal;
    auto talents = nlohmann::ordered_json::array();
    // A braced list of name and value pairs becomes a JSON object; a list without entries still
    // goes out as an empty array.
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
