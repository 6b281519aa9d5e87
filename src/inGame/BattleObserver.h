#pragma once
// A watcher of one battle's blows. A tool that reports on battles (the battle
// driver's tally of who fought) installs one for the battles it runs; the
// game's own battles run with none, and every call below is then one test of a
// null pointer.
//
// The battle tells the observer what is made and gone (objects, buffs), which
// object acts at each moment (a role or object in its frame, a role at its
// view's hit point, a trap or boulder at its contact, a buff at its tick, a
// timed call with whoever scheduled it), the attacks and casts, and the HP
// each role loses. Who owns what is the observer's to decide: the battle only
// names the things. Nothing in the battle reads an observer.
#include <functional>

namespace varnholt {

class ARole;
class GameObject;

class BattleObserver {
public:
    // Who acts, in the observer's own numbering.
    using Actor = int;
    static constexpr Actor NOBODY = -1;

    virtual ~BattleObserver() = default;

    // The battle's set-up: a new battle begins.
    virtual void onBattleBegins() = 0;
    // A thing (a battle object, a buff) is made now, or is gone.
    virtual void onMade(const void* thing) = 0;
    virtual void onGone(const void* thing) = 0;
    // A fighter joins: a role once its type is whole, the crossbow.
    virtual void onJoined(const GameObject& fighter) = 0;
    virtual void onAttack(const ARole& role) = 0;
    virtual void onCast(const ARole& role) = 0;
    // HP the role lost, the whole of each decrease.
    virtual void onHPLost(const ARole& role, double amount) = 0;
    // Who acts for the thing; NOBODY when it is nobody's.
    [[nodiscard]] virtual Actor actorOf(const void* thing) const = 0;

    // The installed observer, or none. The one who installs it keeps it alive
    // until it installs none again.
    static void install(BattleObserver* observer) { _installed = observer; }
    [[nodiscard]] static BattleObserver* installed() { return _installed; }

    static void battleBegins() {
        if (_installed) _installed->onBattleBegins();
    }
    static void made(const void* thing) {
        if (_installed) _installed->onMade(thing);
    }
    static void gone(const void* thing) {
        if (_installed) _installed->onGone(thing);
    }
    static void joined(const GameObject& fighter) {
        if (_installed) _installed->onJoined(fighter);
    }
    static void attacked(const ARole& role) {
        if (_installed) _installed->onAttack(role);
    }
    static void cast(const ARole& role) {
        if (_installed) _installed->onCast(role);
    }
    static void hpLost(const ARole& role, double amount) {
        if (_installed) _installed->onHPLost(role, amount);
    }

    // While it lives, the thing's actor acts (a thing of nobody's leaves the
    // actor as it was).
    class Acting {
    public:
        explicit Acting(const void* thing) : _observer(_installed) {
            if (!_observer) return;
            _previous = _observer->acting;
            if (const Actor actor = _observer->actorOf(thing); actor != NOBODY) _observer->acting = actor;
        }
        ~Acting() {
            if (_observer && _observer == _installed) _observer->acting = _previous;
        }
        Acting(const Acting&) = delete;
        Acting& operator=(const Acting&) = delete;

    private:
        BattleObserver* _observer;
        Actor _previous = NOBODY;
    };

    // A timed call acts for whoever acted when it was scheduled.
    [[nodiscard]] static std::function<void()> carry(std::function<void()> call);

    // The actor of the moment.
    Actor acting = NOBODY;

private:
    static inline BattleObserver* _installed = nullptr;
};

}  // namespace varnholt
