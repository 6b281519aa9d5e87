#include "inGame/model/role/monsters/TankMonster.h"

#include "data/gameConst/RoleState.h"
#include "engine/display/DisplayObject.h"
#include "inGame/view/role/IRoleView.h"

namespace varnholt {

TankMonster::TankMonster(int heroId, RoleViewPtr view, int row, double hpMulityK)
    : Monster(heroId, std::move(view), row, hpMulityK) {
    // It rides its tower, never a raft of its own, and is never held at a
    // land edge while the tower is afloat.
    forceNoBoat = true;
}

void TankMonster::setState(const std::string& s) { Monster::setState(s == RoleState::MOVE ? RoleState::IDLE : s); }

void TankMonster::hitBack(int, bool second, bool capped) { Monster::hitBack(0, second, capped); }

void TankMonster::onDeadEnd() {
    if (parentDead) {
        Monster::onDeadEnd();
        return;
    }
    // Faded out: it waits invisible on the tower.
    if (_view) _view->setAlpha(0);
    _reviveTimer = REVIVE_TIME;
}

void TankMonster::update(double dt) {
    Monster::update(dt);
    if (parentDead) {
        dispose();
        return;
    }
    if (_reviveTimer <= 0) return;
    _reviveTimer = static_cast<int>(_reviveTimer - dt);
    if (_reviveTimer > 0) return;
    _reviveTimer = 0;
    revive();
}

void TankMonster::revive() {
    isDead = false;
    setState(RoleState::IDLE);
    setCurHP(_maxHP);
    if (_view) _view->setAlpha(1);
    if (roleView) roleView->showRevive();
}

void TankMonster::dispose() {
    _reviveTimer = 0;
    Monster::dispose();
}

}  // namespace varnholt
