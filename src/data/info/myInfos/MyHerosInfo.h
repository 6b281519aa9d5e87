#pragma once
// The hero part of the player state: the owned heroes, their hero souls, the
// main hero and the line-up. For now the roster and the soul list with their
// lookups, the main hero and the line-up query; putting heroes to work, the
// main-hero choice, the arena team and the recompute of the crossbow and wall
// values join it with the line-up.
#include <memory>
#include <vector>

#include "data/info/myInfos/MyAccountInfo.h"

namespace varnholt {

class HeroInfo;
class HeroSoulInfo;

class MyHerosInfo : public MyAccountInfo {
public:
    MyHerosInfo() = default;
    ~MyHerosInfo() override;

    // The main hero: always working, at slot 0; none before a line-up exists.
    std::shared_ptr<HeroInfo> mainHero;

    // Owned heroes, in the order added.
    [[nodiscard]] const std::vector<std::shared_ptr<HeroInfo>>& heroList() const { return _heroList; }
    // Hero-soul entries, at most one per hero id, in the order added.
    [[nodiscard]] const std::vector<std::shared_ptr<HeroSoulInfo>>& heroSoulList() const { return _heroSoulList; }

    // Appends the hero, relays its LEVEL_CHANGE as HERO_LEVEL_CHANGE, recomputes
    // on its GRADE_CHANGE, then HERO_LIST_CHANGE. Putting it to work comes with
    // the line-up.
    void addHero(const std::shared_ptr<HeroInfo>& hero, bool putToWork = true);
    // Souls of an owned hero id join its entry; a new id is appended with
    // HERO_SOUL_LIST_CHANGE.
    void addHeroSoul(const std::shared_ptr<HeroSoulInfo>& soul);
    // The entry loses n souls; at 0 or below it leaves the list with
    // HERO_SOUL_LIST_CHANGE.
    void removeHeroSoul(int heroId, int n);

    [[nodiscard]] std::shared_ptr<HeroInfo> getHeroBySID(int sid) const;
    [[nodiscard]] bool hasHeroBySID(int sid) const { return getHeroBySID(sid) != nullptr; }
    [[nodiscard]] std::shared_ptr<HeroInfo> getHero(int heroId) const;
    [[nodiscard]] std::shared_ptr<HeroSoulInfo> getHeroSoul(int heroId) const;

    // A new list: the main hero, then every other working hero in roster order,
    // sorted by slot; heroes sharing a slot keep that order.
    [[nodiscard]] std::vector<std::shared_ptr<HeroInfo>> workingHeroList() const;

private:
    struct Watch {
        std::shared_ptr<HeroInfo> hero;
        engine::ListenerHandle level;
        engine::ListenerHandle grade;
    };

    std::vector<std::shared_ptr<HeroInfo>> _heroList;
    std::vector<std::shared_ptr<HeroSoulInfo>> _heroSoulList;
    std::vector<Watch> _watches;
};

}  // namespace varnholt
