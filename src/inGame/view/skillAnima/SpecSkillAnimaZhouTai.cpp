/*
 * Puts one armature at the caster's spot, its x turned by flip for dir; a skill id without a row
 * shows nothing.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaZhouTai.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaZhouTai::show(int skillId, int casterX, int casterY, int /*damage*/, int dir) {
    casterX = flip(casterX, dir);
    if (const auto skill = row(skillId)) put(*_container, armature(res(skill->resShow()).name, casterX, casterY));
}

}  // namespace varnholt
