#pragma once
// A siege catapult: it walks in until x 820 (650 px in front of the wall line),
// stops there for good and throws stones at the wall only. It has no role
// targets, is special (never charmed) and shows every buff four times.
#include "inGame/model/role/monsters/Monster.h"

namespace varnholt {

class Catapult : public Monster {
public:
    // Where every catapult stops: the wall line 170 + 650.
    static constexpr int STOP_X = 820;

    explicit Catapult(int heroId = 0, RoleViewPtr view = nullptr, int row = 0, double hpMulityK = 1);

    // Joins 100 px further right.
    void addToScene() override;
    // Never a role: a catapult aims at the wall only.
    [[nodiscard]] std::shared_ptr<ARole> getHeroInRange() override { return nullptr; }
    // x ≤ 820, which never moves.
    [[nodiscard]] bool inAtkWallRange() override;

protected:
    bool tryToNomarAtk() override;
    void onIDLEBegin() override;
    // A stone from (x − 12, y − 220) at (−550, −300) px/s that strikes only the wall.
    void shot() override;
};

}  // namespace varnholt
