#include "inGame/model/role/monsters/RaidBoss.h"

#include <algorithm>
#include <cmath>

#include "inGame/view/role/IRoleView.h"

namespace varnholt {

RaidBoss::RaidBoss(int heroId, RoleViewPtr view) : Monster(heroId, std::move(view), ROW, 1) { totalDamage = 0; }

void RaidBoss::setCurHP(double value) {
    if (std::isnan(value)) return;
    if (value < _curHP) totalDamage += _curHP - value;
    if (roleView) roleView->setHPBar(totalDamage, value, _maxHP);
    value = std::clamp(value, 0.0, std::max(0.0, _maxHP));
    if (value == _curHP) return;
    _curHP = value;
}

}  // namespace varnholt
