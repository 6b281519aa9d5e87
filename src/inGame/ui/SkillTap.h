#pragma once
// A tap on a hero's skill button, the one rule for the HUD's buttons
// (SkillInGameBtn) and the simulator's (SimHud), in this order:
//  1. while the tutorial runs, a tap less than 200 ms after the last accepted
//     one is dropped (TutorialLogic::timeLock);
//  2. on a fallen hero's button the tap buys the revive (revive below);
//  3. at the tutorial's first server step only its skill-button step (15)
//     takes a tap, which moves the tutorial on first;
//  4. a button cooling down, or disabled (its hero frozen or stunned), takes
//     none;
//  5. the cooldown begins; then the hero on the field, if any, casts and one
//     skill use of its server id goes into the battle statistics.
#include <memory>

namespace varnholt {

class Hero;

class SkillTap {
public:
    // What the rule reads of a button and asks of it.
    class Button {
    public:
        virtual ~Button() = default;
        // The button has turned into its fallen hero's revive button.
        [[nodiscard]] virtual bool isDeadBtn() const = 0;
        [[nodiscard]] virtual bool isInCooldown() const = 0;
        [[nodiscard]] virtual bool enabled() const = 0;
        virtual void coolDownBegin() = 0;
        // The button's hero on the field, or null.
        [[nodiscard]] virtual std::shared_ptr<Hero> getHero() const = 0;
    };

    enum class Result {
        // Refused: the tutorial's lock or step, a cooldown, a disabled button.
        Ignored,
        // The revive was asked for (bought when the gold and the count allow).
        Revive,
        // The cooldown began, with no hero on the field to cast.
        CooldownOnly,
        // The cooldown began and the hero cast.
        Cast,
    };

    static Result tap(Button& button);

    // The battle's next revive price: 500 gold, doubled by every revive of
    // the battle so far; 0 (none left) from the tenth on.
    [[nodiscard]] static int revivePrice();
    // Revives the hero at that price: nothing without a price or a hero on the
    // field (the battle being torn down), the toast "没有足够的铜钱" when the
    // player's gold falls short; true when the hero stood up again.
    static bool revive(const std::shared_ptr<Hero>& hero);

    static constexpr int MAX_REVIVE_COUNT = 10;
};

}  // namespace varnholt
