#include "inGame/model/role/Stone.h"

#include "data/gameConst/HeroConst.h"
#include "data/gameConst/RoleState.h"
#include "data/staticData/sds/HeroSDS.h"
#include "inGame/view/role/IRoleView.h"

namespace varnholt {

Stone::Stone(int level, std::shared_ptr<IRoleView> view, int row)
    : BlockItems(HeroConst::STONE_ID, std::move(view), row), _level(level) {
    if (roleView) roleView->showAnimation(RoleState::IDLE);
    setHP(_heroSds->HP() + (level - 1) * _heroSds->HPIncr());
}

}  // namespace varnholt
