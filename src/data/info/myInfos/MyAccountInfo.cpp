#include "data/info/myInfos/MyAccountInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "data/gameConst/ItemConst.h"
#include "data/gameConst/PVPConst.h"
#include "data/info/ItemInfo.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/info/event/MyEvent.h"
#include "data/info/event/ShopItemEvent.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ExpSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "engine/core/Runtime.h"
#include "engine/core/SystemClock.h"
#include "engine/core/Trace.h"
#include "panelModules/shop/SeekHeroUtil.h"

namespace varnholt {

namespace {

// Seconds per stamina point.
constexpr int kApPeriod = 60 * MyAccountInfo::MIN_PER_AP;

struct SharedDate {
    std::int64_t epochMs = engine::SystemClock::nowEpochMs();
    std::optional<std::string> lastDay;  // the local calendar day last seen by checkDayChange
};

SharedDate& shared() {
    static SharedDate date;
    return date;
}

std::string dayText(std::int64_t epochMs) {
    const auto d = engine::SystemClock::localDate(epochMs);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

// A currency as it is kept: from 0 (a price beyond the purse, a reply's
// negative figure) to detail::kMaxAmount (a record's 1e308), where a sum of
// two amounts and the views of both stay exact.
double storedAmount(double amount, const char* what) {
    if (amount > detail::kMaxAmount)
        engine::trace(std::string("[account] ") + what + " of " +
                      (std::isfinite(amount) ? detail::decimalText(amount) : "inf") + " is kept as " +
                      detail::decimalText(detail::kMaxAmount));
    return detail::amountOf(amount);
}

// Tower coins as they are kept: as given, below 0 too (the server may take
// more than the player holds), but within 2^53 either side of 0, where sums
// stay exact and finite; not a number reads as 0.
double storedTowerCoins(double amount) {
    if (!(amount == amount)) return 0;
    if (std::fabs(amount) <= detail::kMaxAmount) return amount;
    const double kept = std::copysign(detail::kMaxAmount, amount);
    engine::trace(std::string("[account] tower gold of ") +
                  (std::isfinite(amount) ? detail::decimalText(amount) : (amount > 0 ? "inf" : "-inf")) +
                  " is kept as " + detail::decimalText(kept));
    return kept;
}

// A whole amount in units of 10,000 is cut by integers, so that every digit
// shows as it is (2^53 gold is "900719925474.0992万", not the binary fraction's
// "900719925474.099243万").
std::string amountView(double amount) {
    if (amount < 1000000) return detail::decimalText(amount);
    if (amount != std::floor(amount) || amount > detail::kMaxAmount) return detail::decimalText(amount / 10000) + "万";
    const auto whole = static_cast<std::int64_t>(amount);
    std::string text = std::to_string(whole / 10000);
    if (const auto rest = whole % 10000; rest != 0) {
        std::string digits = std::to_string(rest);
        digits.insert(0, 4 - digits.size(), '0');
        digits.erase(digits.find_last_not_of('0') + 1);
        text += "." + digits;
    }
    return text + "万";
}

// A count-down of the clock step: above 0 it loses the seconds (not below 0)
// and reports the step; at 0 it is left alone.
bool countDown(int& value, int seconds) {
    if (value <= 0) return false;
    value = value <= seconds ? 0 : value - seconds;
    return true;
}

// Experience totals count up from 0: a total below it (a reply's negative
// figure) is taken as 0.
int experienceTotal(int exp, const char* what) {
    if (exp >= 0) return exp;
    engine::trace(std::string("[account] a ") + what + " total of " + std::to_string(exp) + " is taken as 0");
    return 0;
}

}  // namespace

MyAccountInfo::MyAccountInfo() : _clock(1000) {
    _clock.addEventListener(engine::Timer::TIMER, [this](engine::Event&) { clockStep(1); });
}

MyAccountInfo::~MyAccountInfo() {
    for (auto& w : _watched) w.stack->removeEventListener(w.handle);
}

std::int64_t MyAccountInfo::date() { return shared().epochMs; }

void MyAccountInfo::resetSharedDate() { shared() = SharedDate{}; }

void MyAccountInfo::fire(const char* type) { dispatchEvent(MyEvent(type)); }

void MyAccountInfo::setTs(double ts) {
    _ts = ts;
    // A Runtime that ended stops its timers; the next non-zero time starts the
    // clock on the one running then (tools without a loop have no clock).
    if (ts != 0 && !_clock.running() && engine::Runtime::exists()) _clock.start();
}

void MyAccountInfo::setGold(double gold) { assign(_gold, storedAmount(gold, "gold"), MyEvent::GOLD_CHANGE); }

void MyAccountInfo::setDiamond(double diamond) {
    assign(_diamond, storedAmount(diamond, "jade"), MyEvent::DIAMOND_CHANGE);
}

void MyAccountInfo::setTowerGameGold(double towerGameGold) {
    assign(_towerGameGold, storedTowerCoins(towerGameGold), MyEvent::TOWER_GAME_GOLD_CHANGE);
}

void MyAccountInfo::setExp(int exp) {
    exp = experienceTotal(exp, "experience");
    if (exp == _exp) return;
    _exp = exp;
    const int level = StaticData::getLvByTotalExp(exp);
    if (level != _level) {
        _level = level;
        setMaxAP(getMaxAPByLevel(level));
        // A level-up refills stamina, never lowers it.
        if (_curAP < _maxAP) setCurAP(_maxAP);
        updateMyAttrByHeros();
        fire(MyEvent::LEVEL_CHANGE);
    }
    fire(MyEvent::EXP_CHANGE);
}

void MyAccountInfo::setCurAP(int ap) {
    // The assigned value is compared before the floor: a value below 0 at 0
    // is still a change that screens hear of.
    if (ap == _curAP) return;
    ap = std::max(ap, 0);
    const bool wasFull = _curAP >= _maxAP;
    _curAP = ap;
    if (wasFull && ap < _maxAP) setAPTs(kApPeriod);
    fire(MyEvent::AP_CHANGE);
}

void MyAccountInfo::setMaxAP(int ap) { assign(_maxAP, ap, MyEvent::AP_CHANGE); }

void MyAccountInfo::setAPTs(int seconds) { assign(_APTs, seconds, MyEvent::AP_TS_CHANGE); }

void MyAccountInfo::setPvpExp(int exp) {
    exp = experienceTotal(exp, "arena experience");
    if (exp == _pvpExp) return;
    _pvpExp = exp;
    const int level = StaticData::getPvpLvByTotalExp(exp);
    if (level != _pvpLevel) {
        _pvpLevel = level;
        fire(MyEvent::PVP_LEVEL_CHANGE);
    }
    fire(MyEvent::PVP_EXP_CHANGE);
}

void MyAccountInfo::setPvpBuyCountLeft(int count) { assign(_pvpBuyCountLeft, count, MyEvent::PVP_BUY_COUNT_LEFT_CHANGE); }

void MyAccountInfo::setCurSceneLevel(int level) { assign(_curSceneLevel, level, MyEvent::CUR_MAP_LEVEL); }

void MyAccountInfo::setCurHSceneLevel(int level) { assign(_curHSceneLevel, level, MyEvent::CUR_MAP_LEVEL); }

void MyAccountInfo::setTimeLimitBuyDone(bool done) { assign(_timeLimitBuyDone, done, MyEvent::TIME_LIMIT_BUY_DONE_CHANGE); }

void MyAccountInfo::setHasFirstPayed(bool payed) {
    _hasFirstPayed = payed;
    fire(MyEvent::FIRSTPAY_CHANGE);
}

// ---- Clock and day change.

void MyAccountInfo::clockStep(int seconds) {
    setTs(_ts + seconds);
    shared().epochMs = detail::addClamped64(shared().epochMs, std::int64_t{seconds} * 1000);
    regenerate(seconds);
    if (countDown(timeLimitBuySec, seconds)) fire(MyEvent::TIME_LIMIT_TIME_CHANGE);
    if (countDown(quickBattleSec, seconds)) fire(MyEvent::QUICK_BATTLE_TIME_CHANGE);
    if (countDown(dongBeginLeft, seconds)) fire(MyEvent::DONG_BEGIN_LEFT_TIME_CHANGE);
    if (countDown(southManBeginLeft, seconds)) fire(MyEvent::SOUTH_MAN_BEGIN_LEFT_TIME_CHANGE);
}

void MyAccountInfo::regenerate(int seconds) {
    if (_curAP >= _maxAP) {
        setAPTs(0);
        return;
    }
    // Computed whole, then stored once, so a step fires each event at most once.
    std::int64_t ap = _curAP;
    std::int64_t apTs = _APTs;
    std::int64_t dt = seconds;
    if (dt > kApPeriod) {
        ap += dt / kApPeriod;
        dt %= kApPeriod;
    }
    if (dt >= apTs) {
        ap += 1;
        apTs = apTs + kApPeriod - dt;
    } else {
        apTs -= dt;
    }
    if (ap >= _maxAP) {
        ap = _maxAP;
        apTs = 0;
    }
    setCurAP(static_cast<int>(ap));
    setAPTs(static_cast<int>(apTs));
}

void MyAccountInfo::handleDetaT(std::int64_t ms) {
    const std::int64_t seconds = std::clamp<std::int64_t>(ms / 1000, 0, INT32_MAX);
    clockStep(static_cast<int>(seconds));
}

bool MyAccountInfo::initDate(double serverSeconds) {
    const auto ms = detail::epochMsOfSeconds(serverSeconds);
    if (!ms) {
        engine::trace("[clock] the server time " + detail::decimalText(serverSeconds) +
                      " s is no time the clock can read; the clock keeps its time");
        return false;
    }
    shared().epochMs = *ms;
    return true;
}

void MyAccountInfo::checkDayChange(double serverSeconds) {
    if (!initDate(serverSeconds)) return;
    const std::int64_t ms = shared().epochMs;
    if (ms == 0) return;
    std::string today = dayText(ms);
    auto& last = shared().lastDay;
    if (!last) {
        last = std::move(today);
        return;
    }
    if (today == *last) return;
    engine::trace("onDayChange " + *last + " " + today);
    dayChange();
    last = std::move(today);
}

void MyAccountInfo::dayChange() {
    clearLevelFightMap();
    SeekHeroUtil::resetLeftChance();
    --vipDayLeft;
    freeQbNum = vipDayLeft > 0 ? 20 : 0;
}

// ---- Derived values.

int MyAccountInfo::getMaxAPByLevel(int level) const {
    auto row = StaticData::getPlayerExp(level);
    return row ? row->maxAp() : 0;
}

std::string MyAccountInfo::getGoldView() const { return amountView(_gold); }
std::string MyAccountInfo::getDiamondView() const { return amountView(_diamond); }

std::shared_ptr<const PvpExpSDS> MyAccountInfo::pvpExpSDS() const { return StaticData::getPvpExp(_pvpLevel); }

PvpExpSDS::Factors MyAccountInfo::pvpRankFactors() const {
    if (!StaticData::hasRow("pvpExp", _pvpLevel)) return {};
    return PvpExpSDS::factorsOf(pvpExpSDS().get());
}

std::string MyAccountInfo::pvpLevelName() const { return PVPConst::getFullPvpName(_pvpLevel, pvpWinCount); }

int MyAccountInfo::getPvpBuyCost() const {
    // More purchases left than the day has (bad server data) halves on, fewer
    // than none keeps doubling; either stays inside the int range.
    return detail::truncToInt(std::ldexp(50.0, std::clamp(MAX_PVP_COUNT - _pvpBuyCountLeft, -64, 64)));
}

// ---- Equipment pieces.

void MyAccountInfo::addItem(const std::shared_ptr<ItemInfo>& item, bool silent) {
    if (!item) return;
    // The new-piece flag goes by the piece's type, before the bag is looked at:
    // a piece the bag already holds raises it again.
    if (!silent && item->sds()) {
        switch (item->sds()->type()) {
            case ItemConst::TYPE_WEAPON:
                hasNewWeapon = true;
                fire(MyEvent::GET_NEW_WEAPON);
                break;
            case ItemConst::TYPE_ARMOR:
                hasNewArmor = true;
                fire(MyEvent::GET_NEW_ARMOR);
                break;
            case ItemConst::TYPE_RING:
                hasNewRing = true;
                fire(MyEvent::GET_NEW_RING);
                break;
            default: break;
        }
    }
    if (std::find(_itemList.begin(), _itemList.end(), item) != _itemList.end()) return;
    // Server ids name one piece each: a second piece under an owned id (a reply
    // that grants a piece twice) would make every look-up by id ambiguous. The
    // tutorial's pieces come before the server names them and all carry 0.
    if (item->sid() != 0 && getItemBySID(item->sid())) {
        engine::trace("[items] a piece with the owned server id " + std::to_string(item->sid()) + " is not added");
        return;
    }
    _itemList.push_back(item);
    fire(MyEvent::ITEM_LIST_CHANGE);
}

void MyAccountInfo::removeItem(const std::shared_ptr<ItemInfo>& item) {
    std::erase(_itemList, item);
}

std::shared_ptr<ItemInfo> MyAccountInfo::getItemBySID(int sid) const {
    for (const auto& item : _itemList)
        if (item->sid() == sid) return item;
    return nullptr;
}

std::shared_ptr<ItemInfo> MyAccountInfo::getItemByID(int itemId) const {
    for (const auto& item : _itemList)
        if (item->sds() && item->sds()->id() == itemId) return item;
    return nullptr;
}

std::vector<std::shared_ptr<ItemInfo>> MyAccountInfo::getItemListByType(int type) const {
    std::vector<std::shared_ptr<ItemInfo>> list;
    for (const auto& item : _itemList)
        if (item->sds() && item->sds()->type() == type) list.push_back(item);
    return list;
}

// ---- Consumable stacks.

void MyAccountInfo::addShopItem(const std::shared_ptr<ShopItemInfo>& stack, bool silent) {
    if (!stack || stack->count() <= 0) return;
    if (!silent) hasNewItem = true;
    if (auto owned = getShopItem(stack->id())) {
        if (owned != stack) owned->setCount(detail::addClamped(owned->count(), stack->count()));
        return;
    }
    _shopItemList.push_back(stack);
    std::weak_ptr<ShopItemInfo> weak = stack;
    auto handle = stack->addEventListener(ShopItemEvent::COUNT_CHANGE, [this, weak](engine::Event&) {
        auto watched = weak.lock();
        if (watched && watched->count() == 0) removeShopItem(watched);
    });
    _watched.push_back({stack, handle});
    fire(MyEvent::SHOP_ITEM_LIST_CHANGE);
}

void MyAccountInfo::removeShopItem(const std::shared_ptr<ShopItemInfo>& stack) {
    auto it = std::find(_shopItemList.begin(), _shopItemList.end(), stack);
    if (it == _shopItemList.end()) return;
    auto keep = stack;  // the list may hold the last reference
    for (auto w = _watched.begin(); w != _watched.end(); ++w) {
        if (w->stack == keep) {
            keep->removeEventListener(w->handle);
            _watched.erase(w);
            break;
        }
    }
    _shopItemList.erase(it);
    fire(MyEvent::SHOP_ITEM_LIST_CHANGE);
}

std::shared_ptr<ShopItemInfo> MyAccountInfo::getShopItem(int id) const {
    for (const auto& stack : _shopItemList)
        if (stack->id() == id) return stack;
    return nullptr;
}

int MyAccountInfo::getShopItemCount(int id) const {
    auto stack = getShopItem(id);
    return stack ? stack->count() : 0;
}

}  // namespace varnholt
