#pragma once
// The targets of the wood-man training battle: they pop up at a random place,
// stand still for their kind's time and vanish again; the player scores by
// shooting them down first. Every hit is worth the target's max HP (half for
// the gold man) and pushes nothing; a target takes no buff. A fall tells the
// scene its worth: the wood man 1 point, the gold man 3 (with its "+3"), the
// hostage costs a heart, the heart man refills the hearts. A target that
// vanishes counts as killed but scores nothing.
#include "inGame/model/role/monsters/Monster.h"

namespace varnholt {

class WoodMan : public Monster {
public:
    // Where targets appear: Random.range(270, 860) on the battle stream.
    static constexpr int MIN_X = 270;
    static constexpr int MAX_X = 860;

    explicit WoodMan(int heroId = 0, RoleViewPtr view = nullptr, int row = 0);

    // Standing time of a class type (0 for one outside the four kinds).
    [[nodiscard]] static int standingTime(int classType);

    void addToScene() override;
    BuffPtr addBuff(int, int, int = 0, int = 0) override { return nullptr; }
    int beHitted(double damage, int hitType, int quality = 0, bool oneShot = false, bool trueDamage = false) override;

    [[nodiscard]] int dispTimer() const { return _dispTimer; }

protected:
    void updateState(double dt) override;
    void findEnmay() override {}
    bool think() override { return false; }

private:
    void award();

    int _dispTimer = 0;
};

}  // namespace varnholt
