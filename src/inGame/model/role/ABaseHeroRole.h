#pragma once
// The base of every fighter on the player's side: the player's heroes, the
// assist hero and the protected allies (through ASkillAIRole). The registry
// files each in its player-side list.
//
// It owns the flow of one skill cast:
//  1. castSkillBegin: a clone skill borrows the skill of another hero (quality
//     below 5, drawn on the battle stream); a cast with a pause dims the field,
//     holds every other battle object and the HUD's touch and counts the pause
//     down in the caster's own update; with the portrait show (needAvatarShown,
//     or any cast in the opening battle) the caster itself waits too, for the
//     HUD banner's 800 ms, before its skill view begins;
//  2. skillViewBegin: the Wushuang jumps, the Cao Pi jump and the Lü Bu dash,
//     then the SKILL animation;
//  3. the hit point: castSkill runs the view step (castSkillAnima: the special
//     animation of the row's `specAnima`, else the visual of the cast type) and,
//     without a pause, the logic step at once; a borrowed skill's logic follows
//     on the global juggler after the difference of the two pauses;
//  4. the pause end: the field is released and the logic step (castSkillLogic)
//     runs, once.
// Every frame it also takes the hits of enemy traps and rolling boulders, and
// it is never knocked back. Its buffs stand still during its own pause.
//
// Timed steps of a cast are bound to the battle owner: the battle juggler's
// (banner, Wushuang and dash delays) stop with the scene pause; the global
// juggler's (a borrowed logic, the second clip of the twin-clip skills) run on.
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "data/gameConst/RoleState.h"
#include "engine/core/EventDispatcher.h"
#include "inGame/model/role/ARole.h"
#include "inGame/view/skillAnima/ISpecSkillAnima.h"

namespace varnholt {

class HeroInfo;
class Monster;
class SkillSDS;

class ABaseHeroRole : public ARole {
public:
    // The skills whose area clip is drawn twice, three rows apart, 0.4 s between.
    static constexpr std::array<int, 3> TWIN_CLIP_SKILLS{300001, 300101, 300201};
    // The delay of the twin clip's second one (s, global juggler).
    static constexpr double TWIN_CLIP_DELAY = 0.4;

    using ARole::ARole;

    // Joins the registry and stands (IDLE).
    void addToScene() override {
        ARole::addToScene();
        setState(RoleState::IDLE);
    }

    // The kinds the registry's queries pick by: the assisting friend's hero
    // (drawn with the heroes) and the protected ally (whose end loses a
    // protection battle).
    [[nodiscard]] virtual bool isAssistHero() const { return false; }
    [[nodiscard]] virtual bool isNpc() const { return false; }
    // The role's death has run to its end (a protected ally's).
    [[nodiscard]] virtual bool isDeadEnd() const { return false; }

    // ARoleEvent DEAD, REVIVE and FROZEN_CHANGE (the skill button listens).
    engine::EventDispatcher dispather;

    // The hero record the role was built from (null for a bare role).
    [[nodiscard]] const std::shared_ptr<HeroInfo>& info() const { return _info; }
    // The role's own skill; null for a role without one (which never casts).
    [[nodiscard]] const std::shared_ptr<const SkillSDS>& skillSDS() const { return _skillSDS; }

    // Starts one cast of the own skill; nothing without one.
    virtual void castSkillBegin();
    // Alive: what enemies and enemy skills test.
    [[nodiscard]] bool canHit() const { return !isDead; }
    // Never pushed.
    void hitBack(int, bool = true, bool = true) override {}

    void update(double dt) override;
    void dispose() override;

    // The field pause of the running cast (ms; 0 when none runs), the skill a
    // clone cast borrowed (0: none), the Wushuang jumps struck so far and the
    // points struck from.
    [[nodiscard]] int skillPauseTime() const { return _skillPauseTime; }
    [[nodiscard]] int cloneSkillID() const { return _cloneSkillID; }
    [[nodiscard]] int wushuangCount() const { return _wushuangCount; }
    [[nodiscard]] const std::vector<std::pair<double, double>>& wushuangPoint() const { return _wushuangPoint; }

protected:
    // The logic of one cast: the skill's hero, wall and crossbow buffs, then
    // the cast type's branch (castTypeLogic); nothing for an unknown skill.
    virtual void castSkillLogic(int skillId);
    // The branch of the cast type, after the buff lists (see
    // ABaseHeroRoleSkills.cpp): strikes on areas, rows, cells and every
    // monster, traps and boulders, heals, cooldown resets, the clones' resets,
    // shadow warriors and the boss-killing strikes.
    virtual void castTypeLogic(const SkillSDS& skill);

