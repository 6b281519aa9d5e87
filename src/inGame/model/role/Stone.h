#pragma once
// A breakable stone on the grid: hero row 5005, HP = HP + (level − 1) × HPIncr.
#include "inGame/model/role/BlockItems.h"

namespace varnholt {

class Stone : public BlockItems {
public:
    // Shows the idle animation; sets both HPs (no HP bar).
    Stone(int level, std::shared_ptr<IRoleView> view, int row);

    [[nodiscard]] int level() const { return _level; }

private:
    int _level;
};

}  // namespace varnholt
