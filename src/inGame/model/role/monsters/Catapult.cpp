/*
 * Fixes the attack position at STOP_X, so the march inherited from Monster ends there, and
 * replaces target choice and shot with a stone thrown at the wall.
 */
#include "inGame/model/role/monsters/Catapult.h"

#include "data/gameConst/LevelConst.h"
#include "data/gameConst/RoleState.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/model/bullet/CatapultBullet.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {

constexpr double STONE_OFFSET_X = -12;
constexpr double STONE_OFFSET_Y = -220;
constexpr double STONE_VX = -550;
constexpr double STONE_VY = -300;

}  // namespace

Catapult::Catapult(int heroId, RoleViewPtr view, int row, double hpMulityK)
    : Monster(heroId, std::move(view), row, hpMulityK) {
    _atkPos = STOP_X;
}

void Catapult::addToScene() {
    setX(_x + 100);
    Monster::addToScene();
}

// Monster's version rewrites _atkPos on every call; this one only reads it, so the stop set in the
// constructor lasts.
bool Catapult::inAtkWallRange() { return _x <= _atkPos; }

bool Catapult::tryToNomarAtk() {
    if (inAtkWallRange()) {
        atkWall();
        return true;
    }
    setState(RoleState::MOVE);
    return true;
}

void Catapult::onIDLEBegin() {
    const auto& vo = GameSceneUtil::vo;
    if (vo && vo->type == LevelConst::TYPE_TUTORIAL) {
        // The opening battle's catapult throws as soon as it has stopped.
        if (_lastState != RoleState::MOVE) return;
        // Unlike Monster::onIDLEBegin this does not compare _atkCache with the think period, so
        // the first throw does not wait for it.
        think();
        _thinkTimer = 0;
        _atkCache = 0;
        return;
    }
    Monster::onIDLEBegin();
}

void Catapult::shot() {
    auto stone = GameObject::create<CatapultBullet>(heroSds()->id(), getNormalAtkDamage(), _vIndex);
    stone->setPos(_x + STONE_OFFSET_X, _y + STONE_OFFSET_Y);
    stone->velocityX = STONE_VX;
    stone->velocityY = STONE_VY;
}

}  // namespace varnholt
