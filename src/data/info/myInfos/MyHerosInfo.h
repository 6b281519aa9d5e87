#pragma once
// The hero part of the player state: the owned heroes, the main hero and the
// line-up. For now only the roster, the main hero and the line-up query the
// local record reads; putting heroes to work, the main-hero choice, hero souls
// and the derived values join with the hero roster.
#include <memory>
#include <vector>

#include "data/info/myInfos/HeroInfo.h"
#include "data/info/myInfos/MyAccountInfo.h"

namespace varnholt {

class MyHerosInfo : public MyAccountInfo {
public:
    // The main hero: always working, at slot 0; none before a line-up exists.
    std::shared_ptr<HeroInfo> mainHero;

    [[nodiscard]] const std::vector<std::shared_ptr<HeroInfo>>& heroList() const { return _heroList; }
    // Appends an owned hero to the roster.
    void addHero(std::shared_ptr<HeroInfo> hero) { _heroList.push_back(std::move(hero)); }

    // A new list: the main hero, then every other working hero in roster order,
    // sorted by slot; heroes sharing a slot keep that order.
    [[nodiscard]] std::vector<std::shared_ptr<HeroInfo>> workingHeroList() const;

private:
    std::vector<std::shared_ptr<HeroInfo>> _heroList;
};

}  // namespace varnholt
