/*
 * Gives a soldier a second life by branching each death callback on curStep. At stage 1 dead()
 * only clears buffs and starts a timer; whichever comes first, that timer in update() or the base
 * class's onDeadEnd(), calls rise(), which moves to stage 2 and leaves later deaths to Monster.
 */
#include "inGame/model/role/monsters/StepMonster.h"

#include "data/gameConst/RoleState.h"
#include "inGame/GameScene.h"
#include "inGame/view/role/IRoleView.h"

namespace varnholt {

StepMonster::StepMonster(int heroId, RoleViewPtr view, int row, double hpMulityK)
    : Monster(heroId, std::move(view), row, hpMulityK) {}

void StepMonster::setCurHP(double value) {
    // The value is raised before the base class sees it, so no lethal HP reaches it.
    if (curStep == 1 && value <= 0 && GameScene::forceStepMonsterNoDead) value = 1;
    Monster::setCurHP(value);
}

void StepMonster::dead() {
    if (curStep != 1) {
        Monster::dead();
        return;
    }
    removeAllBuffs();
    velocityX = 0;
    _step1DeadTimer = STEP1_DEAD_TIME;
}

void StepMonster::update(double dt) {
    Monster::update(dt);
    if (_step1DeadTimer <= 0) return;
    velocityX = 0;
    _step1DeadTimer = static_cast<int>(_step1DeadTimer - dt);
    if (_step1DeadTimer <= 0) rise();
}

void StepMonster::onDeadEnd() {
    if (curStep == 1)
        rise();
    else
        Monster::onDeadEnd();
}

void StepMonster::rise() {
    // Two paths lead here. The late one must leave, or a max HP of 900 would shrink to 300 and
    // then to 100.
    if (curStep != 1) return;
    _step1DeadTimer = 0;
    _deadFadeTimer = 0;
    curStep = 2;
    if (roleView) roleView->setCurStep(2);
    _maxHP /= 3;
    setCurHP(_maxHP);
    setState(RoleState::IDLE);
    if (roleView) roleView->play();
}

StepMonster::BuffPtr StepMonster::addBuff(int buffId, int hitType, int damage, int forcedTime) {
    if (_step1DeadTimer > 0 || _state == RoleState::DEAD) return nullptr;
    return Monster::addBuff(buffId, hitType, damage, forcedTime);
}

int StepMonster::atk() const {
    const int full = Monster::atk();
    // Integer division: an attack of 25 becomes 12.
    return curStep == 2 ? full / 2 : full;
}

void StepMonster::updateViewAlphaByDead() {
    if (curStep != 1) Monster::updateViewAlphaByDead();
}

void StepMonster::dispose() {
    _step1DeadTimer = 0;
    Monster::dispose();
}

}  // namespace varnholt
