/*
 * Builds a stone on the grid, with HP that grows in equal steps per level.
 */
#include "inGame/model/role/Stone.h"

#include <cmath>

#include "data/gameConst/HeroConst.h"
#include "data/gameConst/RoleState.h"
#include "data/staticData/sds/HeroSDS.h"
#include "inGame/view/role/IRoleView.h"

namespace varnholt {

Stone::Stone(int level, std::shared_ptr<IRoleView> view, int row)
    : BlockItems(HeroConst::STONE_ID, std::move(view), row), _level(level) {
    if (roleView) roleView->showAnimation(RoleState::IDLE);
    // A growth the row leaves out reads as none.
    const double perLevel = std::isnan(_heroSds->HPIncr()) ? 0 : _heroSds->HPIncr();
    // Level 1 gets the bare base; level 4 adds three times perLevel.
    setHP(_heroSds->HP() + (level - 1) * perLevel);
}

}  // namespace varnholt
