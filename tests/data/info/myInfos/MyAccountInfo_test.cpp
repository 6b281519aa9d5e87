// The account state: currencies, stamina and its clock, the day change in local
// time, the level-up order, and the bag.
#include "data/info/myInfos/MyAccountInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/info/ItemInfo.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/info/event/MyEvent.h"
#include "data/info/event/ShopItemEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/info/InfoTables.h"
#include "engine/core/Runtime.h"
#include "engine/core/SystemClock.h"
#include "panelModules/shop/SeekHeroUtil.h"
#include "support/TraceCapture.h"

using namespace varnholt;

namespace {

// Records the names of the player-state events it listens to, in order.
struct EventLog {
    std::vector<std::string> names;
    EventLog(engine::EventDispatcher& target, std::initializer_list<const char*> types) {
        for (const char* type : types)
            target.addEventListener(type, [this](engine::Event& e) { names.push_back(e.type()); });
    }
};

const std::initializer_list<const char*> kAccountEvents = {
    MyEvent::GOLD_CHANGE, MyEvent::DIAMOND_CHANGE, MyEvent::TOWER_GAME_GOLD_CHANGE, MyEvent::EXP_CHANGE,
    MyEvent::LEVEL_CHANGE, MyEvent::AP_CHANGE, MyEvent::AP_TS_CHANGE, MyEvent::PVP_EXP_CHANGE,
    MyEvent::PVP_LEVEL_CHANGE, MyEvent::FIRSTPAY_CHANGE, MyEvent::TIME_LIMIT_TIME_CHANGE,
    MyEvent::QUICK_BATTLE_TIME_CHANGE, MyEvent::DONG_BEGIN_LEFT_TIME_CHANGE,
    MyEvent::SOUTH_MAN_BEGIN_LEFT_TIME_CHANGE, MyEvent::ITEM_LIST_CHANGE, MyEvent::GET_NEW_WEAPON,
    MyEvent::GET_NEW_ARMOR, MyEvent::GET_NEW_RING, MyEvent::SHOP_ITEM_LIST_CHANGE};

class AccountTest : public vtest::InfoTest {
protected:
    // A player at a level whose cap is `cap` (levels 1 to 12 have caps 51 to 62),
    // with the given stamina and count-down to the next point.
    static void setStamina(MyAccountInfo& info, int cap, int ap, int apTs) {
        info.setExp((cap - 51) * 100);
        ASSERT_EQ(info.maxAP(), cap);
        info.setCurAP(ap);
        info.setAPTs(apTs);
    }

