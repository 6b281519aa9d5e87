#pragma once
// Wang Yi's show: the strikes of resShow (armatures) on the enemies nearest
// the wall, then random points, on the strike rhythm.
// Registered under "王异".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaWangYi : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
