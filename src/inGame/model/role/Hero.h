#pragma once
// The battle role of one of the player's heroes. So far what the registry, the
// re-placement, the role factory, the result report and the HUD's skill button
// use: the hero it stands for and its view, its events on `dispather`, its
// revive, the cooldown flag its button mirrors and the lord-skill factor.
// The AI (targets, normal attacks, its own skill timer and the cast flow with
// its banner and pause) joins with the heroes' cast flow; until then
// castSkillBegin only restarts the skill timer and notifies castSkillHook.
#include <functional>
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "inGame/model/role/ABaseHeroRole.h"

namespace varnholt {

class HeroInfo;

class Hero : public ABaseHeroRole {
public:
    using ABaseHeroRole::ABaseHeroRole;
    // The hero of that record in the row, with the hero view of its level
    // (none without a view factory).
    Hero(std::shared_ptr<HeroInfo> info, int row);

    // The server id of the owned hero it stands for.
    int sid = 0;
    [[nodiscard]] const std::shared_ptr<HeroInfo>& info() const { return _info; }

    // ARoleEvent DEAD, REVIVE and FROZEN_CHANGE (the skill button listens).
    engine::EventDispatcher dispather;

    // The player's tap (or the hero's own decision in auto battle) to cast its
    // skill: the hero's skill timer starts again and the cast begins.
    void castSkillBegin();
    // Called by castSkillBegin with the hero until the cast flow is built
    // (tests watch casts through it).
    static inline std::function<void(Hero&)> castSkillHook;
    [[nodiscard]] int skillTimer() const { return _skillTimer; }

    // Back to life: buffs cleared, full HP, standing; the cost leaves the
    // player's gold and, above 0, is reported to the game server; the view
    // shows the revive; then REVIVE.
    void revive(int cost);

    // Mirrors the skill button's cooldown.
    [[nodiscard]] bool isInCooldown() const { return _isInCooldown; }
    void setIsInCooldown(bool on) { _isInCooldown = on; }

    // The value through the battle's lord skill of that type when it suits
    // this hero: × (value / 100) ^ (1 + mainHeroSkillMulityCount / 4).
    [[nodiscard]] double modifyDataByMSkill(double value, int type) const;

protected:
    void dead() override;
    // A fallen hero stays on the field (its tombstone) until the battle ends
    // or it is revived.
    void onDeadEnd() override {}
    void onFrozenChange() override;

private:
    std::shared_ptr<HeroInfo> _info;
    int _skillTimer = 0;
    bool _isInCooldown = false;
};

}  // namespace varnholt
