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
//  3. the hit point, view and logic steps: HeroSkillCast, the flow the arena
//     opponents cast through too;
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
class HeroSkillCast;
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
    // The logic of one cast (HeroSkillCast::logic): the skill's hero, wall
    // and crossbow buffs, then the cast type's branch; nothing for an unknown
    // skill.
    virtual void castSkillLogic(int skillId);

    void skillViewBegin(int skillId) override;
    // The hit point of the cast (HeroSkillCast::hitPoint): the view step and
    // (own skill without a pause) the logic; a borrowed skill's logic follows
    // on the global juggler.
    void onSkillHitPointFrame() override;
    void onSkillEnd() override { setState(RoleState::IDLE); }
    // The view step of one skill (HeroSkillCast::view).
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
    friend class HeroSkillCast;

    void updateSkillPauseTime(double dt);
    void checkTrap(double dt);
    void checkStoneTrap();
    void dash();
    // The cell clip(s) of an area strike (types 2 and 15).
    void areaClip(const SkillSDS& skill);
    // Type 5: randomHitCount single-cell strikes 0.1 s apart (battle juggler).
    void queueHitAllMonsters(const SkillSDS& skill);
    void randomHitMonster(int skillId);
    [[nodiscard]] std::weak_ptr<ABaseHeroRole> weakSelf();
    // The skill of a lender drawn for a clone cast; null when none may lend.
    [[nodiscard]] std::shared_ptr<const SkillSDS> drawLenderSkill() const;

    // The special animations of the casts whose shows still run.
    SpecSkillAnimaList _specAnimas;
};

}  // namespace varnholt
