#pragma once
// The battle role of one of the player's own heroes of the battle line-up: an
// AI hero whose stats are scaled by the player's arena rank (HP, defence,
// cooldown, normal-attack and skill damage) and by the lord skills (the
// player's own, its exponent growing with each line-up hero sharing it, and
// the assisting friend's), tied to its HUD skill button, casting by itself
// only in automatic battle, and reporting its values to the battle statistics
// every 51st update.
//
// A default-built Hero is a bare record for the result report (its `sid` and
// `isDead` settable); it never enters a battle.
#include <functional>
#include <memory>

#include "inGame/model/role/ASkillAIRole.h"

namespace varnholt {

class HeroInfo;

class Hero : public ASkillAIRole {
public:
    Hero() : ASkillAIRole(nullptr, nullptr, 0) {}
    // The hero of that record in the row, with the hero view of its level
    // (none without a view factory).
    Hero(std::shared_ptr<HeroInfo> info, int row);
    Hero(int heroId, RoleViewPtr view, int row) : ASkillAIRole(heroId, std::move(view), row) {}

    // The server id of the owned hero it stands for.
    int sid = 0;

    // Told of every cast this hero begins, by tap or by itself (the HUD's
    // tests watch the button through it).
    static inline std::function<void(Hero&)> castSkillHook;
    void castSkillBegin() override;

    // Mirrors the skill button's cooldown; becoming true shows the view's
    // skill-ready cue.
    [[nodiscard]] bool isInCooldown() const { return _isInCooldown; }
    void setIsInCooldown(bool on);
    // The automatic battle switch reaches every hero.
    void setAutoSkill(bool on) { _autoSkill = on; }

    // The value through the battle's lord skill of that type when it suits
    // this hero (× (value / 100) ^ (1 + sharing heroes / 4)), then through the
    // assisting friend's lord skill of that type (× value / 100).
    [[nodiscard]] double modifyDataByMSkill(double value, int type) const;

    void update(double dt) override;
    int beHitted(double damage, int hitType, int quality = 0, bool oneShot = false, bool trueDamage = false) override;
    void setCurHP(double value) override;
    [[nodiscard]] int getNormalAtkDamage() override;
    [[nodiscard]] int getSkillDamage(const SkillSDS& skill) override;

protected:
    void init() override;
    void initProp() override;
    [[nodiscard]] double getBaseFullHP() const override;
    [[nodiscard]] double getBaseDef() const override;
    [[nodiscard]] int getBaseSkillCD() const override;
    void tryToCastSkill() override;
    bool showAnima(const std::string& s) override;
    void onFrozenChange() override;
    [[nodiscard]] int hudSid() const override { return sid; }

private:
    int _statCounter = 0;
    bool _isInCooldown = false;
};

}  // namespace varnholt
