#pragma once
// Jiang Wei's show: three clips of resShow beside the caster, at 10/24 s the
// wing of resBG on the caster's two columns above and below it, at 20/24 s a
// block of 5 × 5 cells of resBG ahead of it (cells off the field skipped).
// Nothing at all without a resShow name.
// Registered under "姜维".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaJiangwei : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
