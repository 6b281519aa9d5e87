// The battle scene's way out: the teardown and the screen after the battle.
// Kept apart from the frame loop; the result screens and the level-up popup
// call these when the player leaves the battle.
#include <any>

#include "data/gameConst/LevelConst.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "managers/QelPanelManager.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

// Setting the flag before dispose lets callbacks that test _isGameOver already see the battle as
// over. The local reference keeps the scene alive until this function returns, even if dispose
// drops the last other one.
void GameScene::gameEnd() {
    const auto keep = std::static_pointer_cast<GameScene>(shared_from_this());
    _isGameOver = true;
    GameFactory::dispose();
}

void GameScene::toHome(bool afterWin, bool toMain) {
    using Q = QelPanelManager;
    // Type and ids are copied out before gameEnd, so the choice of screen does not depend on what
    // the teardown leaves behind. After gameEnd the function touches no member, since the scene
    // may no longer exist.
    const auto vo = GameSceneUtil::vo;
    const std::string type = vo ? vo->type : "";
    const int levelID = vo ? vo->levelID : 0;
    const int groupID = vo ? vo->groupID : 0;
    gameEnd();
    if (toMain || !vo) {
        Q::setToMain();
        return;
    }
    const auto& my = GameUtils::myInfo();
    // The two win cases must come before the general level case, which would also match them. A
    // win opens the player's current scene and level; leaving group 3, level 12 without one
    // reopens {3, 12}.
    if (afterWin && type == LevelConst::TYPE_NORMAL) {
        Q::setPanelState(Q::STATE_LEVEL_SELECTED, LevelSelectedStateData{my.curSceneId, my.curSceneLevel()});
    } else if (afterWin && type == LevelConst::TYPE_HARD) {
        Q::setPanelState(Q::STATE_LEVEL_SELECTED, LevelSelectedStateData{my.curHSceneId, my.curHSceneLevel()});
    } else if (type == LevelConst::TYPE_NORMAL || type == LevelConst::TYPE_HARD) {
        Q::setPanelState(Q::STATE_LEVEL_SELECTED, LevelSelectedStateData{groupID, levelID});
    } else if (type == LevelConst::TYPE_INSTANCE) {
        Q::setPanelState(Q::STATE_INSTANCE);
    } else if (type == LevelConst::TYPE_RAID_BOSS) {
        Q::setPanelState(Q::STATE_RAID);
    } else if (type == LevelConst::TYPE_RAID_SOUTH_MAN_BOSS) {
        Q::setPanelState(Q::STATE_RAID_SOUTH_MAN);
    } else if (type == LevelConst::TYPE_TOWER) {
        Q::setPanelState(Q::STATE_TOWER_GAME_INFO);
    } else if (type == LevelConst::TYPE_PVP) {
        Q::setPanelState(Q::STATE_PVP_INFO);
    } else {
        Q::setToMain();
    }
}

}  // namespace varnholt
