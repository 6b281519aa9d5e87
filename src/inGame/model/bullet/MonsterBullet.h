#pragma once
// The normal ranged attack of monsters, bosses and arena opponents: it flies
// left at 400 px/s and strikes exactly one target, the first live player-side
// role of its row in its box, else the first charmed monster of its row, else
// the wall (a tenth of its damage); past its range it is gone.
#include "inGame/model/bullet/NormalAtkBullet.h"

namespace varnholt {

class MonsterBullet : public NormalAtkBullet {
public:
    static constexpr double SPEED = -400;

    MonsterBullet(int heroId, int damage, int row, int range);

    void update(double dt) override;
};

}  // namespace varnholt
