#pragma once
// The base of every fighter on the player's side: the player's heroes, the
// assist hero and the protected allies. The registry files each in its
// player-side list. The skill cast flow joins with the heroes.
#include "inGame/model/role/ARole.h"

namespace varnholt {

class ABaseHeroRole : public ARole {
public:
    using ARole::ARole;
};

}  // namespace varnholt
