#pragma once
// The base of every battle role: heroes, monsters, bosses and the shadow
// warrior. A role is a row-bound battle object that joins the registry through
// addToScene, never at construction. So far what the registry, the frame loop
// and the result report need: the fallen flag and the number of crossbow rows
// the role covers; the state machine, hit points and buffs join with the roles.
#include "inGame/model/base/LinesGameObject.h"

namespace varnholt {

class ARole : public LinesGameObject {
public:
    explicit ARole(ViewPtr view = nullptr, int row = 0) : LinesGameObject(std::move(view), row, false) {}

    // True once the role has fallen; a revive sets it back to false.
    bool isDead = false;
    // How many crossbow rows the role covers (1–3; a raid boss 5): the registry
    // files a monster in that many arrow collision buckets.
    int areaHeightCount = 1;
};

}  // namespace varnholt
