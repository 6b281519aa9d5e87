/*
 * Decides which menu dots are lit, from two sources. Shop, quest, friend, new-server and activity
 * marks are kept as shared state, replaced by each valid reminder object and cleared by reset().
 * The other rules store nothing and work from the player's current data at each call, so they
 * follow a change as soon as they are asked again.
 */
#include "panelModules/mainMenu/MainMenuTips.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

#include "data/info/HeroInfo.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/BowAtkLevelSDS.h"
#include "data/staticData/sds/BowLevelSDS.h"
#include "data/staticData/sds/BowSpeedLevelSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/core/Trace.h"
#include "panelModules/shop/SeekHeroUtil.h"
#include "utils/GameUtils.h"
#include "data/info/detail/RecordFields.h"

namespace varnholt {

namespace {

// The server's number itself: text and booleans are no reminder values.
bool isNumber(const nlohmann::json& v, double n) { return v.is_number() && detail::numberOf(v) == n; }

// Set unless the field is the number 0; absent counts as set.
bool serverFlag(const nlohmann::json& remind, const char* key) { return !isNumber(detail::recordField(remind, key), 0); }

}  // namespace

// A missing flag lights its dot: with only "store": 0 sent, the shop dot is off while quest,
// friend and new-server are on. Activities work the other way round, and only the number 1 marks
// one.
void MainMenuTips::initServerData(const nlohmann::json& remind) {
    if (!remind.is_object()) {
        engine::trace("[main menu tips] the reply has no remind object; the dots keep their flags");
        return;
    }
    _isShopTips = serverFlag(remind, "store");
    _isQuestTips = serverFlag(remind, "quest");
    _isFriendTips = serverFlag(remind, "friend");
    _isNewServerTips = serverFlag(remind, "newSrvReward");
    // Cleared before the activity object is looked up, so a reply without one leaves no old
    // activity marked.
    _needTipsActivityList.clear();
    const auto activity = remind.find("activity");
    if (activity == remind.end() || !activity->is_object()) return;
    for (const auto& [key, value] : activity->items()) {
        if (!isNumber(value, 1)) continue;
        int id = 0;
        const auto* end = key.data() + key.size();
        // The whole key must be a number that fits an int: "12" gives 12, while "12a" stops early
        // and fails the end test, and an empty or too large key sets the error code.
        if (auto [p, ec] = std::from_chars(key.data(), end, id); ec != std::errc{} || p != end) {
            engine::trace("[main menu tips] activity key " + key + " is no number; skipped");
            continue;
        }
        _needTipsActivityList.push_back(id);
    }
}

bool MainMenuTips::hasActivityTip(int activityId) {
    return std::find(_needTipsActivityList.begin(), _needTipsActivityList.end(), activityId) !=
           _needTipsActivityList.end();
}

// True as soon as one of three upgrades can be paid for. Each price comes from the row of the
// current level, and a maxed level is left out. Having exactly the price is enough: 500 gold meets
// a price of 500.
bool MainMenuTips::isWallTip() {
    const auto& my = GameUtils::myInfo();
    const double gold = my.gold(), jade = my.diamond();
    // A level below 1 has no row (a player state not filled yet): no rule holds for it.
    if (my.bowAtkLv() >= 1 && my.bowAtkLv() < StaticData::getMaxBowAtkLv()) {
        if (auto row = StaticData::getBowAtkLevel(my.bowAtkLv()); row && gold >= row->gold()) return true;
    }
    if (my.bowSpdLv() >= 1 && my.bowSpdLv() < StaticData::getMaxBowSpdLv()) {
        if (auto row = StaticData::getBowSpeedLevel(my.bowSpdLv()); row && gold >= row->gold()) return true;
    }
    if (my.curBowLevel() >= 1 && my.curBowLevel() < StaticData::getMaxBowLevel()) {
        // This upgrade costs jade, not gold, and also needs both the attack and speed levels its
        // row asks for.
        if (auto row = StaticData::getBow(my.curBowLevel());
            row && my.bowAtkLv() >= row->reqAtkLv() && my.bowSpdLv() >= row->reqSpeedLv() &&
            jade >= row->upgradeDiamond())
            return true;
    }
    return false;
}

bool MainMenuTips::isHeroTip() {
    return isEquipTip() || isHeroImproveTip() || isHeroSoulExChangeTip() || isFullWorkingHeroTip() || isHeroAwake();
}

bool MainMenuTips::isEquipTip() {
    // Held in a local so that begin() and end() come from the same list.
    const auto heroes = GameUtils::myInfo().workingHeroList();
    return std::any_of(heroes.begin(), heroes.end(), [](const auto& h) { return h && h->canEquip(); });
}

bool MainMenuTips::isHeroImproveTip() {
    const auto heroes = GameUtils::myInfo().workingHeroList();
    return std::any_of(heroes.begin(), heroes.end(), [](const auto& h) { return h && h->canImprove(); });
}

// Needs enough souls for a hero the player does not own yet; 10 of 10 counts, and souls of an
// owned hero do not.
bool MainMenuTips::isHeroSoulExChangeTip() {
    const auto& my = GameUtils::myInfo();
    for (const auto& soul : my.heroSoulList())
        if (soul && soul->count() >= soul->exchangeNeeded() && !my.getHero(soul->id())) return true;
    return false;
}

// Only the counts are compared: three working heroes with four places give true, four with four
// false. The cast keeps the comparison signed.
bool MainMenuTips::isFullWorkingHeroTip() {
    const auto& my = GameUtils::myInfo();
    return static_cast<int>(my.workingHeroList().size()) < my.maxWorkingHeroCount();
}

// Looks at the whole hero list, not just the working ones. The grade must be exactly 5, and a hero
// without static data is passed over.
bool MainMenuTips::isHeroAwake() {
    for (const auto& hero : GameUtils::myInfo().heroList())
        if (hero && hero->grade() == 5 && hero->sds() && hero->sds()->canAwaken()) return true;
    return false;
}

bool MainMenuTips::isNewItemTip() {
    const auto& my = GameUtils::myInfo();
    return my.hasNewItem || my.hasNewArmor || my.hasNewRing || my.hasNewWeapon;
}

// Asks about kinds 2, 3 and 4. A wait of zero is not enough; that same kind must also have a try
// left.
bool MainMenuTips::isTravenFree() {
    for (int kind = 2; kind <= 4; ++kind)
        if (SeekHeroUtil::getTime(kind) == 0 && SeekHeroUtil::getLeftCount(kind) > 0) return true;
    return false;
}

// Turns the server's marks off, unlike a reply with missing flags, which turns them on. Tips
// worked out from the player's data are unaffected.
void MainMenuTips::reset() {
    _isShopTips = _isQuestTips = _isFriendTips = _isNewServerTips = false;
    _needTipsActivityList.clear();
}

}  // namespace varnholt
