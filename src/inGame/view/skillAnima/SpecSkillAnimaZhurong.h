#pragma once
// Zhu Rong's show: one clip of resBullet for each of the bulletVCount rows
// centred on the caster's that lie on the field, 150 px apart, at half size
// but the second.
// Registered under "祝融".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaZhurong : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
