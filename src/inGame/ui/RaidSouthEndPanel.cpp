/*
 * Reports the strike's damage with the second raid's own request and reads the boss's full health
 * from the row of the current raid level.
 */
#include "inGame/ui/RaidSouthEndPanel.h"

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/RaidMengSDS.h"
#include "data/vo/GameSceneVO.h"
#include "net/UrlLoaderService.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

void RaidSouthEndPanel::sendEnd(double damage, const std::string& key, ServiceLoader::Callback onSuc) {
    UrlLoaderService::endRaidSouth(damage, key, std::move(onSuc));
}

// With no scene data the level is 0, and a level without a row gives 0.
double RaidSouthEndPanel::bossFullHP() const {
    const int level = GameSceneUtil::vo ? GameSceneUtil::vo->raidLv() : 0;
    const auto row = StaticData::getRaidMeng(level);
    return row ? row->hp() : 0;
}

}  // namespace varnholt
