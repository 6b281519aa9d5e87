#pragma once
// A siege tower carrying a crew of two archers (TankMonster) who shoot at the
// wall from it. Its first fall (stage 1) does not kill it: it lies there, still
// taking arrows and pushes but no buffs, and after its death animation and
// 500 ms it stands again as a wreck (stage 2) with twice its max HP that walks
// on and stops in front of heroes and the wall but never attacks. Its crewmen
// stand up again 3 s after each fall while the tower stands, and all go down
// with it at its final fall.
#include <memory>
#include <vector>

#include "inGame/model/role/monsters/Monster.h"

namespace varnholt {

class Tank : public Monster {
public:
    // The crew is built by the factory (two TankMonster of hero 1006 in the
    // tank's row); none or an empty list: the tank fights alone.
    Tank(int heroId = 0, RoleViewPtr view = nullptr, int row = 0, double hpMulityK = 1,
         std::vector<std::shared_ptr<Monster>> crew = {});

    // 1 the tower, 2 the wreck.
    int curStep = 1;

    // Joins 100 px further right, then its crew joins on the tower.
    void addToScene() override;
    // The level goes to the crew as well.
    void updateByLv(int level) override;
    // None while it lies in its first fall (state DEAD).
    BuffPtr addBuff(int buffId, int hitType, int damage = 0, int forcedTime = 0) override;
    // The player's own heroes only, alive, in the row and to its left, within
    // reach + 60 (warrior rows) or reach − 50.
    [[nodiscard]] std::shared_ptr<ARole> getHeroInRange() override;
    void dispose() override;

    [[nodiscard]] const std::vector<std::shared_ptr<Monster>>& crew() const { return _monsters; }

protected:
    void dead() override;
    bool tryToNomarAtk() override;
    void updatePos(double dt) override;
    void onDeadEnd() override;
    void updateViewAlphaByDead() override;

private:
    // Crewman k (1, 2) at (x + 20, y − 245 + 50k).
    void placeCrew();

    std::vector<std::shared_ptr<Monster>> _monsters;
};

}  // namespace varnholt
