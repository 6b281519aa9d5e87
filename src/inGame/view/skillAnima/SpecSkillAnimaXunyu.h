#pragma once
// Xun Yu's show: the strikes of resShow (sheet clips) on the enemies nearest
// the wall, then random points, on the strike rhythm.
// Registered under "荀彧".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaXunyu : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
