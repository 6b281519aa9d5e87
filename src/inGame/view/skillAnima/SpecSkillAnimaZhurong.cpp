/*
 * Places one clip for each field row around the caster's, measured from the caster's own y; with n
 * = 3 the rows 0, 1 and 2 stand at casterY - 190, casterY - 40 and casterY + 110.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaZhurong.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaZhurong::show(int skillId, int casterX, int casterY, int /*damage*/, int dir) {
    casterX = flip(casterX, dir);
    const auto skill = row(skillId);
    if (!skill) return;
    const Res bullet = res(skill->resBullet());
    const int n = rowCount(*skill);
    for (const int i : fieldRowsAround(*skill, casterY)) {
        auto clip = sheetClip(bullet, 25, Play::Once, casterX, casterY - 40 + (i - n / 2) * 150);
        if (!clip) continue;
        clip->setPivotY(clip->height() / 2);
        if (i != 1) clip->setScale(0.5);
        put(*_container, clip);
    }
}

}  // namespace varnholt
