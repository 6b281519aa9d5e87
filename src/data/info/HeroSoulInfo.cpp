/*
 * Tracks how many souls are held for one hero, announces a changed count and derives the
 * recruiting price from the quality in the hero's row.
 */
#include "data/info/HeroSoulInfo.h"

#include "data/info/event/HeroSoulEvent.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"

namespace varnholt {

HeroSoulInfo::HeroSoulInfo(int heroId, int count) : _id(heroId), _sds(StaticData::getHero(heroId)), _count(count) {}

void HeroSoulInfo::setCount(int count) {
    if (count == _count) return;
    _count = count;
    dispatchEvent(HeroSoulEvent(HeroSoulEvent::COUNT_CHANGE));
}

int HeroSoulInfo::exchangeNeeded() const {
    // Without a row the quality is 0, which falls to the default price.
    switch (_sds ? _sds->quality() : 0) {
        case 1: return 1;
        case 2: return 10;
        case 3: return 30;
        case 4: return 60;
        default: return 100;
    }
}

// The copy looks its row up again and starts without the original's listeners.
std::shared_ptr<HeroSoulInfo> HeroSoulInfo::clone() const { return std::make_shared<HeroSoulInfo>(_id, _count); }

}  // namespace varnholt
