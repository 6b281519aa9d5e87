#include "inGame/view/skillAnima/SpecSkillAnimaArrow.h"

#include <cstdlib>

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaArrow::show(int skillId, int casterX, int casterY, int /*damage*/, int dir) {
    if (dir == -1) casterX = GameConstData::STAGE_WIDTH - casterX;
    baseStep(dir);
    const auto skill = row(skillId);
    if (!skill) return;
    const Res bullet = res(skill->resBullet());
    const int n = rowCount(*skill);
    const int l = casterRow(casterY);
    const int first = l - n / 2;
    for (int line = first; line < first + n; ++line) {
        if (line < 0 || line > 6) continue;
        const int x = casterX - 40 * std::abs(line - l);
        const int y = casterY + 70 * (line - l) - 25;
        auto arrow = sheetClip(bullet, 24, Play::Still, x, y);
        if (!arrow) continue;
        put(*_container, arrow);
        moveAndRelease(arrow, 1, x + 900, y);
    }
}

}  // namespace varnholt
