/*
 * Puts one armature on each row crowdedRows() returns. The caster's y serves to find the row
 * passed to that call, and all armatures share the flipped x.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaLejin.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaLejin::show(int skillId, int casterX, int casterY, int /*damage*/, int dir) {
    casterX = flip(casterX, dir);
    const auto skill = row(skillId);
    if (!skill) return;
    const std::string name = res(skill->resShow()).name;
    for (const int line : crowdedRows(*skill, casterRow(casterY), dir))
        put(*_container, armature(name, casterX, rowY(line)));
}

}  // namespace varnholt
