#pragma once
// An enemy general: a monster whose every HP setting is announced as
// RoleEvent::HP_CHANGE on its own dispatcher (the HUD's boss bar follows it).
// So far only that; the generals' skills, flashes and fifth-of-HP reactions
// join with the bosses.
#include "engine/core/EventDispatcher.h"
#include "inGame/model/role/monsters/Monster.h"

namespace varnholt {

class Boss : public Monster {
public:
    using Monster::Monster;

    engine::EventDispatcher eventDispather;

    void setCurHP(double value) override;
};

}  // namespace varnholt
