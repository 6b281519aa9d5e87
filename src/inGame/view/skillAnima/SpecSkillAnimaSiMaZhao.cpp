#include "inGame/view/skillAnima/SpecSkillAnimaSiMaZhao.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaSiMaZhao::show(int skillId, int casterX, int casterY, int /*damage*/, int dir) {
    if (dir == -1) casterX = GameConstData::STAGE_WIDTH - casterX;
    baseStep(dir);
    const auto skill = row(skillId);
    if (!skill) return;
    const std::string name = res(skill->resShow()).name;
    const int n = rowCount(*skill);
    const int first = casterRow(casterY) - n / 2;
    for (int i = 0; i < n; ++i) {
        if (first + i < 0 || first + i > 6) continue;
        put(*_container, armature(name, casterX, casterY - 10 + (i - n / 2) * 70, true, true));
    }
}

}  // namespace varnholt
