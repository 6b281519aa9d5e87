#pragma once
// Sun Ce's show: on each of the areaHCount most crowded rows (the caster's
// row first), a clip of resShow in every column from the caster's to
// column 10.
// Registered under "孙策".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaSunce : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
