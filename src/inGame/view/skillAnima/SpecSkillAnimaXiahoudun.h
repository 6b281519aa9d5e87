#pragma once
// Xiahou Dun's show, drawn on the top layer itself at the caster's own x for
// either side: a block of 5 × 5 clips of resShow ahead of the caster at once,
// at 15/24 s the wing on the caster's column and the one behind it (rows off
// the field skipped).
// Registered under "夏侯惇".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaXiahoudun : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
