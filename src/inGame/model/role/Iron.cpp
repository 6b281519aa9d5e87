/*
 * Gives the block base a fixed hero row and HP, and passes hits on with their damage set to 0,
 * crit count kept.
 */
#include "inGame/model/role/Iron.h"

#include "data/gameConst/HeroConst.h"
#include "data/gameConst/RoleState.h"
#include "inGame/view/role/IRoleView.h"

namespace varnholt {

Iron::Iron(std::shared_ptr<IRoleView> view, int row) : BlockItems(HeroConst::IRON_ID, std::move(view), row) {
    if (roleView) roleView->showAnimation(RoleState::IDLE);
    setHP(HP);
}

void Iron::playerHitted(int, int critN) { BlockItems::playerHitted(0, critN); }

}  // namespace varnholt
