/*
 * Draws one armature at half of STAGE_WIDTH and STAGE_HEIGHT, whatever the caster's position;
 * dividing by 2.0 keeps the half pixel when a side is odd.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaCaoZhi.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaCaoZhi::show(int skillId, int /*casterX*/, int /*casterY*/, int /*damage*/, int dir) {
    baseStep(dir);
    if (const auto skill = row(skillId))
        put(*_container, armature(res(skill->resShow()).name, GameConstData::STAGE_WIDTH / 2.0,
                                  GameConstData::STAGE_HEIGHT / 2.0));
}

}  // namespace varnholt
