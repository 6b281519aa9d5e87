/*
 * Adds a charge to the monster's march: updateMove picks a target and enters RUSH, onRushEnd
 * raises the base speed, and the stop or next attack spends the charge as a stun. _isRushing marks
 * a charge not yet spent.
 */
#include "inGame/model/role/monsters/Elephant.h"

#include "data/gameConst/BuffConst.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HitConst.h"
#include "data/gameConst/RoleState.h"
#include "data/staticData/sds/HeroSDS.h"
#include "inGame/GameFactory.h"
#include "inGame/model/role/Hero.h"

namespace varnholt {

Elephant::Elephant(int heroId, RoleViewPtr view, int row, double hpMulityK)
    : Monster(heroId, std::move(view), row, hpMulityK) {}

// Must match the speed Monster::initProps sets, because updateMove recognises a running charge by
// _baseSpeed differing from it.
int Elephant::plainSpeed() const { return SPEED_K * heroSds()->speed(); }

void Elephant::updateMove(double dt) {
    Monster::updateMove(dt);
    std::shared_ptr<Hero> found;
    for (const auto& hero : GameFactory::heros) {
        if (!hero || hero->isDead || hero->vIndex() != _vIndex) continue;
        const double gap = _x - hero->x();
        if (gap > 0 && gap <= RUSHING_DIS) {
            found = hero;
            break;
        }
    }
    if (found) _rushTargetHero = found;
    const bool inReach = found || _x - GameConstData::WALL_POS_X <= RUSHING_DIS;
    // The march step above may just have stopped the elephant in IDLE, hence the test for MOVE.
    if (!inReach || _baseSpeed != plainSpeed() || _state != RoleState::MOVE) return;
    setState(RoleState::RUSH);
    _isRushing = true;
}

void Elephant::onRushEnd() {
    _baseSpeed = RUSH_SPEED_K * plainSpeed();
    setState(RoleState::MOVE);
}

void Elephant::onIDLEBegin() {
    // This may attack at once and spend the stun there; the call below then finds _isRushing
    // cleared and does nothing.
    Monster::onIDLEBegin();
    stunTarget();
}

void Elephant::atkHero(const std::shared_ptr<ARole>& target) {
    _baseSpeed = plainSpeed();
    stunTarget();
    Monster::atkHero(target);
}

void Elephant::atkWall() {
    _baseSpeed = plainSpeed();
    stunTarget();
    Monster::atkWall();
}

void Elephant::stunTarget() {
    if (!_isRushing) return;
    _isRushing = false;
    if (const auto hero = _rushTargetHero.lock())
        hero->addBuff(BuffConst::ELEPHANT_STUN_BUFF_ID, HitConst::TYPE_SKILL);
}

}  // namespace varnholt
