/*
 * Turns the cast type into a number of targets and puts one self-removing armature on each, at the
 * place where it stands at the cast.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaCaoJie.h"

#include "data/gameConst/GameConstData.h"
#include "data/gameConst/SkillConst.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"

namespace varnholt {

void SpecSkillAnimaCaoJie::show(int skillId, int /*casterX*/, int /*casterY*/, int /*damage*/, int dir) {
    baseStepUnmirrored(dir);
    const auto skill = row(skillId);
    if (!skill) return;
    // Any other cast type leaves 0, for which markTargets() returns an empty list and nothing is
    // drawn.
    int count = 0;
    if (skill->castType() == SkillConst::CAST_TYPE_CAOJIE_1) count = 1;
    if (skill->castType() == SkillConst::CAST_TYPE_CAOJIE_2) count = 2;
    if (skill->castType() == SkillConst::CAST_TYPE_CAOJIE_3) count = 3;
    const std::string name = res(skill->resShow()).name;
    for (const auto& target : markTargets(count, dir)) put(*_container, armature(name, target.x, target.y));
}

}  // namespace varnholt
