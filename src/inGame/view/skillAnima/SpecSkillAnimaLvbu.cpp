#include "inGame/view/skillAnima/SpecSkillAnimaLvbu.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaLvbu::show(int skillId, int casterX, int casterY, int /*damage*/, int dir) {
    if (dir == -1) casterX = GameConstData::STAGE_WIDTH - casterX;
    baseStep(dir);
    const auto skill = row(skillId);
    if (!skill) return;
    put(*_container, casterShow(*skill, casterX, casterY));
}

}  // namespace varnholt
