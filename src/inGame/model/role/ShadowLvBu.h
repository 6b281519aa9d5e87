#pragma once
// The shadow warrior of Lü Bu's skills: a short-lived fighter that does not
// walk and cannot be hit. It is born on its cell, strikes its own row and the
// two beside it every SKILL_TIMER ms and leaves after DISP_TIMER ms. The
// registry keeps it in its update list only, so no one targets it, arrows
// pass it by and no hit or buff reaches it.
//
// A shadow of the player's side kills the ordinary monsters in its reach
// outright and hurts bosses; one of the enemy side (isFromBoss, its figure
// turned to face left) hurts the player's heroes. Each strike deals the
// summoner's normal-attack damage taken when the shadow was made.
#include "inGame/model/role/ARole.h"

namespace varnholt {

class ShadowLvBu : public ARole {
public:
    static constexpr int DISP_TIMER = 10000;
    static constexpr int SKILL_TIMER = 4000;

    ShadowLvBu(int heroId, RoleViewPtr view, int row, int damage, bool enemySide = false);

    // Joins the field in BORN with its life and a first strike drawn below
    // SKILL_TIMER on the battle stream.
    void addToScene() override;
    void update(double dt) override;

    [[nodiscard]] int dispTimer() const { return _dispTimer; }
    [[nodiscard]] int skillTimer() const { return _skillTimer; }
    [[nodiscard]] int damage() const { return _damage; }

    const bool isFromBoss;

protected:
    void onSkillHitPointFrame() override;
    void onSkillEnd() override;

private:
    int _dispTimer = 0;
    int _skillTimer = 0;
    int _damage;
};

}  // namespace varnholt
