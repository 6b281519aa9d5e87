/*
 * Fills another player's profile from server records and builds that player's heroes. loadInfo
 * reads the plain fields and perhaps a main hero; loadWorkHeroInfo builds the line-up and points
 * mainHero at its first entry, so the two then share one object. Both make heroes through heroOf,
 * and mSkillSDS follows whichever main hero was set last.
 */
#include "data/info/PlayerInfo.h"

#include <nlohmann/json.hpp>

#include "data/info/HeroInfo.h"
#include "data/info/HeroPool.h"
#include "data/info/SkillInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/staticData/StaticData.h"

namespace varnholt {

namespace {

using detail::recordInt;

// Another player's hero: grade before experience (the grade fixes the level cap
// and the skill stage), then the skill experience, then new pieces of the item
// ids it wears.
std::shared_ptr<HeroInfo> heroOf(const nlohmann::json& record, int sid) {
    auto hero = HeroPool::createNewHero(recordInt(record, "heroId"), sid, recordInt(record, "mSkillId"));
    hero->setGrade(recordInt(record, "grade"));
    hero->setExp(recordInt(record, "exp"));
    // A hero without a skill simply drops the skill experience.
    if (hero->skillInfo()) hero->skillInfo()->setExp(recordInt(record, "skillExp"));
    hero->init3EquipByID(record);
    return hero;
}

}  // namespace

void PlayerInfo::loadInfo(const nlohmann::json& record) {
    uid = recordInt(record, "uid");
    accountID = uid;
    nickName = detail::recordText(record, "name");
    level = recordInt(record, "level");
    fp = recordInt(record, "fight");
    pvpExp = recordInt(record, "pvpExp");
    serverID = recordInt(record, "sid");
    pvpWinCount = recordInt(record, "winNum");
    hasSend = detail::recordFlag(record, "isGive");
    isFriend = detail::recordFlag(record, "isFriend");
    const auto& mHero = detail::recordField(record, "mHero");
    // Without an "mHero" object the earlier main hero stays, so a shorter record can refresh the
    // other fields.
    if (mHero.is_object()) mainHero = heroOf(mHero, recordInt(mHero, "heroSid"));
}

void PlayerInfo::loadWorkHeroInfo(const nlohmann::json& list) {
    if (!list.is_array() || list.empty()) return;
    std::vector<std::shared_ptr<HeroInfo>> heroes;
    for (const auto& record : list) {
        if (!record.is_object()) continue;
        const int sid = recordInt(record, "heroSid");
        // A record whose heroSid is 0 or missing takes its heroId as server id: heroId 12 gives
        // sid 12.
        heroes.push_back(heroOf(record, sid != 0 ? sid : recordInt(record, "heroId")));
    }
    // A list holding no objects keeps the old line-up, and front() below needs at least one hero.
    if (heroes.empty()) return;
    workingHeroList = std::move(heroes);
    mainHero = workingHeroList.front();
}

std::shared_ptr<const MSkillSDS> PlayerInfo::mSkillSDS() const {
    return mainHero ? StaticData::getMSkill(mainHero->mSkillID()) : nullptr;
}

}  // namespace varnholt
