#pragma once
// The fighter of the player's side that acts by itself: the player's heroes
// (Hero), the assisting friend's hero (AssistHero) and the protected ally
// (NPC). It stands on its grid cell (it never walks and is never pushed),
// takes its HP, attack and defence from its hero record with the equipment,
// strikes the monsters (or, with an obstacle-breaking weapon, the obstacles)
// that come into its reach — in melee for warriors, with hero shots for mages
// and archers —, casts its skill by itself when its automatic skill is on and
// the field calls for it, and keeps its own cooldown timer.
//
// Equipment at the last stand: the one-HP armour (1 HP, 5 s of death
// immunity, once), the revive rings (full HP instead of death, once per ring)
// and the delayed-revive rings (a revival `delay` s after every death, on the
// battle juggler). A fallen role stays on its cell as a tombstone until it is
// revived or the battle ends.
//
// Making one: GameObject::create<T>(record, …). The record is kept at
// construction; init() then takes the equipment and the skill from it before
// the role base derives the think period and the range, and the subclasses'
// init() apply their lord-skill factors after that. A record without a skill
// makes a role that never casts (one trace line).
//
// The later shots of a multi-shot weapon wait on ValueTween (its clock runs
// through the battle's pauses), bound to the battle owner; none is fired once
// the role has fallen or the battle is gone.
#include <memory>

#include "inGame/model/role/ABaseHeroRole.h"
#include "inGame/view/IBattleViewFactory.h"

namespace engine {
class DelayedCall;
}

namespace varnholt {

class BlockItems;
class HeroInfo;
class Monster;

class ASkillAIRole : public ABaseHeroRole {
public:
    static constexpr int MIANSI_TIME = 5000;

    // A null record makes a bare role (heroId 0) that never enters a battle.
    ASkillAIRole(std::shared_ptr<HeroInfo> info, RoleViewPtr view, int row);
    // A role of a hero row without a record (registry and HUD tests): its
    // stats stay as set, it has no equipment and no skill.
    ASkillAIRole(int heroId, RoleViewPtr view, int row) : ABaseHeroRole(heroId, std::move(view), row) {}

    // Joins the field: registry and row layer, stats, a think timer started at
    // a draw below half the think period, IDLE.
    void addToScene() override;
    // The cooldown timer back to 0, then the cast.
    void castSkillBegin() override;
    // Back to life at full HP (cost > 0: the player's paid revival).
    virtual void revive(int cost = 0);
    int beHitted(double damage, int hitType, int quality = 0, bool oneShot = false, bool trueDamage = false) override;
    // The last stand of the equipment, the HUD's bar, the delayed revival.
    void setCurHP(double value) override;
    void update(double dt) override;
    void dispose() override;

    // The skill fits the field (see the cpp), the cooldown being over.
    [[nodiscard]] bool isSkillCastable() const;
    [[nodiscard]] bool autoSkill() const { return _autoSkill; }
    [[nodiscard]] double skillCDTimer() const { return _skillCDTimer; }
    [[nodiscard]] int skillCD() const { return _skillCD; }
    [[nodiscard]] int miansiTimer() const { return _miansiTimer; }
    [[nodiscard]] bool oneShotStone() const { return _oneShotStone; }

protected:
    // The view of that kind for the record's hero and level (none without a
    // record or a view factory).
    [[nodiscard]] static RoleViewPtr makeView(const std::shared_ptr<HeroInfo>& info, RoleViewKind kind);

    void init() override;

    [[nodiscard]] virtual int getBaseSkillCD() const;
    virtual void tryToCastSkill() { castSkillBegin(); }
    virtual void initProp();
    [[nodiscard]] virtual double getBaseDef() const;
    [[nodiscard]] virtual double getBaseFullHP() const;

    bool think() override;
    // Starts a normal attack on an obstacle or a monster in reach.
    bool tryToNormalAtk();
    void updateIdle(double dt) override;
    void onAtkEnd() override;
    void dead() override;
    void onDeadEnd() override;

    double _skillCDTimer = 0;
    int _skillCD = 0;
    bool _autoSkill = false;
    bool _oneShotStone = false;
    int _miansiTimer = 0;
    std::shared_ptr<engine::DelayedCall> _delayRevive;

private:
    [[nodiscard]] bool isWarrior() const;
    void storeMonsterAtk(const std::shared_ptr<Monster>& target);
    void storeBlockAtk(const std::shared_ptr<BlockItems>& target);
    // n shots, the i-th after i × spacing s.
    void shots(int count, double spacing);
    void shot();
    [[nodiscard]] int shotCount() const;
};

}  // namespace varnholt
