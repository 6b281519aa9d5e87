#pragma once
// Cao Zhi's show: one armature of resShow at the centre of the stage.
// Registered under "曹植".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaCaoZhi : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
