#pragma once
// Dian Wei's show: five clips of resShow in a column beside the caster at
// once, then three waves of resBG on the three columns behind it (five rows
// each, cells on the field only) at 10/24, 20/24 and 30/24 s. Nothing at all
// without a resShow name.
// Registered under "典韦".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaDianwei : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
