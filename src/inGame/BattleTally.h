#pragma once
// Who fought in a battle: for every role that joined it, in the order the
// roles were made, its hero id and side, the blows it landed at its attacks'
// hit points, the skills it began, the HP it took from other roles and from the
// wall, and the HP it lost.
//
// What a role does in its own frame or at its view's hit point is its doing,
// and so is what the objects made while it acts (its shots, traps, boulders,
// summoned shadows) do in their frames and through their contacts. A strike
// that a timed call delivers later (a queued random strike, a delayed volley)
// is nobody's: it counts as HP lost, not as HP dealt.
//
// The tally only watches: nothing in the battle reads it. Each battle's set-up
// (GameFactory::init) starts it afresh; it stands after the teardown, for the
// battle driver's report.
#include <cstddef>
#include <vector>

namespace varnholt {

class ARole;
class GameObject;

class BattleTally {
public:
    struct Entry {
        int heroId = 0;
        bool playerSide = false;
        int attacks = 0;
        int casts = 0;
        double dealt = 0;
        double taken = 0;
    };

    // A role joins the battle (its set-up, once its type is whole).
    static void enrol(const ARole& role);
    // An object made now belongs to the role acting, if any.
    static void adopt(const GameObject& object);
    // The object is gone; its role's entry stays.
    static void forget(const GameObject& object);

    static void attacked(const ARole& role);
    static void cast(const ARole& role);
    // HP the role lost; the role acting, if another, dealt it.
    static void hpLost(const ARole& role, double amount);
    // HP the wall lost, dealt by the role acting.
    static void wallLost(double amount);

    // While it lives, the object's role acts (a role, itself).
    class Acting {
    public:
        explicit Acting(const GameObject& object);
        ~Acting();
        Acting(const Acting&) = delete;
        Acting& operator=(const Acting&) = delete;

    private:
        int _previous;
    };

    [[nodiscard]] static const std::vector<Entry>& entries();
    static void reset();
};

}  // namespace varnholt
