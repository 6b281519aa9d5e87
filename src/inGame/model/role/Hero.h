#pragma once
// The battle role of one of the player's heroes. So far what the registry, the
// re-placement and the result report read.
#include "inGame/model/role/ABaseHeroRole.h"

namespace varnholt {

class Hero : public ABaseHeroRole {
public:
    using ABaseHeroRole::ABaseHeroRole;

    // The server id of the owned hero it stands for.
    int sid = 0;
};

}  // namespace varnholt
