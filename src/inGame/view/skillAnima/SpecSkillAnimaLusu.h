#pragma once
// Lu Su's show: four birds of resBG crossing the sky from right to left,
// and the strikes of resShow on the enemies nearest the wall (then random
// points) on the strike rhythm, each beneath everything drawn before it.
// Registered under "鲁肃".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaLusu : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
