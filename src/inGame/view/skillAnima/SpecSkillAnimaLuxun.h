#pragma once
// Lu Xun's show: a phoenix flying from the wall across the field in 1.2 s
// (mirrored for the enemy side). The fire traps of the skill are laid by the
// skill logic, with their views, where and when it lays them.
// Registered under "陆逊".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaLuxun : public BaseSpecSkill {
public:
    static constexpr double FLIGHT = 1.2;

protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
