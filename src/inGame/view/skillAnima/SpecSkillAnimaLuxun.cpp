/*
 * Moves one still clip at mid-height from WALL_POS_X past the far edge.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaLuxun.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"

namespace varnholt {

void SpecSkillAnimaLuxun::show(int skillId, int, int, int, int dir) {
    baseStep(dir);
    const auto skill = row(skillId);
    if (!skill) return;
    const double y = GameConstData::INGAME_HEIGHT / 2.0;
    auto phoenix = sheetClip(res(skill->resBG()), 24, Play::Still, GameConstData::WALL_POS_X, y);
    if (!phoenix) return;
    centrePivot(*phoenix);
    put(*_container, phoenix);
    // The pivot is centred, so half the width is added to bring the whole clip, tail included,
    // beyond INGAME_WIDTH.
    moveAndRelease(phoenix, FLIGHT, GameConstData::INGAME_WIDTH + phoenix->width() / 2, y);
}

}  // namespace varnholt
