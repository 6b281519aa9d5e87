/*
 * Stacks eight clips at one point 35 px above the caster and fans them out by rotation alone: clip
 * k is turned by k * 45 degrees, from 0 to 315.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaLvMeng.h"

#include <numbers>

#include "data/gameConst/GameConstData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaLvMeng::show(int skillId, int casterX, int casterY, int /*damage*/, int dir) {
    casterX = flip(casterX, dir);
    const auto skill = row(skillId);
    if (!skill) return;
    const Res shown = res(skill->resShow());
    for (int k = 0; k < 8; ++k) {
        auto clip = sheetClip(shown, 25, Play::Once, casterX, casterY - 35);
        if (clip) clip->setRotation(k * std::numbers::pi / 4);
        put(*_container, clip);
    }
}

}  // namespace varnholt
