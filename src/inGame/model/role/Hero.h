#pragma once
// The battle role of one of the player's heroes. For now only what the result
// report reads.
#include "inGame/model/role/ARole.h"

namespace varnholt {

class Hero : public ARole {
public:
    // The server id of the owned hero it stands for.
    int sid = 0;
};

}  // namespace varnholt
