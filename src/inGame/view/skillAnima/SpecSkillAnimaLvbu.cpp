/*
 * Leaves the show to showAtCaster(), which gets the caster's position as it came in, together with
 * dir.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaLvbu.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaLvbu::show(int skillId, int casterX, int casterY, int /*damage*/, int dir) {
    showAtCaster(skillId, casterX, casterY, dir);
}

}  // namespace varnholt
