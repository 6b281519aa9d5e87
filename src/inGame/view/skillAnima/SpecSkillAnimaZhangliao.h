#pragma once
// Zhang Liao's show: three clips of resShow in the caster's column, at the
// heights 190, 330 and 470.
// Registered under "张辽".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaZhangliao : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
