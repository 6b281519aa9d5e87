#pragma once
// The world boss of a raid strike (hero 9999 in the first raid, 9999999 in
// the second): it stands at x 690 in row 5 and never dies in the battle,
// whatever its HP; the server keeps its HP and sums every player's strikes.
//
// Every 10 s of its own updates it strikes: it swells to 1.15 and back (two
// 0.3 s tweens on the battle juggler, a line of its normalAtk list), then the
// scene shakes, the wall loses a third of its max HP (from the fifth strike
// on, all of it) and every hero of the player's line-up takes its attack as a
// range hit. Arrows count a fifth; only fire, poison and double-damage buffs
// take. When the wall falls the scene calls fadeOut(): a line, every other
// object held still, 2 s of retreat (the last second fading), then raidEnd().
#include <memory>

#include "inGame/model/role/monsters/Monster.h"

namespace varnholt {

class BossDialogSDS;

class RaidBoss : public Monster {
public:
    // The row every raid boss stands in.
    static constexpr int ROW = 5;
    static constexpr int JOIN_X = 690;
    static constexpr int ATK_PERIOD = 10000;
    static constexpr int FADE_TIME = 2000;
    static constexpr double STRIKE_SCALE = 1.15;
    static constexpr double STRIKE_TWEEN = 0.3;
    // Strikes after which the wall falls whatever its HP.
    static constexpr int THIRD_STRIKES = 4;

    // The damage of the current strike: every HP loss of the raid boss since
    // the last one was built, in full (also what goes beyond the HP left and
    // every hit taken after it reached 0). The end panels read it after the
    // battle, so it outlives the boss.
    static inline double totalDamage = 0;

    // A new boss starts the tally at 0; it is filed in five arrow rows.
    explicit RaidBoss(int heroId = 0, RoleViewPtr view = nullptr);

    // x 690, at the back of row 5's middle layer, stats, IDLE for good.
    void addToScene() override;
    void dispose() override;
    // Max HP and attack from the raid level's row (raidMeng for 9999999, else
    // raid), HP from the server's report, the strike timer and the lines.
    void initProps() override;
    void update(double dt) override;
    // Never pushed.
    void hitBack(int quality, bool second = true, bool capped = true) override;
    // Only TYPE_DOUBLEHPDEC, TYPE_FIRE and TYPE_POSION; every other buff is refused.
    BuffPtr addBuff(int buffId, int hitType, int damage = 0, int forcedTime = 0) override;
    // Tallies a loss, refreshes the view's damage display, then clamps; 0 HP
    // never leads to death.
    void setCurHP(double value) override;
    // Arrows count a fifth; skill, range and melee hits show their number.
    int beHitted(double damage, int hitType, int quality = 0, bool oneShot = false, bool trueDamage = false) override;
    // The retreat once the wall has fallen; a second call changes nothing.
    void fadeOut();

    [[nodiscard]] int atkTimer() const { return _atkTimer; }
    [[nodiscard]] int hitCount() const { return _hitCount; }
    [[nodiscard]] int fadeTimer() const { return _fadeTimer; }
    [[nodiscard]] bool retreating() const { return _retreating; }

protected:
    void findEnmay() override {}
    bool think() override { return false; }

private:
    void beginStrike();
    void landStrike();
    void speakOne(const std::vector<std::string>& lines);

    int _atkTimer = ATK_PERIOD;
    std::shared_ptr<const BossDialogSDS> _dialogSDS;
    int _fadeTimer = 0;
    int _hitCount = 0;
    bool _retreating = false;
    bool _ended = false;
};

}  // namespace varnholt
