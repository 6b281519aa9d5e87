/*
 * Draws in three steps: clips at once, then two after() callbacks that share drawCell. The field
 * test sits in drawCell, so the loops can run past the edges freely.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaJiangwei.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaJiangwei::show(int skillId, int casterX, int casterY, int /*damage*/, int dir) {
    casterX = flip(casterX, dir);
    const auto skill = row(skillId);
    if (!skill) return;
    const Res shown = res(skill->resShow());
    if (shown.name.empty()) return;
    const Res cell = res(skill->resBG());
    const Place at = place(casterX, casterY, skill->areaHCount(), -1);
    const int a = at.a, l = at.l, g = at.g;
    for (int i = 0; i < 3; ++i) put(*_container, sheetClip(shown, 20, Play::Once, 70 * a + 85, casterY - 90 + (i - 1) * 140));
    const auto drawCell = [cell](engine::Sprite& box, int column, int line) {
        if (onField(column, line)) put(box, sheetClip(cell, 20, Play::Once, cellX(column), rowY(line)));
    };
    // Row l is left out: with l = 3, rows 0, 1, 2, 4, 5 and 6 are drawn on columns g and g - 1.
    after(10.0 / 24, [=](engine::Sprite& box) {
        for (int d = -3; d <= 3; ++d) {
            if (d == 0) continue;
            drawCell(box, g, l + d);
            drawCell(box, g - 1, l + d);
        }
    });
    // Covers columns g + 1 to g + 5 and rows l - 2 to l + 2.
    after(20.0 / 24, [=](engine::Sprite& box) {
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) drawCell(box, g + 1 + i, l - 2 + j);
    });
}

}  // namespace varnholt
