#pragma once
// The normal ranged attack of a role: the shooter's projectile look (its hero
// row's bulletRes clip of the in-battle atlas), its start and how far it
// flies. The base of the hero shot and the monster shot.
#include <memory>

#include "inGame/model/bullet/Bullet.h"

namespace varnholt {

class HeroSDS;

class NormalAtkBullet : public Bullet {
public:
    // view: what the subclass shows (getBulletView of the row by default).
    NormalAtkBullet(int heroId, int damage, int row, int range, ViewPtr view);

    // Places the shot and records x as its start.
    void initPos(double x, double y);

    [[nodiscard]] int range() const { return _range; }
    [[nodiscard]] double baseX() const { return _baseX; }

protected:
    // The clip bulletRes + "_" of the in-battle atlas, centred, on no clock
    // (it shows its first frame).
    [[nodiscard]] static ViewPtr getBulletView(const HeroSDS& row);

    std::shared_ptr<const HeroSDS> _sds;
    double _baseX = 0;
    int _range;
};

}  // namespace varnholt
