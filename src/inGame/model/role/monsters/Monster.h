#pragma once
// The base of every enemy on the field (foot soldiers, bosses, arena opponents,
// raid bosses, siege engines, boats, training targets). So far what the
// registry files: a role with its row and the rows its hit area spans. The
// march, targets and attacks join with the enemies.
#include "inGame/model/role/ARole.h"

namespace varnholt {

class Monster : public ARole {
public:
    using ARole::ARole;
};

}  // namespace varnholt
