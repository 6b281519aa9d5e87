/*
 * Schedules one armature for each point strikePoints() returns, at that point's own delay. The
 * closure copies name and point, because both are out of scope by the time it runs.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaFaZheng.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaFaZheng::show(int skillId, int /*casterX*/, int /*casterY*/, int /*damage*/, int dir) {
    baseStepUnmirrored(dir);
    const auto skill = row(skillId);
    if (!skill) return;
    const std::string name = res(skill->resShow()).name;
    for (const auto& point : strikePoints(*skill, dir)) {
        after(point.delay, [=](engine::Sprite& box) { putUnder(box, armature(name, point.x, point.y, true, true)); });
    }
}

}  // namespace varnholt
