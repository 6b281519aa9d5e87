#pragma once
// A soldier with two lives. Its first death (stage 1) does not kill it: it
// stands where it fell, still spending arrows but taking no buffs, for at most
// 2000 ms (or until its death animation and 500 ms have run), then rises at
// stage 2 with a third of its max HP and half its attack. The second death is
// an ordinary one and counts once. In the opening battle, while
// GameScene::forceStepMonsterNoDead is set, it cannot fall at stage 1.
#include "inGame/model/role/monsters/Monster.h"

namespace varnholt {

class StepMonster : public Monster {
public:
    static constexpr int STEP1_DEAD_TIME = 2000;

    explicit StepMonster(int heroId = 0, RoleViewPtr view = nullptr, int row = 0, double hpMulityK = 1);

    int curStep = 1;

    void dispose() override;
    void setCurHP(double value) override;
    void update(double dt) override;
    // None while the first death runs (its timer or the state DEAD).
    BuffPtr addBuff(int buffId, int hitType, int damage = 0, int forcedTime = 0) override;
    // Stage 2: int(the role's attack / 2).
    [[nodiscard]] int atk() const override;

    [[nodiscard]] int step1DeadTimer() const { return _step1DeadTimer; }

protected:
    void dead() override;
    void onDeadEnd() override;
    void updateViewAlphaByDead() override;

private:
    void rise();

    int _step1DeadTimer = 0;
};

}  // namespace varnholt
