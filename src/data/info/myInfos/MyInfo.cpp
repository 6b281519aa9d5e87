#include "data/info/myInfos/MyInfo.h"

#include <algorithm>
#include <string>

#include "data/gameConst/ShopItemConst.h"
#include "data/info/ShopItemInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SceneSDS.h"

namespace varnholt {

namespace {

int indexIn(int sceneId, int level, bool hard) {
    if (sceneId <= 0) return -1;  // hard mode closed, nothing to look up
    auto scene = StaticData::getScene(sceneId);
    if (!scene || scene->id() != sceneId) return -1;
    const auto& levels = hard ? scene->hSceneLevel() : scene->sceneLevel();
    const auto it = std::find(levels.begin(), levels.end(), std::to_string(level));
    return it == levels.end() ? -1 : static_cast<int>(it - levels.begin());
}

}  // namespace

int MyInfo::getTowerGamePassportCount() const {
    int count = 0;
    for (const auto& stack : shopItemList())
        if (stack->id() == ShopItemConst::TOWER_GAME_PASSPORT_ITEM_ID) count += stack->count();
    return count;
}

void MyInfo::decTowerGamePassport() {
    for (const auto& stack : shopItemList()) {
        if (stack->id() != ShopItemConst::TOWER_GAME_PASSPORT_ITEM_ID) continue;
        // The bag drops a stack that reaches 0 while this runs: keep it alive.
        const auto held = stack;
        held->setCount(held->count() - 1);
        return;
    }
}

int MyInfo::indexOfCurSceneLevel() const { return indexIn(curSceneId, curSceneLevel(), false); }

int MyInfo::indexOfCurHSceneLevel() const { return indexIn(curHSceneId, curHSceneLevel(), true); }

}  // namespace varnholt
