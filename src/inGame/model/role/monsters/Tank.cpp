/*
 * Moves a tower and its crew as one and gives the tower a second stage as a wreck. The crewmen are
 * separate monsters that join, level up and fall through calls from here, and placeCrew() puts
 * them back on the tower after each move. curStep decides what a death means: at stage 1
 * onDeadEnd() turns the tower into the wreck, at stage 2 the fall is final and takes the crew
 * along.
 */
#include "inGame/model/role/monsters/Tank.h"

#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HeroConst.h"
#include "data/gameConst/RoleState.h"
#include "data/staticData/sds/HeroSDS.h"
#include "inGame/GameFactory.h"
#include "inGame/model/role/monsters/TankMonster.h"
#include "inGame/view/role/IRoleView.h"

namespace varnholt {

namespace {

// The wreck's projectile hit box is this much lower.
constexpr int WRECK_AREA_CUT = 150;

}  // namespace

Tank::Tank(int heroId, RoleViewPtr view, int row, double hpMulityK, std::vector<std::shared_ptr<Monster>> crew)
    : Monster(heroId, std::move(view), row, hpMulityK), _monsters(std::move(crew)) {}

void Tank::addToScene() {
    // Shifted before the base class joins the tower to the scene.
    setX(_x + 100);
    Monster::addToScene();
    for (const auto& crewman : _monsters) crewman->addToScene();
    // Comes last, so the tower's position overrides whatever joining gave the crewmen.
    placeCrew();
}

void Tank::placeCrew() {
    int k = 1;
    for (const auto& crewman : _monsters) {
        // For a tower at (800, 600) the crewmen stand at (820, 405) and (820, 455).
        crewman->setPos(_x + 20, _y - 245 + 50 * k);
        ++k;
    }
}

void Tank::updatePos(double dt) {
    Monster::updatePos(dt);
    placeCrew();
}

void Tank::updateByLv(int level) {
    Monster::updateByLv(level);
    for (const auto& crewman : _monsters) crewman->updateByLv(level);
}

Tank::BuffPtr Tank::addBuff(int buffId, int hitType, int damage, int forcedTime) {
    if (_state == RoleState::DEAD) return nullptr;
    return Monster::addBuff(buffId, hitType, damage, forcedTime);
}

std::shared_ptr<ARole> Tank::getHeroInRange() {
    if (_x > GameConstData::INGAME_WIDTH) return nullptr;
    const bool warrior = heroSds()->type() == HeroConst::TYPE_WARRIOR;
    const int reach = warrior ? _range + 60 : _range - 50;
    for (const auto& hero : GameFactory::heros) {
        if (!hero || hero->isDead || hero->vIndex() != _vIndex) continue;
        const double gap = _x - hero->x();
        if (gap <= 0 || gap > reach) continue;
        // The first match in list order wins, not the nearest. For a warrior with a range of 100
        // the reach is 160: a hero at 300 is found from 450, and the stopping point becomes 460.
        _atkPos = static_cast<int>(hero->x() + reach);
        return hero;
    }
    return nullptr;
}

bool Tank::tryToNomarAtk() { return curStep == 1 ? Monster::tryToNomarAtk() : false; }

void Tank::dead() {
    if (curStep == 1) {
        // The first fall: the tower lies there, still a target.
        removeAllBuffs();
        return;
    }
    Monster::dead();
    for (const auto& crewman : _monsters) {
        // The flag is set before the state, so the crewman's death handling finds it and does not
        // start a revival.
        if (auto archer = std::dynamic_pointer_cast<TankMonster>(crewman)) archer->parentDead = true;
        crewman->setState(RoleState::DEAD);
    }
}

void Tank::onDeadEnd() {
    if (curStep != 1) {
        Monster::onDeadEnd();
        return;
    }
    // Changed first, so the next fall takes the final path in dead().
    curStep = 2;
    if (roleView) roleView->setCurStep(2);
    _maxHP *= 2;
    setCurHP(_maxHP);
    areaHeight -= WRECK_AREA_CUT;
    setState(RoleState::IDLE);
    if (roleView) roleView->play();
}

void Tank::updateViewAlphaByDead() {
    if (curStep != 1) Monster::updateViewAlphaByDead();
}

void Tank::dispose() {
    // The crew on the field goes by its own parentDead; the list only.
    _monsters.clear();
    Monster::dispose();
}

}  // namespace varnholt
