/*
 * Maps a choice or mode of an automatic run to the player state's figures; any choice other than
 * RIGHT counts as LEFT, so a wrong value goes unnoticed.
 */
#include "panelModules/endlessInfo/AutoEndlessConst.h"

#include "data/info/myInfos/MyInfo.h"
#include "utils/GameUtils.h"

namespace varnholt {

int AutoEndlessConst::targetLevel(int choice) {
    const auto& my = GameUtils::myInfo();
    return choice == RIGHT ? my.getRightLevel() : my.getLeftLevel();
}

int AutoEndlessConst::cost(int choice) {
    const auto& my = GameUtils::myInfo();
    return choice == RIGHT ? my.getRightCost() : my.getLeftCost();
}

int AutoEndlessConst::mode(int choice) {
    return choice == RIGHT ? MyLevelInfo::ENDLESS_MODE_AUTO_RIGHT : MyLevelInfo::ENDLESS_MODE_AUTO_LEFT;
}

// The inverse of mode() for the two automatic modes.
int AutoEndlessConst::choiceOfMode(int mode) { return mode == MyLevelInfo::ENDLESS_MODE_AUTO_RIGHT ? RIGHT : LEFT; }

}  // namespace varnholt
