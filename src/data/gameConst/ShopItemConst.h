#pragma once
// Consumables (the "shopItem" table): their types and a few ids.
#include <utility>

namespace varnholt {

class ShopItemConst {
public:
    ShopItemConst() = delete;

    static constexpr int TYPE_USE = 2;
    static constexpr int TYPE_AP = 3;
    static constexpr int TYPE_HERO_EXP = 4;
    static constexpr int TYPE_HERO_EVO = 5;
    static constexpr int TYPE_EQUIP_IMPROVE = 6;
    static constexpr int TYPE_HERO_EVO_PIECE = 7;

    static constexpr int EXP_FOOD_ID = 30002;
    static constexpr int EXP_FOOD_PRO_ID = 30003;
    static constexpr int SOUL_STONE_ID = 30005;
    static constexpr int GOD_DAN = 30006;
    static constexpr int TOWER_GAME_PASSPORT_ITEM_ID = 50001;
    // Evolution pieces per compound; the compound button shows from this many.
    static constexpr int EVO_EXCHANGE_COUNT = 300;

    // The refining rate of a hero's souls into soul stones, (souls, stones), by
    // the hero's quality: 2 → (1000, 1), 3 → (200, 1), 4 → (5, 1), 5 → (1, 1),
    // any other (1000, 1). Souls refine in steps of the first number.
    [[nodiscard]] static std::pair<int, int> getSoulStoneChangeCountNeed(int heroId);
};

}  // namespace varnholt
