#pragma once
// The emperor Sun Quan's show: one armature of resBG at the caster.
// Registered under "帝孙权".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaDisunquan : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
