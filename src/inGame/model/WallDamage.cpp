/*
 * Reads the wall and the player's data from the shared battle state, turns an attacker's damage
 * into a wall loss and takes it off the HP. strike does not test isInvi, so callers must ask that
 * first.
 */
#include "inGame/model/WallDamage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/info/MyInGameDataInfo.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/Wall.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

bool WallDamage::isInvi() {
    const auto& scene = GameFactory::gameScene;
    return scene && scene->wall() && scene->wall()->isInvi();
}

int WallDamage::of(double damage, int divisor, int talentId) {
    // The clamp keeps the result inside int for huge damage. 157 with divisor 10 gives 15; 4 gives
    // 0, which the last line raises to 1.
    const double cut = std::clamp(std::trunc(damage / divisor), -2e9, 2e9);
    auto wallDamage = static_cast<std::int64_t>(cut);
    const auto& data = GameSceneUtil::myInfoDatas;
    if (data && data->getWallTalentLevel(talentId) > 0)
        wallDamage = static_cast<std::int64_t>(static_cast<double>(wallDamage) *
                                               (1 - data->getWallTalentValue(talentId) / 100));
    return static_cast<int>(std::max<std::int64_t>(1, wallDamage));
}

void WallDamage::strike(int wallDamage) {
    if (const auto& data = GameSceneUtil::myInfoDatas) {
        data->setCurHP(data->curHP() - wallDamage);
    }
    GameFactory::shakeScene();
}

}  // namespace varnholt
