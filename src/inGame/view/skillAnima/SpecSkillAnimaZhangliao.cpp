/*
 * Shows three clips of one skill row's resShow, stacked in the caster's column after flip has
 * turned it for dir; an unknown skill id shows nothing.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaZhangliao.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaZhangliao::show(int skillId, int casterX, int /*casterY*/, int /*damage*/, int dir) {
    casterX = flip(casterX, dir);
    const auto skill = row(skillId);
    if (!skill) return;
    const Res shown = res(skill->resShow());
    for (const int y : {rowY(1) - 40, 330, 470}) put(*_container, sheetClip(shown, 24, Play::Once, casterX, y));
}

}  // namespace varnholt
