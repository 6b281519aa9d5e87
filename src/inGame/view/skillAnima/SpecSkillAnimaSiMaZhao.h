#pragma once
// The Jin Sima Zhao's show: an armature of resShow (held at its end, then
// removed) for each of the bulletVCount rows centred on the caster's that lie
// on the field, 70 px apart.
// Registered under "晋司马昭".
#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaSiMaZhao : public BaseSpecSkill {
protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;
};

}  // namespace varnholt
