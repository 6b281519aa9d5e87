#pragma once
// Yu Ji's show: a centre armature on each centre the skill logic chose (a
// centre drawn twice gets two), 25 px above its row's line, facing the
// caster's side, never mirrored otherwise; at 0.8 s they switch to "rest"
// (looping) and at the row's trapLastTime to "disp", played once, after
// which each removes itself. With a trapLastTime of 800 ms or less "rest" is
// skipped. The traps on the centres' crosses are laid by the skill logic.
// Registered under "于吉".
#include <memory>
#include <vector>

#include "inGame/view/skillAnima/BaseSpecSkill.h"

namespace varnholt {

class SpecSkillAnimaYuJi : public BaseSpecSkill {
public:
    static constexpr double REST_AT = 0.8;

    [[nodiscard]] const std::vector<std::weak_ptr<SimpleDBSkillMC>>& centreViews() const { return _viewVec; }

protected:
    void show(int skillId, int casterX, int casterY, int damage, int dir) override;

private:
    int _scale = 1;
    std::vector<std::weak_ptr<SimpleDBSkillMC>> _viewVec;
};

}  // namespace varnholt