    void skillViewBegin(int skillId) override;
    void onSkillHitPointFrame() override;
    void onSkillEnd() override { setState(RoleState::IDLE); }
    // The view step, then (own skill without a pause) the logic; a borrowed
    // skill's logic follows on the global juggler.
    void castSkill(int skillId, bool own = true);
    void castSkillAnima(int skillId);
    // Buffs stand still during the role's own pause.
    void updateBuffs(double dt) override;
    // The server id the HUD's bar of this role is keyed by.
    [[nodiscard]] virtual int hudSid() const;

    std::shared_ptr<HeroInfo> _info;
    std::shared_ptr<const SkillSDS> _skillSDS;
    int _skillPauseTime = 0;
    bool _doubleAtked = false;
    int _cloneSkillID = 0;
    int _wushuangCount = 0;
    std::vector<std::pair<double, double>> _wushuangPoint;
    double _ox = 0, _oy = 0;
    double _tempX = 0, _tempY = 0;

private:
    void updateSkillPauseTime(double dt);
    void checkTrap(double dt);
    void checkStoneTrap();
    void dash();
    void handleHeroBuffs(const SkillSDS& skill);
    void handleWallBuffs(const SkillSDS& skill);
    void handleBowBuffs(const SkillSDS& skill);
    // The cell clip(s) of an area strike (types 2 and 15).
    void areaClip(const SkillSDS& skill);

    // ---- the cast types' branches (ABaseHeroRoleSkills.cpp) ----
    // Types 2 and 15: the front area worked out from (x, y).
    void frontAreaHit(const SkillSDS& skill, double x, double y);
    // Types 3, 4: every hittable monster, its debuffs, skill damage.
    void allMonsterHit(const SkillSDS& skill);
    // Type 99: every hittable monster with the debuff of the element drawn.
    void allMonsterHitRandomBuff(const SkillSDS& skill);
    // Type 19: the spread-out centres nearest the wall and all within 105 px.
    void randomAreaHit(const SkillSDS& skill);
    // Type 5: randomHitCount single-cell strikes 0.1 s apart (battle juggler).
    void queueHitAllMonsters(const SkillSDS& skill);
    void randomHitMonster(int skillId);
    void aroundHit(const SkillSDS& skill);
    void frontAndBackWingHit(const SkillSDS& skill);
    void starAreaHit(const SkillSDS& skill, bool square);
    void lineContainSelfLineHit(const SkillSDS& skill);
    void lineTrap(const SkillSDS& skill);
    void addRoundTrap(const SkillSDS& skill, ARole& at, int damage);
    void lineStone(const SkillSDS& skill);
    // Heals: to full HP with the row's resHit on the target.
    void healHero(ARole& role, const SkillSDS& skill);
    void heallAllHeros(const SkillSDS& skill);
    void heallAllNpcs(const SkillSDS& skill);
    // The live hero (and, with npcs, protected ally) of the lowest HP
    // fraction, the earlier on a tie; never an assist hero.
    [[nodiscard]] std::shared_ptr<ABaseHeroRole> getLowestHpHero(bool npcs) const;
    // Types 33, 34, 36: the two shadow warriors.
    void createShadowLvBu();
    void createSingleShadowLvbu(int row);
    // The row among 0, 3 and 6 with the fewest monsters (the lower on a tie).
    [[nodiscard]] static int getLeastMonsterLine();
    // The target of Lü Bu's strike: the first hittable Boss, else the first
    // hittable monster; null when none.
    [[nodiscard]] static std::shared_ptr<Monster> getLvBuHitTarget();
    void lvBuStrike(const SkillSDS& skill);
    void caoPiStrike(const SkillSDS& skill);
    void caoJieStrike(const SkillSDS& skill);
    [[nodiscard]] std::weak_ptr<ABaseHeroRole> weakSelf();
    // The skill of a lender drawn for a clone cast; null when none may lend.
    [[nodiscard]] std::shared_ptr<const SkillSDS> drawLenderSkill() const;

    // The special animations of the casts so far (each lives until the role goes).
    std::vector<SpecSkillAnimaPtr> _specAnimas;
    bool _disposed = false;
};

}  // namespace varnholt
