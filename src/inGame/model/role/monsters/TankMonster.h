#pragma once
// An archer on a siege tower (Tank): it never walks and is never pushed; it
// shoots at the wall once the wall is within its reach from where the tower
// carries it. When it falls while its tower stands it fades, stays invisible
// for 3000 ms and stands up again with full HP; once the tower falls for good
// (parentDead) it is disposed in its next frame.
#include "inGame/model/role/monsters/Monster.h"

namespace varnholt {

class TankMonster : public Monster {
public:
    static constexpr int REVIVE_TIME = 3000;

    explicit TankMonster(int heroId = 0, RoleViewPtr view = nullptr, int row = 0, double hpMulityK = 1);

    // Set by its tank's final fall.
    bool parentDead = false;

    // MOVE reads IDLE: it never walks.
    void setState(const std::string& s) override;
    [[nodiscard]] std::shared_ptr<ARole> getHeroInRange() override { return nullptr; }
    void hitBack(int quality, bool second = true, bool capped = true) override;
    void update(double dt) override;
    void dispose() override;
    // Alive again: IDLE, full HP, visible, the view's revival.
    void revive();

    [[nodiscard]] int reviveTimer() const { return _reviveTimer; }

protected:
    void onDeadEnd() override;

private:
    int _reviveTimer = 0;
};

}  // namespace varnholt
