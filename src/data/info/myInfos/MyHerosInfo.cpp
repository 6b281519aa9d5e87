#include "data/info/myInfos/MyHerosInfo.h"

#include <algorithm>

#include "data/info/HeroInfo.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/event/HeroEvent.h"
#include "data/info/event/MyEvent.h"

namespace varnholt {

MyHerosInfo::~MyHerosInfo() {
    // Heroes may outlive the player state (a screen still holds one).
    for (auto& w : _watches) {
        w.hero->removeEventListener(w.level);
        w.hero->removeEventListener(w.grade);
    }
}

void MyHerosInfo::addHero(const std::shared_ptr<HeroInfo>& hero, bool /*putToWork*/) {
    if (!hero) return;
    _heroList.push_back(hero);
    Watch watch{hero, {}, {}};
    watch.level = hero->addEventListener(HeroEvent::LEVEL_CHANGE,
                                         [this](engine::Event&) { dispatchEvent(MyEvent(MyEvent::HERO_LEVEL_CHANGE)); });
    watch.grade = hero->addEventListener(HeroEvent::GRADE_CHANGE, [this](engine::Event&) { updateMyAttrByHeros(); });
    _watches.push_back(std::move(watch));
    dispatchEvent(MyEvent(MyEvent::HERO_LIST_CHANGE));
}

void MyHerosInfo::addHeroSoul(const std::shared_ptr<HeroSoulInfo>& soul) {
    if (!soul) return;
    if (auto owned = getHeroSoul(soul->id())) {
        if (owned != soul) owned->setCount(owned->count() + soul->count());
        return;
    }
    _heroSoulList.push_back(soul);
    dispatchEvent(MyEvent(MyEvent::HERO_SOUL_LIST_CHANGE));
}

void MyHerosInfo::removeHeroSoul(int heroId, int n) {
    auto soul = getHeroSoul(heroId);
    if (!soul) return;
    soul->setCount(soul->count() - n);
    if (soul->count() > 0) return;
    std::erase(_heroSoulList, soul);
    dispatchEvent(MyEvent(MyEvent::HERO_SOUL_LIST_CHANGE));
}

std::shared_ptr<HeroInfo> MyHerosInfo::getHeroBySID(int sid) const {
    for (const auto& hero : _heroList)
        if (hero->sid() == sid) return hero;
    return nullptr;
}

std::shared_ptr<HeroInfo> MyHerosInfo::getHero(int heroId) const {
    for (const auto& hero : _heroList)
        if (hero->id() == heroId) return hero;
    return nullptr;
}

std::shared_ptr<HeroSoulInfo> MyHerosInfo::getHeroSoul(int heroId) const {
    for (const auto& soul : _heroSoulList)
        if (soul->id() == heroId) return soul;
    return nullptr;
}

std::vector<std::shared_ptr<HeroInfo>> MyHerosInfo::workingHeroList() const {
    std::vector<std::shared_ptr<HeroInfo>> list;
    if (mainHero) list.push_back(mainHero);
    for (const auto& hero : _heroList)
        if (hero != mainHero && hero->isWorking()) list.push_back(hero);
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->loc < b->loc; });
    return list;
}

}  // namespace varnholt
