#pragma once
// Cai Wenji's show: eight clips of resShow at fixed points of the field
// (mirrored about the stage with the container for an arena opponent).
// Registered under "蔡文姬".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaCaiwenji : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
