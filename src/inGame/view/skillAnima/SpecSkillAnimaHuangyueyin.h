#pragma once
// Huang Yueyin's show: a gate at the wall on each row the skill logic chose at
// the cast, and 11/24 s later a wooden ox on each row it chose then, standing
// at the logic's ox position in every frame while the oxen run (the push is
// the logic's). Mirrored for the enemy side. Registered under "黄月英".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaHuangyueyin : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;

private:
    int _skillID = 0;
};

}  // namespace varnholt
