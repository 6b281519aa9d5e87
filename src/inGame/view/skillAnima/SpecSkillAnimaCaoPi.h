#pragma once
// Cao Pi's show: a mark of resShow, played four times, on the nearest boss
// (for an arena opponent, the player's foremost hero).
// Registered under "曹丕".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaCaoPi : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
