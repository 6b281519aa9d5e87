#pragma once
// A transport boat of sea battles: it never fights or decides, sails towards
// the wall until it is 125 px right of its row's land edge, then lies there in
// IDLE and lands its crew one by one, 0.2 s apart on the battle juggler, the
// last-built crewman first. A boat destroyed before or during the landing lands
// no more; those crewmen never enter the field. Outside a sea battle every row
// reads the wall line 170 as its edge.
#include <memory>
#include <vector>

#include "inGame/model/role/monsters/Monster.h"

namespace varnholt {

class MonsterBoat : public Monster {
public:
    // POS_INTER_HALF + 90: how far right of the land edge it stops.
    static constexpr int LANDING_GAP = 125;
    static constexpr double LANDING_INTERVAL = 0.2;

    MonsterBoat(int heroId = 0, RoleViewPtr view = nullptr, int row = 0,
                std::vector<std::shared_ptr<Monster>> crew = {}, double hpMulityK = 1);

    [[nodiscard]] bool inSkillCastableState() const override { return false; }
    void dispose() override;

    [[nodiscard]] const std::vector<std::shared_ptr<Monster>>& crew() const { return _monsters; }
    // The land edge of the boat's row (170 without one).
    [[nodiscard]] int landEdge() const;

protected:
    void updateState(double dt) override;
    bool tryToNomarAtk() override { return false; }

private:
    void landOne();

    std::vector<std::shared_ptr<Monster>> _monsters;
};

}  // namespace varnholt
