#pragma once
// The world boss of a raid strike (hero 9999 in the first raid, 9999999 in
// the second): it stands in row 5 and never dies in the battle, whatever its
// HP; the server keeps its HP and sums every player's strikes.
//
// So far only what the raid end panels read: the tally of the strike and the
// HP setter that keeps it. Its joining, stats, strikes, intake and retreat
// join with the special enemies.
#include "inGame/model/role/monsters/Monster.h"

namespace varnholt {

class RaidBoss : public Monster {
public:
    // The row every raid boss stands in.
    static constexpr int ROW = 5;

    // The damage of the current strike: every HP loss of the raid boss since
    // the last one was built, in full (also what goes beyond the HP left and
    // every hit taken after it reached 0). The end panels read it after the
    // battle, so it outlives the boss.
    static inline double totalDamage = 0;

    // A new boss starts the tally at 0.
    explicit RaidBoss(int heroId = 0, RoleViewPtr view = nullptr);

    // Tallies a loss, refreshes the view's damage display, then clamps; 0 HP
    // never leads to death.
    void setCurHP(double value) override;
};

}  // namespace varnholt
