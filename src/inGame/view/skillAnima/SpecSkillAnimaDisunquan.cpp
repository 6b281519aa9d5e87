/*
 * Takes the caster's x through flip() for the side in dir and puts one armature there; without a
 * skill row nothing is drawn.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaDisunquan.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaDisunquan::show(int skillId, int casterX, int casterY, int /*damage*/, int dir) {
    casterX = flip(casterX, dir);
    if (const auto skill = row(skillId)) put(*_container, armature(res(skill->resBG()).name, casterX, casterY));
}

}  // namespace varnholt
