#pragma once
// The catapult's stone: thrown in an arc under gravity (+2 px/s in x and
// +9 px/s in y per 16.6 ms of frame time), it strikes only the wall, once it
// crosses the wall line: a hit clip on the wall, then a tenth of its damage
// (see WallDamage) unless the wall is invulnerable.
#include "inGame/model/base/MovingGameObject.h"

namespace varnholt {

class CatapultBullet : public MovingGameObject {
public:
    // The view ("stone" of the in-battle atlas, centred) spins one turn per
    // 0.2 s and goes on top of the row's middle layer; heroId, the catapult's
    // row, plays no part in the stone's rules.
    CatapultBullet(int heroId, int damage, int row, bool joinRegistry = true);

    void update(double dt) override;

    [[nodiscard]] int damage() const { return _damage; }

protected:
    virtual void onWallHitted();

    int _damage;
};

}  // namespace varnholt
