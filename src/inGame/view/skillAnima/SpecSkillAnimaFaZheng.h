#pragma once
// Fa Zheng's show: the strikes of resShow (armatures held at their end, then
// removed) on the enemies nearest the wall, then random points, on the strike
// rhythm.
// Registered under "法正".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaFaZheng : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
