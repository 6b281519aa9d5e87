/*
 * Plays the same clip once at eight fixed points, all started together and independent of the
 * caster's position.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaCaiwenji.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaCaiwenji::show(int skillId, int /*casterX*/, int /*casterY*/, int /*damage*/, int dir) {
    baseStep(dir);
    const auto skill = row(skillId);
    if (!skill) return;
    static constexpr int kPoints[8][2] = {{315, 185}, {532, 200}, {798, 187}, {410, 360},
                                          {677, 340}, {297, 496}, {604, 486}, {859, 430}};
    const Res shown = res(skill->resShow());
    // The points are container coordinates: under direction -1 the first shows at STAGE_WIDTH -
    // 315, with its height unchanged.
    for (const auto& p : kPoints) put(*_container, sheetClip(shown, 25, Play::Once, p[0], p[1]));
}

}  // namespace varnholt
