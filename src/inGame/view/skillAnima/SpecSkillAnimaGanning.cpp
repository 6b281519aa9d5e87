/*
 * Draws four columns of seven clips from one lambda: the first goes straight into the container,
 * the others follow through after() at 4/24, 8/24 and 12/24 s.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaGanning.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaGanning::show(int skillId, int casterX, int /*casterY*/, int /*damage*/, int dir) {
    casterX = flip(casterX, dir);
    const auto skill = row(skillId);
    if (!skill) return;
    const Res shown = res(skill->resShow());
    for (int i = 0; i < 4; ++i) {
        // Offsets of 70, 140, 210 and 280 px leave the caster's own x free.
        const int x = casterX + 70 * (i + 1);
        const auto wave = [shown, x](engine::Sprite& box) {
            for (int r = 0; r < 7; ++r) put(box, sheetClip(shown, 24, Play::Once, x, rowY(r)));
        };
        if (i == 0)
            wave(*_container);
        else
            after(i * 4.0 / 24, wave);
    }
}

}  // namespace varnholt
