/*
 * Asks markTargets() for one target and puts a single armature at its coordinates. The caster's
 * position and the damage play no part, and a missing row or an empty target list draws nothing.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaCaoPi.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaCaoPi::show(int skillId, int /*casterX*/, int /*casterY*/, int /*damage*/, int dir) {
    baseStepUnmirrored(dir);
    const auto skill = row(skillId);
    if (!skill) return;
    const auto targets = markTargets(1, dir);
    if (targets.empty()) return;
    put(*_container, armature(res(skill->resShow()).name, targets.front().x, targets.front().y, true, false, 4));
}

}  // namespace varnholt
