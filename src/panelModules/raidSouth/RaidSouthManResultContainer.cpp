/*
 * Supplies the shared raid report with the reply key to read, the text pieces to fill and the
 * request that claims the bonus.
 */
#include "panelModules/raidSouth/RaidSouthManResultContainer.h"

namespace varnholt {

void RaidSouthManResultContainer::onBonusBtnClick() { claim(&UrlLoaderService::getRaidSouthManReward); }

void RaidSouthManResultContainer::onAdd(const nlohmann::json& data) {
    static const Texts texts{
        "级孟获，经过大约",
        "级孟获，在讨伐",
        "分钟后侥幸逃跑，未能被击破。讨伐失败的情况下，各位主公将无法获得礼包。所以，主公们一定要并肩战斗，齐心协力，别留给孟获逃跑的机会。",
    };
    fill(data, "mengInfo", texts);
}

}  // namespace varnholt
