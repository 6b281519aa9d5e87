/*
 * Leaves the whole show to showAtCaster(), passing casterX unflipped together with dir.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaLiuchan.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaLiuchan::show(int skillId, int casterX, int casterY, int /*damage*/, int dir) {
    showAtCaster(skillId, casterX, casterY, dir);
}

}  // namespace varnholt
