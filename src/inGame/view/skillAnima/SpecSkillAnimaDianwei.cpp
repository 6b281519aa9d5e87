/*
 * Draws a column of five clips at once and leaves three waves of cells to after(), on columns
 * counted back from the one place() gives.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaDianwei.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaDianwei::show(int skillId, int casterX, int casterY, int /*damage*/, int dir) {
    casterX = flip(casterX, dir);
    const auto skill = row(skillId);
    if (!skill) return;
    const Res shown = res(skill->resShow());
    if (shown.name.empty()) return;
    const Res cell = res(skill->resBG());
    const Place at = place(casterX, casterY, skill->areaHCount(), -1);
    const int a = at.a, l = at.l, g = at.g;
    // The y offsets from the caster are -180, -110, -40, 30 and 100.
    for (int i = 0; i < 5; ++i)
        put(*_container, sheetClip(shown, 20, Play::Once, 70 * a + 285, casterY - 40 + (i - 2) * 70));
    for (int w = 0; w < 3; ++w) {
        const int column = g - 3 + w;
        // Runs after show() has returned, so it holds copies. Columns g - 3, g - 2 and g - 1
        // follow in turn.
        after((w + 1) * 10.0 / 24, [cell, column, l](engine::Sprite& box) {
            for (int j = 0; j < 5; ++j)
                if (onField(column, l - 2 + j))
                    put(box, sheetClip(cell, 20, Play::Once, cellX(column), rowY(l - 2 + j)));
        });
    }
}

}  // namespace varnholt
