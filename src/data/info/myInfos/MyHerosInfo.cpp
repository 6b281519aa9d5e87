/*
 * Keeps the owned heroes and souls and derives the battle values from the heroes at work. The
 * line-up is not stored as a list: workingHeroList builds it from mainHero and each hero's working
 * flag and slot, and the size checks, the duplicate count and the recompute all read it from
 * there. A line-up change therefore updates the heroes first, then calls updateMyAttrByHeros, and
 * only then fires its events, so that listeners read the new values.
 */
#include "data/info/myInfos/MyHerosInfo.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "data/info/HeroInfo.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/SkillInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/event/HeroEvent.h"
#include "data/info/event/MyEvent.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSetSDS.h"
#include "data/staticData/sds/MSkillSDS.h"
#include "engine/core/Trace.h"
#include "ui/TextAlert.h"

namespace varnholt {

// Heroes may outlive the player state (a screen still holds one).
MyHerosInfo::~MyHerosInfo() { clearHeros(); }

// The listeners capture this object, so they are taken off each hero before the roster lets go of
// it; a hero held elsewhere would otherwise call into a destroyed player state.
void MyHerosInfo::clearHeros() {
    for (auto& w : _watches) {
        w.hero->removeEventListener(w.level);
        w.hero->removeEventListener(w.grade);
    }
    _watches.clear();
    _heroList.clear();
    _heroSoulList.clear();
}

namespace {

constexpr const char* kLineUpFull = "上阵武将已满";

}  // namespace

void MyHerosInfo::addHero(const std::shared_ptr<HeroInfo>& hero, bool putToWork) {
    if (!hero) return;
    // Server ids name one hero each: a second one under an owned id (a reply
    // that grants a hero twice) would make every look-up by id ambiguous.
    if (getHeroBySID(hero->sid())) {
        engine::trace("[heroes] a hero with the owned server id " + std::to_string(hero->sid()) + " is not added");
        return;
    }
    // The hero joins the list first because setHeroWorking finds it there by server id.
    _heroList.push_back(hero);
    if (putToWork) {
        // Slots count from 0, so the number already at work is the next slot: with two others
        // working, the new hero gets slot 2.
        const auto working = workingHeroList().size();
        if (working < static_cast<std::size_t>(maxWorkingHeroCount()))
            setHeroWorking(hero->sid(), true, true, static_cast<int>(working));
    }
    // The watch keeps the hero together with both handles, which clearHeros needs to remove the
    // listeners.
    Watch watch{hero, {}, {}};
    watch.level = hero->addEventListener(HeroEvent::LEVEL_CHANGE,
                                         [this](engine::Event&) { dispatchEvent(MyEvent(MyEvent::HERO_LEVEL_CHANGE)); });
    watch.grade = hero->addEventListener(HeroEvent::GRADE_CHANGE, [this](engine::Event&) { updateMyAttrByHeros(); });
    _watches.push_back(std::move(watch));
    dispatchEvent(MyEvent(MyEvent::HERO_LIST_CHANGE));
}

void MyHerosInfo::addHeroSoul(const std::shared_ptr<HeroSoulInfo>& soul) {
    if (!soul) return;
    if (soul->count() <= 0) {
        engine::trace("[heroes] " + std::to_string(soul->count()) + " souls of hero " + std::to_string(soul->id()) +
                      " add nothing");
        return;
    }
    if (auto owned = getHeroSoul(soul->id())) {
        // Adding the very entry that is already listed changes nothing; without this test its own
        // count would be doubled.
        if (owned != soul) owned->setCount(detail::addClamped(owned->count(), soul->count()));
        return;
    }
    _heroSoulList.push_back(soul);
    dispatchEvent(MyEvent(MyEvent::HERO_SOUL_LIST_CHANGE));
}

void MyHerosInfo::removeHeroSoul(int heroId, int n) {
    // A shared pointer of its own keeps the entry alive through the erase below.
    auto soul = getHeroSoul(heroId);
    if (!soul) return;
    soul->setCount(detail::subClamped(soul->count(), n));
    if (soul->count() > 0) return;
    std::erase(_heroSoulList, soul);
    dispatchEvent(MyEvent(MyEvent::HERO_SOUL_LIST_CHANGE));
}

std::shared_ptr<HeroInfo> MyHerosInfo::getHeroBySID(int sid) const {
    for (const auto& hero : _heroList)
        if (hero->sid() == sid) return hero;
    return nullptr;
}

// Only server ids are kept unique by addHero, so several heroes may share this id; the earliest
// added one is returned.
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

// ---- Line-up.

bool MyHerosInfo::setHeroWorking(int sid, bool working, bool notify, int slot) {
    auto hero = getHeroBySID(sid);
    if (!hero) return false;
    // Checked before anything is changed, so a refusal leaves the hero's flag and slot as they
    // were. Taking a hero off work skips the check.
    if (working && workingHeroList().size() >= static_cast<std::size_t>(maxWorkingHeroCount())) {
        TextAlert::showTextTips(kLineUpFull);
        return false;
    }
    hero->setIsWorking(working);
    // The slot is stored as given: no other hero is moved, even one that already holds it.
    hero->loc = working && slot >= 0 ? slot : -1;
    updateMyAttrByHeros();
    if (notify) fire(MyEvent::HERO_WORKING_CHANGED);
    updateMSkillMulityCount();
    return true;
}

void MyHerosInfo::setMainHero(int sid) {
    auto chosen = getHeroBySID(sid);
    if (!chosen) {
        engine::trace("error , set main hero not found, sid is " + std::to_string(sid));
        return;
    }
    // workingHeroList includes mainHero whatever its working flag says. While the member is empty
    // the former main hero counts by its flag alone, so taking it off work really frees a place.
    auto former = std::move(mainHero);
    mainHero = nullptr;
    if (!chosen->isWorking()) {
        // At level 5 the line-up holds two: with the former main hero and one other at work, the
        // former leaves and the chosen hero takes its place. Both calls pass notify as false,
        // since the event is fired once at the end.
        if (former && workingHeroList().size() >= static_cast<std::size_t>(maxWorkingHeroCount()))
            setHeroWorking(former->sid(), false, false);
        if (setHeroWorking(sid, true, false, 0)) {
            mainHero = chosen;
            // setHeroWorking recounted while mainHero was still empty, which gives 0, so the count
            // is taken again.
            updateMSkillMulityCount();
        }
    } else {
        // The former takes the chosen hero's slot before that is overwritten: slots 0 and 2 become
        // 2 and 0. In the reverse order both would end at 0.
        if (former) former->loc = chosen->loc;
        chosen->loc = 0;
        mainHero = chosen;
        updateMSkillMulityCount();
    }
    // Needed for the swap, which does not go through setHeroWorking but changes the order of the
    // skill list.
    updateMyAttrByHeros();
    fire(MyEvent::HERO_WORKING_CHANGED);
    fire(MyEvent::MAIN_HERO_CHANGE);
}

void MyHerosInfo::updateMSkillMulityCount() {
    // The main hero itself is not counted: three working heroes with the same lord skill, the main
    // hero among them, give 2.
    _mainHeroSkillMulityCount = 0;
    if (!mainHero) return;
    for (const auto& hero : workingHeroList())
        if (hero != mainHero && hero->mSkillID() == mainHero->mSkillID()) ++_mainHeroSkillMulityCount;
}

void MyHerosInfo::setPvpWorkingHeroes(std::vector<std::shared_ptr<HeroInfo>> heroes) {
    // Compares the object and not just the server id, so another object carrying an owned id is
    // dropped too.
    std::erase_if(heroes, [this](const std::shared_ptr<HeroInfo>& hero) { return !hero || getHeroBySID(hero->sid()) != hero; });
    _pvpWorkingHeroList = std::move(heroes);
}

// The old team is cleared first, so anything but an array leaves an empty team. Server ids are
// resolved against the roster, which must be filled before this call.
void MyHerosInfo::setPvpWorkingHeroList(const nlohmann::json& list) {
    _pvpWorkingHeroList.clear();
    if (!list.is_array()) return;
    for (const auto& entry : list)
        if (auto hero = getHeroBySID(detail::recordInt(entry, "heroSid"))) _pvpWorkingHeroList.push_back(hero);
}

void MyHerosInfo::updateMyAttrByHeros() {
    // The bases are read once and every percentage is taken from them, so the sets do not compound
    // and their order does not matter. The totals are overwritten with the bases, which lets the
    // recompute run repeatedly without piling up bonuses.
    const int baseAtk = baseArrowAtk();
    const int baseFreq = baseShotFreq();
    const int baseQuality = baseArrowQuality();
    const int baseHP = baseMaxHP();
    _arrowAtk = baseAtk;
    _arrowQuality = baseQuality;
    _critRate = baseCritRate();
    _mulityArrowCount = baseMulityArrowCount();
    _shotFreq = baseFreq;
    _maxHP = baseHP;

    // Only heroes with a skill count for the sets.
    _curSkillList.clear();
    std::vector<int> ids;
    for (const auto& hero : workingHeroList()) {
        if (!hero->skillInfo()) continue;
        _curSkillList.push_back(hero->skillInfo());
        ids.push_back(hero->id());
    }
    _heroSetIDList = StaticData::getHeroSetIDsByWorkingHeros(ids);

    // Each field that the loop below adds up directly must be listed here, or it would grow with
    // every recompute.
    for (int* bonus : {&_arrowFireRateAdd, &_wallRangeDmgTaken, &_arrow3CritRateAdd, &_arrowLightingRateAdd,
                       &_wallAntiInjury, &_wallMeleeDmgTaken, &_arrowOneShotRateAdd, &_arrowIceRateAdd,
                       &_wallInviTimeAdd})
        *bonus = 0;
    // 15 percent of 33 is 4.95 and counts as 4, so two such sets add 8 and not 9. The product is
    // formed as a double, where a large int product could overflow.
    const auto percentOf = [](int percent, int base) {
        return detail::truncToInt(static_cast<double>(percent) * base / 100);
    };
    double atkSum = 0, freqSum = 0, weightSum = 0, hpSum = 0;
    int critSum = 0, arrowSum = 0;
    for (int setId : _heroSetIDList) {
        auto set = StaticData::getHeroSet(setId);
        if (!set) continue;
        atkSum += percentOf(set->bowAtk(), baseAtk);
        freqSum += percentOf(set->bowSpeed(), baseFreq);
        // The set rows come with the tables the server sends: their bonuses
        // are summed clamped.
        critSum = detail::addClamped(critSum, set->bowCrit());
        // Critical rate and arrow count are plain amounts, not percentages: a base of 1 arrow and
        // a set giving 2 make 3.
        arrowSum = detail::addClamped(arrowSum, set->arrowNum());
        weightSum += percentOf(set->arrowWeight(), baseQuality);
        hpSum += percentOf(set->wallHp(), baseHP);
        _arrowFireRateAdd = detail::addClamped(_arrowFireRateAdd, set->arrowFire());
        _arrowLightingRateAdd = detail::addClamped(_arrowLightingRateAdd, set->arrowThunder());
        _arrowIceRateAdd = detail::addClamped(_arrowIceRateAdd, set->arrowIce());
        _arrowOneShotRateAdd = detail::addClamped(_arrowOneShotRateAdd, set->arrowEndAll());
        _arrow3CritRateAdd = detail::addClamped(_arrow3CritRateAdd, set->critHurt());
        _wallMeleeDmgTaken = detail::addClamped(_wallMeleeDmgTaken, set->wallReduceAd());
        _wallRangeDmgTaken = detail::addClamped(_wallRangeDmgTaken, set->wallReduceAdc());
        _wallAntiInjury = detail::addClamped(_wallAntiInjury, set->wallHurtAd());
        _wallInviTimeAdd = detail::addClamped(_wallInviTimeAdd, set->wallInvincible());
    }
    // With a base of 200, sets of 10 and 5 percent give 200 + 20 + 10 = 230.
    _arrowAtk += atkSum;
    _shotFreq += freqSum;
    // May pass 100 here; critRate() caps it when read.
    _critRate = detail::addClamped(_critRate, critSum);
    _mulityArrowCount = detail::addClamped(_mulityArrowCount, arrowSum);
    _arrowQuality += weightSum;
    _maxHP = detail::truncToInt(_maxHP + hpSum);
}

// ---- Queries.

int MyHerosInfo::getGradeHeroCount() const {
    return static_cast<int>(std::count_if(_heroList.begin(), _heroList.end(), [](const auto& h) { return h->grade() >= 1; }));
}

int MyHerosInfo::headHeroID() const {
    if (mainHero) return mainHero->id();
    return _heroList.empty() ? DEFAULT_HEAD_HERO_ID : _heroList.front()->id();
}

std::shared_ptr<const MSkillSDS> MyHerosInfo::mSkillSDS() const {
    return mainHero ? StaticData::getMSkill(mainHero->mSkillID()) : nullptr;
}

int MyHerosInfo::getMaxWorkingHeroCountByLevel(int level) {
    if (level <= 2) return 1;
    if (level < 10) return 2;
    // Integer division makes the steps: level 19 gives 2 + 1 = 3, level 20 gives 4, and level 45
    // would give 6 but is held at 5.
    return std::min(5, 2 + level / 10);
}

// Level 9 gives 10, and level 10 already gives 20.
int MyHerosInfo::getNextAddWorkingHeroCountLv() const { return (level() / 10 + 1) * 10; }

// From the second place on, these levels mirror the steps of getMaxWorkingHeroCountByLevel, so the
// two must be changed together. Counts outside 1 to 4 give 30.
int MyHerosInfo::getUnlockHeroLevelByCount(int count) {
    switch (count) {
        case 1: return 2;
        case 2: return 3;
        case 3: return 10;
        case 4: return 20;
        default: return 30;
    }
}

std::vector<int> MyHerosInfo::workingHeroIDList() const {
    std::vector<int> ids;
    for (const auto& hero : workingHeroList()) ids.push_back(hero->id());
    return ids;
}

std::vector<std::shared_ptr<HeroInfo>> MyHerosInfo::workingHeroList() const {
    std::vector<std::shared_ptr<HeroInfo>> list;
    // Added without looking at its flag, and skipped in the loop so that it is not listed twice.
    if (mainHero) list.push_back(mainHero);
    for (const auto& hero : _heroList)
        if (hero != mainHero && hero->isWorking()) list.push_back(hero);
    // The sort must be stable: when a former main hero stays at slot 0 beside the new one, the new
    // one still comes first.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->loc < b->loc; });
    return list;
}

}  // namespace varnholt
