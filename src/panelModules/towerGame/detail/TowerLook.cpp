/*
 * Looks up the names and colours that the tower screens share and applies their common darkening.
 * The functions keep no state; both name lookups return an empty string when the table has no row.
 */
#include "panelModules/towerGame/detail/TowerLook.h"

#include <memory>

#include "data/gameConst/ShopItemConst.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/EndlessDifficultySDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/DisplayObject.h"

namespace varnholt::detail {

namespace {
// On the 0…1 scale of a colour channel.
constexpr double kDarken = -0.3;
constexpr double kChannel = 255;
}  // namespace

std::uint32_t towerPathColor(int towerId) {
    switch (towerId) {
        case 1: return 0x559CC8;
        case 2: return 0xA276D8;
        default: return 0xD4B45E;
    }
}

std::string towerName(int towerId) {
    const auto row = StaticData::getEndlessDifficulty(towerId);
    return row ? row->name() : std::string();
}

std::string towerPassportName() {
    // The item's name is itself optional, so a row without one also yields an empty string.
    const auto item = StaticData::getShopItem(ShopItemConst::TOWER_GAME_PASSPORT_ITEM_ID);
    return item ? item->name().value_or("") : std::string();
}

void darkenTowerCard(engine::DisplayObject& object) {
    auto darken = std::make_shared<engine::ColorMatrixFilter>();
    // The brightness offset is given on the 0 to 255 scale: -0.3 * 255 = -76.5. Each call makes a
    // new filter, so no two objects share one.
    darken->adjustBrightness(kDarken * kChannel);
    object.setFilter(std::move(darken));
}

}  // namespace varnholt::detail
