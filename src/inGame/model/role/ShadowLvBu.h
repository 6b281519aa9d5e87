#pragma once
// The shadow warrior of Lü Bu's skills: a short-lived fighter that stands on
// its cell, cannot be hit and strikes its own row and the two beside it every
// 4000 ms, leaving after 10000 ms. The player's shadows kill every ordinary
// monster in reach outright and hurt bosses by the summoner's normal-attack
// damage; an enemy shadow (isFromBoss, summoned by an arena opponent) faces
// left and hurts the player's heroes (not the assist hero nor the allies).
//
// The registry files it only in its update list: monsters never target it,
// arrows and projectiles pass it by, no hit or buff reaches it.
//
// States: BORN until its birth animation ends, IDLE, SKILL while striking
// (the strike lands at the skill's hit point), DISP while leaving; when DISP
// ends it is removed at once, without the fade. The strike timer runs in
// every state, so a strike that falls due while it leaves brings it back to
// SKILL, and it leaves again after that strike.
//
// Making one: GameObject::create<ShadowLvBu>(heroId, view, row, damage,
// enemySide), placed by its summoner, then addToScene(); or summon(…), which
// makes the view through the battle's view factory and does all of it.
#include <memory>

#include "inGame/model/role/ARole.h"

namespace varnholt {

class ShadowLvBu : public ARole {
public:
    static constexpr int DISP_TIMER = 10000;
    static constexpr int SKILL_TIMER = 4000;
    // The x reach of a strike, exclusive: the player's shadow 150 behind and
    // 360 ahead (2 cells + 10 and 5 cells + 10), the enemy's 430 ahead to the
    // left and 150 behind.
    static constexpr double PLAYER_BEHIND = 150;
    static constexpr double PLAYER_AHEAD = 360;
    static constexpr double ENEMY_AHEAD = 430;
    static constexpr double ENEMY_BEHIND = 150;
    // A cell is free for a shadow when no player-side role of its row stands
    // this close to the cell's centre.
    static constexpr double FREE_CELL_DISTANCE = 35;

    // The hero row of the summoner gives the hit area, view and values; the
    // enemy side's view is turned to face left. It does not join the registry
    // until addToScene.
    ShadowLvBu(int heroId, RoleViewPtr view, int row, int damage, bool enemySide = false);

    // A shadow of the summoner's hero row made with the battle's view factory,
    // placed at (x, the row's line) and joined; null without a battle.
    static std::shared_ptr<ShadowLvBu> summon(int heroId, int row, double x, int damage, bool enemySide = false);
    // The column a player's shadow takes on the row from start column s: s,
    // s − 1, … 0, the first free one; when none is, s + 1, s + 2, … the first
    // free one (the last column when the whole row is taken).
    [[nodiscard]] static int freeColumn(int row, int start);

    // Joins the registry and the row's layer, enters BORN, with 10000 ms of
    // life and the first strike drawn from 0 … 3999 ms (battle stream).
    void addToScene() override;
    // The role update, then the life countdown, then the strike timer.
    void update(double dt) override;

    // True for a shadow of the enemy side.
    bool isFromBoss = false;
    [[nodiscard]] int damage() const { return _damage; }
    [[nodiscard]] int dispTimer() const { return _dispTimer; }
    [[nodiscard]] int skillTimer() const { return _skillTimer; }
    // The strikes landed so far.
    [[nodiscard]] int strikes() const { return _strikes; }

protected:
    void init() override;
    // The strike; no skill sound (the shadow has no skill of its own).
    void onSkillHitPointFrame() override;
    void onSkillEnd() override;

private:
    void strike();

    int _dispTimer = 0;
    int _skillTimer = 0;
    int _damage = 0;
    int _strikes = 0;
};

}  // namespace varnholt
