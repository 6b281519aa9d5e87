#pragma once
// A boss's guard: an ordinary soldier of a kind the battle already fields,
// built before the fight with five times that soldier's HP and kept in the
// monster pool's summon cache under the hero id of its boss, who calls it
// onto the field (x 960, a free row) with its summon skill. On the field it
// is a plain monster.
#include "inGame/model/role/monsters/Monster.h"

namespace varnholt {

class Guard : public Monster {
public:
    static constexpr double HP_FACTOR = 5;

    Guard(int heroId, RoleViewPtr view, int row, int masterId)
        : Monster(heroId, std::move(view), row, HP_FACTOR), _masterID(masterId) {}

    // The hero id of the boss that owns it.
    [[nodiscard]] int masterID() const { return _masterID; }

private:
    int _masterID;
};

}  // namespace varnholt
