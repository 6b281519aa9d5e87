/*
 * Picks the soul refining rate from the hero's quality; an unknown hero counts as quality 0 and so
 * gets the default, 1000 souls for one stone.
 */
#include "data/gameConst/ShopItemConst.h"

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"

namespace varnholt {

std::pair<int, int> ShopItemConst::getSoulStoneChangeCountNeed(int heroId) {
    const auto hero = StaticData::getHero(heroId);
    switch (hero ? hero->quality() : 0) {
        case 2: return {1000, 1};
        case 3: return {200, 1};
        case 4: return {5, 1};
        case 5: return {1, 1};
        default: return {1000, 1};
    }
}

}  // namespace varnholt
