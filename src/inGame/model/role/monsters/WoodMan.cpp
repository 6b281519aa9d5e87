/*
 * Runs a training target from its appearance to its fall or disappearance. addToScene() picks the
 * place and starts the standing timer, which updateState() counts down to the vanishing state.
 * beHitted() replaces the incoming damage by a share of the target's max HP and calls award() on
 * the hit that brings it down, which passes the result to the scene.
 */
#include "inGame/model/role/monsters/WoodMan.h"

#include "data/gameConst/HeroConst.h"
#include "data/gameConst/RoleState.h"
#include "data/staticData/sds/HeroSDS.h"
#include "inGame/GameScene.h"
#include "inGame/GameFactory.h"
#include "inGame/view/role/IRoleView.h"
#include "toolkit/utils/Random.h"

namespace varnholt {

WoodMan::WoodMan(int heroId, RoleViewPtr view, int row) : Monster(heroId, std::move(view), row, 1) {
    // Targets stand on the ground, never on a raft.
    forceNoBoat = true;
}

int WoodMan::standingTime(int classType) {
    switch (classType) {
        case HeroConst::CLASS_TYPE_WOOD_MAN: return 5000;
        case HeroConst::CLASS_TYPE_WOOD_WOMAN: return 2000;
        case HeroConst::CLASS_TYPE_GOLD_MAN:
        case HeroConst::CLASS_TYPE_HERAT_MAN: return 8000;
        default: return 0;
    }
}

void WoodMan::addToScene() {
    setX(Random::battle().range(MIN_X, MAX_X));
    // Calls the grandparent's version on purpose, which skips Monster's own joining step; the
    // stats and the state are therefore set here.
    LinesGameObject::addToScene();
    initProps();
    setState(RoleState::BORN);
    _dispTimer = standingTime(heroSds()->classType());
}

void WoodMan::updateState(double dt) {
    Monster::updateState(dt);
    if (_dispTimer <= 0) return;
    _dispTimer = static_cast<int>(_dispTimer - dt);
    if (_dispTimer > 0) return;
    _dispTimer = 0;
    // A target already shot down keeps its death state when the time runs out.
    if (_state != RoleState::DEAD) setState(RoleState::DISP);
}

int WoodMan::beHitted(double, int hitType, int, bool oneShot, bool trueDamage) {
    const bool gold = heroSds()->classType() == HeroConst::CLASS_TYPE_GOLD_MAN;
    const double worth = gold ? _maxHP / 2 : _maxHP;
    // Remembered before the hit, so award() runs just on the hit that takes HP from above 0 to 0.
    // Later hits on the fallen target would otherwise score again.
    const bool standing = _curHP > 0;
    const int result = Monster::beHitted(worth, hitType, 0, oneShot, trueDamage);
    if (standing && _curHP <= 0) award();
    return result;
}

void WoodMan::award() {
    const auto& scene = GameFactory::gameScene;
    if (!scene) return;
    switch (heroSds()->classType()) {
        case HeroConst::CLASS_TYPE_WOOD_MAN: scene->woodKillAdd(1); break;
        case HeroConst::CLASS_TYPE_GOLD_MAN:
            scene->woodKillAdd(3);
            if (roleView) roleView->showAddThreePoint();
            break;
        case HeroConst::CLASS_TYPE_WOOD_WOMAN: scene->decHeart(); break;
        case HeroConst::CLASS_TYPE_HERAT_MAN: scene->fullHeart(); break;
        default: break;
    }
}

}  // namespace varnholt
