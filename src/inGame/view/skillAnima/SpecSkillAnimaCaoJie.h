#pragma once
// Cao Jie's show: a mark of resShow on each of the nearest one, two or three
// bosses (by the cast type 104, 105, 106; for an arena opponent the player's
// foremost heroes).
// Registered under "曹节".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaCaoJie : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