    // Seconds since the epoch of a local time at the given UTC offset.
    static double serverSeconds(int y, int mo, int d, int h, int mi, int s) {
        engine::LocalDate date;
        date.year = y;
        date.month = mo;
        date.day = d;
        date.hours = h;
        date.minutes = mi;
        date.seconds = s;
        return static_cast<double>(engine::SystemClock::epochMsOf(date) / 1000);
    }
};

TEST_F(AccountTest, StaminaAfterAnAbsence) {
    struct Case {
        const char* name;
        int cap, ap, apTs;
        std::int64_t awayMs;
        int expectAp, expectApTs;
    };
    const Case cases[] = {
        {"4,000 s give 2 points, and the 400 s left reach the 100 s count-down", 60, 40, 100, 4000000, 43, 1500},
        {"regeneration stops at the cap", 60, 59, 10, 3700000, 60, 0},
        {"a short absence only counts down", 60, 40, 100, 99999, 40, 1},
        {"exactly one period is no whole point yet", 60, 40, 100, 1800000, 41, 100},
        {"stamina at the cap stays with no count-down", 60, 60, 0, 7200000, 60, 0},
        {"stamina above the cap stays above it", 60, 70, 0, 7200000, 70, 0},
        {"less than a second with the count-down at 0 grants a point", 60, 50, 0, 999, 51, 1800},
        {"less than a second moves nothing else", 60, 50, 5, 999, 50, 5},
        {"a count-down of 1 yields a point and restarts at 1,800", 60, 50, 1, 1000, 51, 1800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MyInfo info;
        setStamina(info, c.cap, c.ap, c.apTs);
        info.handleDetaT(c.awayMs);
        EXPECT_EQ(info.curAP(), c.expectAp);
        EXPECT_EQ(info.APTs(), c.expectApTs);
    }
}

TEST_F(AccountTest, StaminaSetterClampsAtZeroAndRestartsTheCountDownBelowTheCap) {
    MyInfo info;
    setStamina(info, 60, 60, 0);
    EventLog log(info, kAccountEvents);
    info.setCurAP(54);  // a battle of 6 from a full bar
    EXPECT_EQ(info.APTs(), 1800);
    EXPECT_EQ(log.names, (std::vector<std::string>{MyEvent::AP_TS_CHANGE, MyEvent::AP_CHANGE}));

    info.setAPTs(900);
    info.setCurAP(50);  // already below the cap: the count-down goes on
    EXPECT_EQ(info.APTs(), 900);

    info.setCurAP(70);  // a drink lifts it above the cap
    EXPECT_EQ(info.curAP(), 70);
    info.handleDetaT(5000);
    EXPECT_EQ(info.APTs(), 0);
    info.setCurAP(50);  // spending 20
    EXPECT_EQ(info.APTs(), 1800);

    log.names.clear();
    info.setCurAP(-5);
    EXPECT_EQ(info.curAP(), 0);
    info.setCurAP(-1);  // below 0 at 0: stored as 0, and still heard
    EXPECT_EQ(info.curAP(), 0);
    info.setCurAP(0);  // 0 again: nothing changes
    EXPECT_EQ(log.names, (std::vector<std::string>{MyEvent::AP_CHANGE, MyEvent::AP_CHANGE}));
}

TEST_F(AccountTest, TheOneSecondClockStartsWithTheFirstServerTimeAndCountsDown) {
    engine::Runtime runtime;
    MyInfo info;
    setStamina(info, 60, 40, 3);
    info.timeLimitBuySec = 2;
    info.quickBattleSec = 10;
    info.setTs(0);
    runtime.advance(5000);
    EXPECT_EQ(info.ts(), 0);  // no clock before a server time
    EXPECT_EQ(info.quickBattleSec, 10);

    const std::int64_t dateBefore = MyAccountInfo::date();
    info.setTs(1000);
    info.setTs(2000);  // a second time does not start a second clock
    EventLog log(info, {MyEvent::TIME_LIMIT_TIME_CHANGE, MyEvent::QUICK_BATTLE_TIME_CHANGE,
                        MyEvent::DONG_BEGIN_LEFT_TIME_CHANGE});
    runtime.advance(3000);
    EXPECT_EQ(info.ts(), 2003);
    EXPECT_EQ(MyAccountInfo::date(), dateBefore + 3000);
    EXPECT_EQ(info.timeLimitBuySec, 0);
    EXPECT_EQ(info.quickBattleSec, 7);
    EXPECT_EQ(info.curAP(), 41);  // the count-down of 3 s gave a point
    EXPECT_EQ(info.APTs(), 1800);
    // The offer fired on its two steps (2 → 1 → 0), then no more; the raid at 0 never.
    EXPECT_EQ(std::count(log.names.begin(), log.names.end(), MyEvent::TIME_LIMIT_TIME_CHANGE), 2);
    EXPECT_EQ(std::count(log.names.begin(), log.names.end(), MyEvent::QUICK_BATTLE_TIME_CHANGE), 3);
    EXPECT_EQ(std::count(log.names.begin(), log.names.end(), MyEvent::DONG_BEGIN_LEFT_TIME_CHANGE), 0);
}

// A server time no clock reads (±1e300 from the main menu's reply) leaves the
// date as it was; the one-second clock then goes on from a sound date.
TEST_F(AccountTest, AServerTimeBeyondAnyClockKeepsTheDate) {
    engine::Runtime runtime;
    MyInfo info;
    info.checkDayChange(1700000000);
    const std::int64_t date = MyAccountInfo::date();
    vtest::TraceCapture traces;
    for (const double ts : {1e300, -1e300, 9.3e15, std::nan("")}) {
        SCOPED_TRACE(ts);
        info.setTs(ts);
        info.checkDayChange(ts);
        EXPECT_FALSE(MyAccountInfo::initDate(ts));
        EXPECT_EQ(MyAccountInfo::date(), date);
    }
    EXPECT_TRUE(traces.contains("no time the clock can read"));
    runtime.advance(2000);
    EXPECT_EQ(MyAccountInfo::date(), date + 2000);
}

// Experience totals never go below 0: a reply's negative total would leave the
// player below level 1.
TEST_F(AccountTest, NegativeExperienceTotalsAreTakenAsZero) {
    MyInfo info;
    info.setExp(500);
    info.setPvpExp(30);
    info.setExp(-40);
    info.setPvpExp(-2147483647 - 1);
    EXPECT_EQ(info.exp(), 0);
    EXPECT_EQ(info.level(), 1);
    EXPECT_EQ(info.pvpExp(), 0);
}

TEST_F(AccountTest, ACatchUpStepEndsCountDownsAtZeroAndFiresEachOnce) {
    MyInfo info;
    info.timeLimitBuySec = 3;
    info.southManBeginLeft = 100;
    EventLog log(info, {MyEvent::TIME_LIMIT_TIME_CHANGE, MyEvent::SOUTH_MAN_BEGIN_LEFT_TIME_CHANGE,
                        MyEvent::QUICK_BATTLE_TIME_CHANGE});
    info.handleDetaT(5400);
    EXPECT_EQ(info.timeLimitBuySec, 0);
    EXPECT_EQ(info.southManBeginLeft, 95);
    EXPECT_EQ(info.ts(), 5);
    EXPECT_EQ(log.names, (std::vector<std::string>{MyEvent::TIME_LIMIT_TIME_CHANGE,
                                                   MyEvent::SOUTH_MAN_BEGIN_LEFT_TIME_CHANGE}));
    log.names.clear();
    info.handleDetaT(300);  // a step of 0 s: nothing moves, running count-downs still report
    EXPECT_EQ(info.southManBeginLeft, 95);
    EXPECT_EQ(log.names, std::vector<std::string>{MyEvent::SOUTH_MAN_BEGIN_LEFT_TIME_CHANGE});
    info.handleDetaT(-7000);  // a clock that went back counts as no time
    EXPECT_EQ(info.ts(), 5);
}

TEST_F(AccountTest, TheDayChangesAtLocalMidnightOncePerDay) {
    struct Case {
        const char* name;
        int offsetMinutes;
        int vipDays;
        int dayChanges;    // after the second reply, which crosses local midnight at UTC+8
        int vipAfter, ticketsAfter;
    };
    const Case cases[] = {
        {"at UTC+8 the second reply is on the next day", 480, 1, 1, 0, 0},
        {"a month card with days left keeps its tickets", 480, 3, 1, 2, 20},
        {"at UTC the same instants are one afternoon", 0, 3, 0, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MyAccountInfo::resetSharedDate();
        engine::SystemClock::fix(0, 480);
        const double lateEvening = serverSeconds(2026, 12, 26, 23, 59, 50);
        const double afterMidnight = serverSeconds(2026, 12, 27, 0, 0, 10);
        const double nextDay = serverSeconds(2026, 12, 28, 8, 0, 0);
        engine::SystemClock::fix(0, c.offsetMinutes);

        MyInfo info;
        info.vipDayLeft = c.vipDays;
        info.addLevelFightNumInfo(1001001, 2);
        SeekHeroUtil::resetLeftChance();
        vtest::TraceCapture trace;

        info.checkDayChange(lateEvening);  // the first reply of the run only records the day
        EXPECT_EQ(info.vipDayLeft, c.vipDays);
        EXPECT_EQ(MyAccountInfo::date(), static_cast<std::int64_t>(lateEvening) * 1000);
        info.checkDayChange(afterMidnight);
        info.checkDayChange(afterMidnight + 3600);  // the same day again
        EXPECT_EQ(static_cast<int>(trace.lines().size()), c.dayChanges);
        EXPECT_EQ(info.vipDayLeft, c.vipAfter);
        EXPECT_EQ(info.freeQbNum, c.ticketsAfter);
        EXPECT_EQ(info.getLevelFightNumInfo(1001001), c.dayChanges ? 0 : 2);
        if (c.dayChanges) {
            EXPECT_EQ(trace.lines()[0], "onDayChange 2026-12-26 2026-12-27");
        }

        info.checkDayChange(nextDay);
        EXPECT_EQ(info.vipDayLeft, c.vipAfter - 1);
    }
}

TEST_F(AccountTest, TheDayChangeResetsTheTavernsFreeChances) {
    engine::SystemClock::fix(0, 0);
    MyInfo info;
    SeekHeroUtil::resetLeftChance();
    SeekHeroUtil::decLeftCount(1);
    SeekHeroUtil::decLeftCount(2);
    info.checkDayChange(86400 * 10 + 100);
    EXPECT_EQ(SeekHeroUtil::getLeftCount(1), 2);
    info.checkDayChange(0);                       // time 0: nothing but the date
    EXPECT_EQ(MyAccountInfo::date(), 0);
    vtest::TraceCapture trace;
    info.checkDayChange(86400 * 11 + 100);
    EXPECT_EQ(trace.lines().size(), 1u);
    EXPECT_EQ(SeekHeroUtil::getLeftCount(1), 3);
    EXPECT_EQ(SeekHeroUtil::getLeftCount(2), 1);
    EXPECT_EQ(SeekHeroUtil::getLeftCount(4), 0);
}

TEST_F(AccountTest, ALevelUpSetsTheCapRefillsAndFiresInOrder) {
    MyInfo info;
    EXPECT_EQ(info.level(), 0);
    info.setExp(0);  // the first assignment, even of 0, computes the level
    EXPECT_EQ(info.level(), 1);
    info.setExp(850);  // level 9, cap 59
    info.setCurAP(5);
    EventLog log(info, kAccountEvents);
    info.setExp(950);  // level 10, cap 60
    EXPECT_EQ(info.level(), 10);
    EXPECT_EQ(info.maxAP(), 60);
    EXPECT_EQ(info.curAP(), 60);
    EXPECT_EQ(log.names, (std::vector<std::string>{MyEvent::AP_CHANGE, MyEvent::AP_CHANGE, MyEvent::LEVEL_CHANGE,
                                                   MyEvent::EXP_CHANGE}));

    log.names.clear();
    info.setCurAP(80);
    info.setExp(1050);  // a level-up never lowers stamina above the new cap
    EXPECT_EQ(info.curAP(), 80);
    info.setExp(1060);  // same level: only the experience
    info.setExp(1060);
    EXPECT_EQ(log.names, (std::vector<std::string>{MyEvent::AP_CHANGE, MyEvent::AP_CHANGE, MyEvent::LEVEL_CHANGE,
                                                   MyEvent::EXP_CHANGE, MyEvent::EXP_CHANGE}));
}

TEST_F(AccountTest, SettersFireOnChangeOnlyButTheFirstPurchaseFlagAlways) {
    MyInfo info;
    EventLog log(info, kAccountEvents);
    info.setGold(100);
    info.setGold(100);
    info.setDiamond(-30);  // stored as 0, which it already was
    info.setDiamond(10);
    info.setDiamond(-30);
    info.setTowerGameGold(-5);  // tower coins have no floor: a change from 0
    info.setTowerGameGold(-5);
    info.setHasFirstPayed(false);
    info.setHasFirstPayed(false);
    EXPECT_EQ(info.diamond(), 0);
    EXPECT_EQ(info.towerGameGold(), -5);
    EXPECT_EQ(log.names, (std::vector<std::string>{MyEvent::GOLD_CHANGE, MyEvent::DIAMOND_CHANGE,
                                                   MyEvent::DIAMOND_CHANGE, MyEvent::TOWER_GAME_GOLD_CHANGE,
                                                   MyEvent::FIRSTPAY_CHANGE, MyEvent::FIRSTPAY_CHANGE}));

    log.names.clear();
    info.setPvpExp(5);
    info.setPvpExp(12);
    EXPECT_EQ(info.pvpLevel(), 2);
    EXPECT_EQ(log.names, (std::vector<std::string>{MyEvent::PVP_EXP_CHANGE, MyEvent::PVP_LEVEL_CHANGE,
                                                   MyEvent::PVP_EXP_CHANGE}));
}

// Gold and jade keep their floor and top: a price beyond the purse, a reward
// or record below 0, a record's 1e308 (which showed 63 digits and "万"). Tower
// coins keep only the top, on either side of 0.
TEST_F(AccountTest, CurrenciesStayWithinTheirBoundsWhateverTheyAreGiven) {
    using Setter = void (MyAccountInfo::*)(double);
    using Getter = double (MyAccountInfo::*)() const;
    struct Currency {
        const char* name;
        Setter set;
        Getter get;
        bool floored;
    };
    const Currency currencies[] = {
        {"gold", &MyAccountInfo::setGold, &MyAccountInfo::gold, true},
        {"jade", &MyAccountInfo::setDiamond, &MyAccountInfo::diamond, true},
        {"tower gold", &MyAccountInfo::setTowerGameGold, &MyAccountInfo::towerGameGold, false}};
    struct Given {
        double value, kept, keptUnfloored;
    };
    const Given given[] = {{-40, 0, -40},
                           {-5000, 0, -5000},
                           {-1e308, 0, -detail::kMaxAmount},
                           {-HUGE_VAL, 0, -detail::kMaxAmount},
                           {std::nan(""), 0, 0},
                           {12.5, 12.5, 12.5},
                           {1e308, detail::kMaxAmount, detail::kMaxAmount},
                           {detail::kMaxAmount + detail::kMaxAmount, detail::kMaxAmount, detail::kMaxAmount},
                           {HUGE_VAL, detail::kMaxAmount, detail::kMaxAmount}};
    for (const auto& c : currencies) {
        for (const auto& g : given) {
            SCOPED_TRACE(std::string(c.name) + " given " + std::to_string(g.value));
            MyInfo info;
            (info.*c.set)(10);
            (info.*c.set)(g.value);
            EXPECT_EQ((info.*c.get)(), c.floored ? g.kept : g.keptUnfloored);
            for (const double reward : {2147483647.0, -2147483648.0}) {  // the largest rewards a reply holds
                (info.*c.set)((info.*c.get)() + reward);
                EXPECT_TRUE(std::isfinite((info.*c.get)()));
                EXPECT_LE(std::fabs((info.*c.get)()), detail::kMaxAmount);
            }
        }
    }
    vtest::TraceCapture traces;
    MyInfo info;
    info.setGold(1e308);
    EXPECT_TRUE(traces.contains("[account] gold of 1000000000000000010979063629440455417404923096773118463368"));
    EXPECT_TRUE(traces.contains(" is kept as 9007199254740992"));
    EXPECT_EQ(info.getGoldView(), "900719925474.0992万");
}

TEST_F(AccountTest, AmountViewsAndTheArenaPrice) {
    struct View {
        double amount;
        const char* text;
    };
    const View views[] = {{0, "0"},
                          {999999, "999999"},
                          {1000000, "100万"},
                          {1500000, "150万"},
                          {1234567, "123.4567万"},
                          {1234500, "123.45万"}};
    MyInfo info;
    for (const auto& v : views) {
        SCOPED_TRACE(v.text);
        info.setGold(v.amount);
        info.setDiamond(v.amount);
        EXPECT_EQ(info.getGoldView(), v.text);
        EXPECT_EQ(info.getDiamondView(), v.text);
    }
    const int prices[] = {800, 400, 200, 100, 50};
    for (int left = 1; left <= 5; ++left) {
        info.setPvpBuyCountLeft(left);
        EXPECT_EQ(info.getPvpBuyCost(), prices[left - 1]) << left;
    }
    info.setPvpBuyCountLeft(-100);  // a broken count gives a capped price, not an overflow
    EXPECT_GT(info.getPvpBuyCost(), 0);
}

TEST_F(AccountTest, PiecesJoinTheBagOnceAndRaiseTheirNewFlags) {
    MyInfo info;
    EventLog log(info, kAccountEvents);
    auto weapon = std::make_shared<ItemInfo>(11001, 501);
    auto ring = std::make_shared<ItemInfo>(31001, 502);
    info.addItem(weapon);
    info.addItem(weapon);  // the same piece: the flag again, no second entry
    info.addItem(ring, true);
    EXPECT_TRUE(info.hasNewWeapon);
    EXPECT_FALSE(info.hasNewRing);
    EXPECT_EQ(info.itemList().size(), 2u);
    EXPECT_EQ(log.names, (std::vector<std::string>{MyEvent::GET_NEW_WEAPON, MyEvent::ITEM_LIST_CHANGE,
                                                   MyEvent::GET_NEW_WEAPON, MyEvent::ITEM_LIST_CHANGE}));
    EXPECT_EQ(info.getItemBySID(502), ring);
    EXPECT_EQ(info.getItemByID(11001), weapon);
    EXPECT_EQ(info.getItemListByType(3), std::vector<std::shared_ptr<ItemInfo>>{ring});

    // Another piece under an owned server id is refused, with one line, after
    // its type's new-piece flag is raised; the tutorial's pieces all carry 0
    // and are all taken.
    log.names.clear();
    info.hasNewWeapon = false;
    {
        vtest::TraceCapture traces;
        info.addItem(std::make_shared<ItemInfo>(11001, 502));
        EXPECT_EQ(traces.lines(), std::vector<std::string>{"[items] a piece with the owned server id 502 is not added"});
    }
    EXPECT_EQ(info.getItemBySID(502), ring);
    EXPECT_EQ(info.itemList().size(), 2u);
    EXPECT_TRUE(info.hasNewWeapon) << "the flag goes by type, also for a piece refused";
    EXPECT_EQ(log.names, std::vector<std::string>{MyEvent::GET_NEW_WEAPON});
    EXPECT_FALSE(info.hasNewArmor);
    auto first = std::make_shared<ItemInfo>(11001, 0), second = std::make_shared<ItemInfo>(12001, 0);
    info.addItem(first, true);
    info.addItem(second, true);
    EXPECT_EQ(info.itemList().size(), 4u);
    info.removeItem(first);
    info.removeItem(second);

    log.names.clear();
    info.removeItem(weapon);
    info.removeItem(std::make_shared<ItemInfo>(11001, 9));
    EXPECT_EQ(info.itemList(), std::vector<std::shared_ptr<ItemInfo>>{ring});
    EXPECT_TRUE(log.names.empty());
}

TEST_F(AccountTest, StacksOfOneIdMergeAndAnEmptiedStackLeaves) {
    MyInfo info;
    EventLog log(info, kAccountEvents);
    auto owned = std::make_shared<ShopItemInfo>(20001, 5);
    info.addShopItem(owned, true);
    EXPECT_FALSE(info.hasNewItem);
    int counts = 0;
    owned->addEventListener(ShopItemEvent::COUNT_CHANGE, [&](engine::Event&) { ++counts; });
    info.addShopItem(std::make_shared<ShopItemInfo>(20001, 2));
    info.addShopItem(std::make_shared<ShopItemInfo>(40001, 0));  // nothing to add
    EXPECT_TRUE(info.hasNewItem);
    EXPECT_EQ(info.shopItemList().size(), 1u);
    EXPECT_EQ(info.getShopItemCount(20001), 7);
    EXPECT_EQ(counts, 1);
    EXPECT_EQ(log.names, std::vector<std::string>{MyEvent::SHOP_ITEM_LIST_CHANGE});

    log.names.clear();
    owned->setCount(1);
    owned->setCount(0);  // watched: leaves the list
    EXPECT_EQ(info.getShopItem(20001), nullptr);
    EXPECT_EQ(info.getShopItemCount(20001), 0);
    EXPECT_EQ(log.names, std::vector<std::string>{MyEvent::SHOP_ITEM_LIST_CHANGE});
    owned->setCount(3);  // no longer watched or owned
    info.removeShopItem(owned);
    EXPECT_EQ(log.names.size(), 1u);
}

TEST_F(AccountTest, StacksOutliveThePlayerStateSafely) {
    auto stack = std::make_shared<ShopItemInfo>(20001, 2);
    {
        MyInfo info;
        info.addShopItem(stack);
    }
    stack->setCount(0);  // the listener of the gone state was removed
    EXPECT_EQ(stack->count(), 0);
}

}  // namespace
