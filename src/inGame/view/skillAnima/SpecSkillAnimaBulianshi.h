#pragma once
// Bu Lianshi's show: a figure of resShow in the lower right corner, and the
// strikes of resBG (armatures) beneath it on the enemies nearest the wall,
// then random points, on the strike rhythm.
// Registered under "步练师".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaBulianshi : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
