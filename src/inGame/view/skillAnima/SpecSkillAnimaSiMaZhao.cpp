/*
 * Puts one armature on each row index that fieldRowsAround() returns, spaced around the caster's
 * y.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaSiMaZhao.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaSiMaZhao::show(int skillId, int casterX, int casterY, int /*damage*/, int dir) {
    casterX = flip(casterX, dir);
    const auto skill = row(skillId);
    if (!skill) return;
    const std::string name = res(skill->resShow()).name;
    const int n = rowCount(*skill);
    // Index n / 2 is the middle: with n = 3, indices 0, 1 and 2 lie at casterY - 80, - 10 and +
    // 60.
    for (const int i : fieldRowsAround(*skill, casterY))
        put(*_container, armature(name, casterX, casterY - 10 + (i - n / 2) * 70, true, true));
}

}  // namespace varnholt
