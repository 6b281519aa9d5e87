/*
 * Names the main-hero skill types and decides whether a skill suits a hero. The suitability test
 * reads both rows from StaticData and treats class and region as independent filters that must
 * both pass.
 */
#include "data/gameConst/MSkillConst.h"

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/MSkillSDS.h"

namespace varnholt {

std::string MSkillConst::getTypeName(int type) {
    switch (type) {
        case TYPE_HERO_DAMAGE_INC: return "伤害增加";
        case TYPE_HERO_SKILL_DAMAGE_INC: return "技能伤害增加";
        case TYPE_HERO_NORMAL_ATK_DAMAGE_INC: return "普攻伤害增加";
        case TYPE_HERO_RANGE_INC: return "射程增加";
        case TYPE_HERO_THINKPERIOD_DEC: return "攻击间隔减少";
        case TYPE_HERO_SKILL_CD_DEC: return "技能cd减少";
        case TYPE_HERO_DEF_INC: return "防御增加";
        case TYPE_HERO_DEF_TO_RANGE_INC: return "对远程的防御增加";
        case TYPE_HERO_DEF_TO_MELEE_INC: return "对近战的防御增加";
        default: return "not found";
    }
}

bool MSkillConst::isHeroTypeOK(int heroId, int mSkillId) {
    const auto skill = StaticData::getMSkill(mSkillId);
    const auto hero = StaticData::getHero(heroId);
    if (!skill || !hero) return false;
    // A 0 in the skill row means no restriction. The skill's classType is matched against the
    // hero's type, not its class type: classType 3 with region 0 suits a hero of type 3 from any
    // region.
    if (skill->classType() != 0 && skill->classType() != hero->type()) return false;
    if (skill->region() != 0 && skill->region() != hero->region()) return false;
    return true;
}

}  // namespace varnholt
