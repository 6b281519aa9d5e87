/*
 * Draws a fixed corner figure at once and schedules timed strikes that slip in beneath it, all in
 * plain stage coordinates.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaBulianshi.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaBulianshi::show(int skillId, int /*casterX*/, int /*casterY*/, int /*damage*/, int dir) {
    baseStepUnmirrored(dir);
    const auto skill = row(skillId);
    if (!skill) return;
    put(*_container, armature(res(skill->resShow()).name, 950, 638));
    const std::string name = res(skill->resBG()).name;
    for (const auto& point : strikePoints(*skill, dir)) {
        // The step runs after show() has returned, so it captures the name and the point by copy.
        after(point.delay, [=](engine::Sprite& box) { putUnder(box, armature(name, point.x, point.y)); });
    }
}

}  // namespace varnholt
