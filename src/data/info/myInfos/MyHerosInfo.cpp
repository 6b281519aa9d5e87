#include "data/info/myInfos/MyHerosInfo.h"

#include <algorithm>

namespace varnholt {

std::vector<std::shared_ptr<HeroInfo>> MyHerosInfo::workingHeroList() const {
    std::vector<std::shared_ptr<HeroInfo>> list;
    if (mainHero) list.push_back(mainHero);
    for (const auto& hero : _heroList)
        if (hero && hero != mainHero && hero->isWorking()) list.push_back(hero);
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->loc < b->loc; });
    return list;
}

}  // namespace varnholt
