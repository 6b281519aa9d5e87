#pragma once
// The normal ranged attack of the player's heroes and of the monsters that
// fight for the player: it flies right at 600 px/s and strikes the first
// hittable monster of its row, more with a piercing weapon, and carries the
// weapon's effects (knock-back, a buff, a killing shot drawn from the battle
// stream, breaking obstacles); past its range it is gone.
#include <memory>

#include "inGame/model/bullet/NormalAtkBullet.h"

namespace varnholt {

class ItemSDS;

class HeroBullet : public NormalAtkBullet {
public:
    static constexpr double SPEED = 600;
    // The buffs whose weapons show their own shot.
    static constexpr int ICE_BUFF = 90070;
    static constexpr int THUNDER_BUFF = 90069;

    // weapon: the shooter's, or null (one strike, no effects).
    HeroBullet(int heroId, int damage, int row, int range, std::shared_ptr<const ItemSDS> weapon);

    void update(double dt) override;
    void dispose() override;

    [[nodiscard]] int hitLimit() const { return _hitLimit; }
    [[nodiscard]] bool isOneShot() const { return _isOneShot; }
    [[nodiscard]] bool oneShotStone() const { return _oneShotStone; }

protected:
    // "bingfeng_view_" or "leiji_view_" for a buff weapon laying 90070 or
    // 90069, else the shooter's own.
    [[nodiscard]] static ViewPtr getBulletView(const HeroSDS& row, const std::shared_ptr<const ItemSDS>& weapon);

    std::shared_ptr<const ItemSDS> _weapon;
    int _hitLimit = 1;
    bool _isOneShot = false;
    bool _oneShotStone = false;
};

}  // namespace varnholt
