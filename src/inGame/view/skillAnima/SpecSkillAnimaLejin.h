#pragma once
// Yue Jin's show: one armature of resShow at the caster's x on each of the
// areaHCount most crowded rows (monsters, or the player's heroes for an
// arena opponent), the caster's row taken first.
// Registered under "乐进".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaLejin : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
