#pragma once
// Zhao Yun's show: on five rows around the caster (also off the field), a
// clip of the resShow frames "_view_2_" at once and one of "_view_1_" at
// 0.4 s, set out in a spearhead. Nothing at all without a resShow name.
// Registered under "赵云".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaZhaoyun : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
