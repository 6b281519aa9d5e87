/*
 * Fills each row from crowdedRows() with clips, from the caster's column up to 10. A caster in
 * column 8 gets three per row, at x 770, 840 and 910; beyond column 10 nothing is drawn.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaSunce.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaSunce::show(int skillId, int casterX, int casterY, int /*damage*/, int dir) {
    casterX = flip(casterX, dir);
    const auto skill = row(skillId);
    if (!skill) return;
    const Res shown = res(skill->resShow());
    const int g = casterColumn(casterX);
    for (const int line : crowdedRows(*skill, casterRow(casterY), dir))
        for (int c = g; c <= 10; ++c) put(*_container, sheetClip(shown, 20, Play::Once, (c + 3) * 70, rowY(line)));
}

}  // namespace varnholt
