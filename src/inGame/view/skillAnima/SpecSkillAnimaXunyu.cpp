/*
 * Turns each point from strikePoints() into one after() call that adds a play-once clip there at
 * the point's delay. The closure copies strikeRes and point, which no longer exist when it runs.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaXunyu.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaXunyu::show(int skillId, int /*casterX*/, int /*casterY*/, int /*damage*/, int dir) {
    baseStepUnmirrored(dir);
    const auto skill = row(skillId);
    if (!skill) return;
    const Res strikeRes = res(skill->resShow());
    for (const auto& point : strikePoints(*skill, dir)) {
        after(point.delay, [=](engine::Sprite& box) { putUnder(box, sheetClip(strikeRes, 25, Play::Once, point.x, point.y)); });
    }
}

}  // namespace varnholt
