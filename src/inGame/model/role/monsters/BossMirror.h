#pragma once
// A boss's mirror: a copy of the boss built on the boss's own hero row (so it
// counts as a boss for every rule that asks) with a tenth of the boss's HP
// (HP factor 1 against the boss's 10) at the boss entry's level, kept in the
// summon cache under the boss's hero id. The boss places it 70 px to its
// right; joining, it blinks in (the view's birth, 1.6 s on the battle
// juggler) and stands in CREATING, making no decisions, until the view's
// RoleEvent::GUARD_BORN_COMPLETE; from then on it is a plain monster. It can
// be hit and killed during its birth; a birth end after its death or removal
// changes nothing.
#include "engine/core/EventDispatcher.h"
#include "inGame/model/role/monsters/Monster.h"

namespace varnholt {

class BossMirror : public Monster {
public:
    BossMirror(int heroId, RoleViewPtr view, int row, int masterId)
        : Monster(heroId, std::move(view), row, 1), _masterID(masterId) {}

    [[nodiscard]] int masterID() const { return _masterID; }

    // The birth, the monster's joining, then CREATING until the birth ends.
    void addToScene() override;
    void dispose() override;

private:
    void onBornComplete();

    int _masterID;
    engine::ListenerHandle _bornHandle;
};

}  // namespace varnholt
