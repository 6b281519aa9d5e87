#pragma once
// Gan Ning's show: four waves of resShow, 4/24 s apart, each a column of
// seven clips one column further ahead of the caster.
// Registered under "甘宁".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaGanning : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
