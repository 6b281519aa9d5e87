/*
 * Gives row projectiles their shared flight, box test, strike bookkeeping and wall hit. Subclasses
 * look for targets in their own update, skip those hasStruck reports, and pass each new one to
 * countStrike, which may dispose the projectile.
 */
#include "inGame/model/bullet/Bullet.h"

#include <algorithm>
#include <cmath>

#include "data/gameConst/GameConstData.h"
#include "data/gameConst/WallTalentConst.h"
#include "engine/display/DisplayObject.h"
#include "inGame/GameFactory.h"
#include "inGame/model/WallDamage.h"
#include "inGame/model/role/ARole.h"
#include "inGame/model/role/BlockItems.h"
#include "inGame/view/IBattleViewFactory.h"

namespace varnholt {

Bullet::Bullet(ViewPtr view, int damage, int row) : MovingGameObject(std::move(view)), _vIndex(row), _damage(damage) {
    GameFactory::addToLine(row, _view);
    if (_view && GameFactory::viewFactory) _halfW = GameFactory::viewFactory->sizeOf(*_view).width / 2;
}

void Bullet::update(double dt) {
    MovingGameObject::update(dt);
    // The whole view must be well out of sight: with a 960 px field and a half width of 30, it
    // goes once x passes 1190.
    if (_x - _halfW - 200 > GameConstData::INGAME_WIDTH) dispose();
}

void Bullet::dispose() {
    if (_isDisposed) return;
    _isDisposed = true;
    MovingGameObject::dispose();
    _hittedRoles.clear();
}

bool Bullet::checkBox(const GameObject& target, int areaWidth, int areaHeight) const {
    // Integer division: a width of 45 gives 22. With a height of 80 the projectile may be up to 60
    // px above the target's y or 20 below, both ends excluded.
    const int w = areaWidth / 2;
    const double dy = _y - target.y();
    return std::abs(_x - target.x()) < w && -(areaHeight - 20) < dy && dy < 20;
}

bool Bullet::checkCollision(const ARole& target) const {
    return checkBox(target, target.areaWidth, target.areaHeight);
}

bool Bullet::checkCollision(const BlockItems& target) const {
    return checkBox(target, target.areaWidth, target.areaHeight);
}

void Bullet::onWallHitted() {
    if (!WallDamage::isInvi())
        WallDamage::strike(WallDamage::of(_damage, 10, WallTalentConst::ID_WALL_RANGE_DAMAGE_DEC));
    dispose();
}

bool Bullet::hasStruck(const GameObject& target) const {
    // A struck role that no longer exists locks to null and matches nothing.
    return std::any_of(_hittedRoles.begin(), _hittedRoles.end(),
                       [&](const std::weak_ptr<GameObject>& struck) { return struck.lock().get() == &target; });
}

bool Bullet::countStrike(const std::shared_ptr<GameObject>& target, int& hitLimit) {
    _hittedRoles.push_back(target);
    // A limit of 2 drops to 1 and flies on, then to 0 and ends. On false the caller must stop,
    // because dispose has emptied the struck list.
    if (--hitLimit > 0) return true;
    dispose();
    return false;
}

}  // namespace varnholt
