/*
 * Runs a trap's clock and answers the roles' questions about contact and damage. The constructor
 * copies lifetime and debuffs from the skill row, and update() counts down, fades the view and
 * disposes the trap at zero.
 */
#include "inGame/model/Trap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/display/DisplayObject.h"
#include "inGame/GameFactory.h"
#include "inGame/model/role/ARole.h"

namespace varnholt {

Trap::Trap(int skillId, int damage, ViewPtr view, int, int row, bool joinRegistry, bool onTopLayer, int radius)
    : GameObject(std::move(view), joinRegistry), _vIndex(row), _r(radius < 0 ? 0 : radius), _damage(damage) {
    if (onTopLayer)
        GameFactory::addToLineTop(row, _view);
    else
        GameFactory::addToLineBottom(row, _view);
    const auto skill = StaticData::getSkill(skillId);
    _lastTime = skill->trapLastTime();
    // An entry that does not start with a number, or is 0, reads as 0 and is left out.
    for (const auto& id : skill->trapDebuffs())
        if (const int buffId = std::atoi(id.c_str())) _hitBuff.push_back(buffId);
}

void Trap::update(double dt) {
    _lastTime = static_cast<int>(std::clamp(_lastTime - dt, -2e9, 2e9));
    // The fade starts from the time really left, for example 290 ms, so it ends together with the
    // trap.
    if (_lastTime <= FADE_TIME && _fadeTimer == 0) _fadeTimer = _lastTime;
    if (_fadeTimer > 0) {
        _fadeTimer = std::max(0, static_cast<int>(_fadeTimer - dt));
        if (_view) _view->setAlpha(static_cast<double>(_fadeTimer) / FADE_TIME);
    }
    if (_lastTime <= 0) dispose();
}

double Trap::getDamage(int dtMs) const {
    // Widened to 64 bits so that the product cannot overflow int. Damage 150 over 33 ms gives 4950
    // / 1000 = 4.95.
    return static_cast<double>(static_cast<std::int64_t>(_damage) * dtMs) / 1000;
}

bool Trap::touches(const ARole& role, bool playerSide) const {
    const double d = std::abs(role.x() - _x) + std::abs(role.y() - _y);
    const int h = role.areaWidth / 2;
    if (playerSide) return d < h + 2.0 * _r * h;
    return _r > 0 ? d < 70 + 70.0 * _r : d < h;
}

}  // namespace varnholt
