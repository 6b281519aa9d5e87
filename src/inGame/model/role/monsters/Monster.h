#pragma once
// The base of every enemy on the field (foot soldiers, bosses, arena opponents,
// raid bosses, siege engines, boats, training targets). So far what the
// registry and the role base read: a role with its row and the rows its hit
// area spans, whether the player's side may strike it, and the two marks the
// role factory and the normal attacks read. The march, targets, attacks and
// charm join with the enemies.
#include "inGame/model/role/ARole.h"

namespace varnholt {

class Monster : public ARole {
public:
    using ARole::ARole;

    // Every weapon of the player's side tests it: alive (and, with the
    // enemies' charm, not charmed).
    [[nodiscard]] virtual bool canHit() const { return !isDead; }
    // Training targets are left out of the normal attacks' targets.
    [[nodiscard]] virtual bool isWoodMan() const { return false; }
    // A boat's crewman: never gets a boat of its own in a sea battle.
    bool forceNoBoat = false;
};

}  // namespace varnholt
