#pragma once
// One hero of the arena opponent's line-up: a boss built from that hero's
// record that marches, attacks and takes hits like a boss, but casts the
// hero's own skill through the heroes' cast flow (HeroSkillCast) for the
// enemy side: at the player's heroes and the wall.
//
// Its numbers: the arena parameters of the battle description (1 the skill
// damage, 2 the skill damage on the wall, 3 the HP, 4 the player's skill hits
// on it), the arena rank rows of both players (HP, defence and cooldown by
// the player's own, both damages by the opponent's) and the opponent side's
// master skill (value / 100 raised to 1 + count / 4 for the heroes it fits).
//
// Set-up in two phases: the constructor keeps the record and its skill row;
// the boss's init() then builds the skill set-up from them (initBossSkill:
// the wall-invisibility break in the boss list, one cooldown slot for the own
// skill), after which the think period and the reach take their
// master-skill factors.
//
// Clone casts (types 29, 30, 35) borrow the skill of another opponent hero
// below quality 5 (drawn on the battle stream): the field is held for the
// borrowed skill's pause, the borrowed view runs at the hit point and the
// borrowed logic after the difference of the two pauses on the global
// juggler (bound to the battle owner); the own logic at the pause end resets
// the lender's cooldown (30) or every other one's (35). With no one to lend
// nothing is held and nothing is cast.
//
// Draws (cooldown resets, shadow columns, the lender) come from the battle
// stream and never from an empty list.
#include <memory>
#include <string>
#include <vector>

#include "inGame/model/role/monsters/Boss.h"
#include "inGame/ui/IBattleHud.h"
#include "inGame/view/skillAnima/ISpecSkillAnima.h"

namespace varnholt {

class HeroInfo;
class HeroSkillCast;
class SkillSDS;

class PvpBoss : public Boss {
public:
    // The start columns of an enemy shadow warrior: Random.range(4, 7).
    static constexpr int SHADOW_COLUMN_FROM = 4;
    static constexpr int SHADOW_COLUMN_TO = 7;

    PvpBoss(std::shared_ptr<HeroInfo> info, RoleViewPtr view, int row);

    // The HUD icon of this hero (none: a death changes no icon).
    void registerIcon(std::shared_ptr<IBattleHud::PvpBossIcon> icon) { _icon = std::move(icon); }
    [[nodiscard]] const std::shared_ptr<IBattleHud::PvpBossIcon>& icon() const { return _icon; }
    [[nodiscard]] const std::shared_ptr<HeroInfo>& info() const { return _info; }
    [[nodiscard]] const std::shared_ptr<const SkillSDS>& skillSDS() const { return _skillSDS; }
    // The hero id of the team-mate the last clone cast borrowed from (0 none).
    [[nodiscard]] int lenderHeroID() const { return _lenderHeroID; }
    [[nodiscard]] int cloneSkillID() const { return _cloneSkillID; }

    // value × (master value / 100) ^ (1 + count / 4) when the opponent side's
    // master skill is of that type and fits this hero; else value.
    [[nodiscard]] double modifyDataByMSkill(double value, int type) const;

    // Each cooldown slot's remaining time anew: Random.range(2000, 5000) ms.
    void resetCD();
    // resetCD on up to n other opponent heroes below quality 5, in registry order.
    void resetBossCDs(int skillId, int n);

    // The type-7, -8 and -9 master-skill factors and parameter 4 on skill hits.
    int beHitted(double damage, int hitType, int quality = 0, bool oneShot = false, bool trueDamage = false) override;
    // The arrow × type 7 × the damage reductions, then the boss's arrow step
    // (whose intake applies both once more).
    void playerHitted(int damage, int quality, int critN = 1, int buffId = 0, int forcedTime = 0) override;
    void initProps() override;
    [[nodiscard]] double getBaseFullHP() const override;
    [[nodiscard]] double getBaseDef() const override;
    [[nodiscard]] int getNormalAtkDamage() override;
    [[nodiscard]] int getSkillDamage(const SkillSDS& skill) override;
    void dispose() override;

protected:
    void init() override;
    void initBossSkill() override;
    // An opponent's lines are its hero's row outside the campaign (chapter
    // and level 0); without one it says nothing, which is no fault.
    [[nodiscard]] std::shared_ptr<const BossDialogSDS> findDialog() const override;
    void skillHero(int skillId) override;
    void castSkillBegin(int skillId) override;
    void castSkill(int skillId) override;
    void castSkillView(int skillId) override;
    void castSkillLogic(int skillId) override;
    void skillWallHit(int skillId) override;
    void dead() override;
    bool showAnima(const std::string& s) override;

private:
    friend class HeroSkillCast;

    // The other opponent heroes below quality 5 that may lend their skill.
    [[nodiscard]] std::vector<std::shared_ptr<PvpBoss>> lenders() const;
    [[nodiscard]] static std::vector<std::shared_ptr<PvpBoss>> liveOpponents();
    // The own logic of a clone cast at its pause end: the lender's cooldown
    // (30) or every other one's (35) starts anew.
    void cloneResets(const SkillSDS& skill);

    std::shared_ptr<HeroInfo> _info;
    std::shared_ptr<const SkillSDS> _skillSDS;
    std::shared_ptr<IBattleHud::PvpBossIcon> _icon;
    int _lenderHeroID = 0;
    // The special animations of the casts whose shows still run.
    SpecSkillAnimaList _specAnimas;
};

}  // namespace varnholt
