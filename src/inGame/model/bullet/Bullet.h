#pragma once
// The base of the projectiles that fly along a row (skill projectiles, hero
// shots, monster shots): the row, the damage of one strike, the hit box test,
// the roles already struck (each at most once), the removal 200 px past the
// right edge of the field and the wall hit of a shot.
//
// A projectile joins the registry at once (GameObject::create) and is filed at
// the frame's end, so it first moves in the next frame. Its view goes on top
// of its row's middle layer; its half width comes from the view factory's size
// query when it is made.
#include <memory>
#include <vector>

#include "inGame/model/base/MovingGameObject.h"

namespace varnholt {

class ARole;
class BlockItems;

class Bullet : public MovingGameObject {
public:
    Bullet(ViewPtr view, int damage, int row);

    void update(double dt) override;
    // The base dispose, then the struck list is emptied.
    void dispose() override;

    [[nodiscard]] int vIndex() const { return _vIndex; }
    [[nodiscard]] int damage() const { return _damage; }
    [[nodiscard]] double halfW() const { return _halfW; }
    [[nodiscard]] bool isDisposed() const { return _isDisposed; }

protected:
    // The hit box of a role or an obstacle: |dx| < int(areaWidth / 2) and
    // −(areaHeight − 20) < dy < 20.
    [[nodiscard]] bool checkCollision(const ARole& target) const;
    [[nodiscard]] bool checkCollision(const BlockItems& target) const;
    [[nodiscard]] bool checkBox(const GameObject& target, int areaWidth, int areaHeight) const;
    // A shot's wall hit: a tenth of its damage (see WallDamage), the scene
    // shakes, the projectile is gone; only gone while the wall is invulnerable.
    virtual void onWallHitted();

    [[nodiscard]] bool hasStruck(const GameObject& target) const;
    // Remembers the target and counts the strike off the limit; at 0 the
    // projectile is gone and the answer is false.
    bool countStrike(const std::shared_ptr<GameObject>& target, int& hitLimit);

    int _vIndex;
    int _damage;
    double _halfW = 0;
    bool _isDisposed = false;
    std::vector<std::weak_ptr<GameObject>> _hittedRoles;
};

}  // namespace varnholt
