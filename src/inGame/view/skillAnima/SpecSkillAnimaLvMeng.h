#pragma once
// Lü Meng's show: eight clips of resShow a little above the caster, turned
// by an eighth of a turn each.
// Registered under "吕蒙".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaLvMeng : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
