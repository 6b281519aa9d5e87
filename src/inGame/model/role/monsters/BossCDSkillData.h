#pragma once
// One cooldown slot of a boss: a skill that fires again and again (the
// hero-like casts, the flash, the flash attack, the buff immunity). A slot
// first becomes due after half its cooldown; when due and allowed to fire it
// runs its action and waits a full cooldown again. A slot that came due while
// it could not fire keeps counting below 0 and fires on the first frame it
// may; no time is carried over.
#include <functional>
#include <memory>

namespace varnholt {

class SkillSDS;

class BossCDSkillData {
public:
    using Action = std::function<void(int skillId)>;

    // cdFactor multiplies the skill's cooldown (the arena opponent's own; 1
    // for ordinary bosses).
    BossCDSkillData(int skillId, Action action, double cdFactor = 1);

    // Counts the slot down by dt ms; fires it when due and mayFire.
    void update(double dt, bool mayFire);

    [[nodiscard]] int cd() const;
    [[nodiscard]] int id() const;
    [[nodiscard]] int timer() const { return _timer; }
    // A remaining time set from outside (an arena team-mate's reset).
    void setTimer(int ms) { _timer = ms; }
    [[nodiscard]] const std::shared_ptr<const SkillSDS>& sds() const { return _sds; }

private:
    std::shared_ptr<const SkillSDS> _sds;
    Action _logicFunc;
    double _cdFactor = 1;
    int _timer = 0;
};

}  // namespace varnholt
