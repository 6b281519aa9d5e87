/*
 * Draws two waves of five clips, one clip to a row, the second wave from a delayed callback that
 * reuses the column and first row worked out at the start.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaZhaoyun.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaZhaoyun::show(int skillId, int casterX, int casterY, int /*damage*/, int dir) {
    casterX = flip(casterX, dir);
    const auto skill = row(skillId);
    if (!skill) return;
    const Res shown = res(skill->resShow());
    if (shown.name.empty()) return;
    const int a = areaColumn(casterX, skill->areaHCount(), 2);
    // With an areaVCount of 5 and the caster in row 3 the first row is 3 - 2 = 1, so the clips
    // take rows 1 to 5.
    const int first = casterRow(casterY) - skill->areaVCount() / 2;
    static constexpr int kFront[5] = {-140, -70, 0, -70, -140};
    static constexpr int kBack[5] = {-400, -325, -400, -325, -400};
    Res front = shown;
    front.pivotX = 200;
    front.pivotY = 120;
    for (int i = 0; i < 5; ++i)
        put(*_container, sheetClip(front, 20, Play::Once, 70 * a + 335 + kFront[i], rowY(first + i), "_view_2_"));
    after(0.4, [shown, a, first](engine::Sprite& box) {
        for (int i = 0; i < 5; ++i) {
            auto clip = sheetClip(shown, 20, Play::Once, 70 * a + 230 + kBack[i], rowY(first + i) - 35, "_view_1_");
            // A clip that cannot be made leaves out its own row alone.
            if (!clip) continue;
            clip->setPivotX(100);
            clip->setPivotY(clip->height() / 2);
            put(box, clip);
        }
    });
}

}  // namespace varnholt
