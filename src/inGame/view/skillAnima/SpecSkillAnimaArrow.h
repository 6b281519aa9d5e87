#pragma once
// The bow skill's show: an arrow of resBullet on each of the bulletVCount
// rows centred on the caster's that lie on the field, the outer ones 40 px
// further back a row, each flying 900 px ahead in 1 s.
// Registered under "弓箭".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaArrow : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
