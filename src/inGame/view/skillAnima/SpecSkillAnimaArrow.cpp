/*
 * Sends a wedge of still arrow clips forward from the caster's place, drawn in the mirrored
 * container so that an opponent's arrows fly the other way.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaArrow.h"

#include <cstdlib>

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaArrow::show(int skillId, int casterX, int casterY, int /*damage*/, int dir) {
    casterX = flip(casterX, dir);
    const auto skill = row(skillId);
    if (!skill) return;
    const Res bullet = res(skill->resBullet());
    const int l = casterRow(casterY);
    const int first = l - rowCount(*skill) / 2;
    for (const int i : fieldRowsAround(*skill, casterY)) {
        const int line = first + i;
        // Two rows below the caster, an arrow starts 80 px further back and at casterY + 140 - 25,
        // so 115 px lower.
        const int x = casterX - 40 * std::abs(line - l);
        const int y = casterY + 70 * (line - l) - 25;
        auto arrow = sheetClip(bullet, 24, Play::Still, x, y);
        if (!arrow) continue;
        put(*_container, arrow);
        moveAndRelease(arrow, 1, x + 900, y);
    }
}

}  // namespace varnholt
