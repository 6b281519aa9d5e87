#pragma once
// Liu Shan's show: the row's resShow at the caster, as a sheet clip, or as an
// armature when the row's graphics are skeletal. The skill's effect on the
// battle is all the model's.
// Registered under "刘禅".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaLiuchan : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
