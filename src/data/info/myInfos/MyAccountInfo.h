#pragma once
// The account part of the player state, the base of its chain (MyInfo at the
// end): identity, currencies, player level and experience, stamina with its
// regeneration, the arena counters, the current campaign levels, the server
// clock with its one-second step and the day change, the count-downs of offers,
// sweeps and raids, the month card, and the bag (equipment pieces and
// consumable stacks). Changes that the screens show are announced as MyEvent.
//
// The server clock: the first non-zero `ts` starts a repeating one-second timer
// of the running Runtime that never stops; every tick is one clock step. The
// shared date (the server's time as an instant) and the remembered calendar day
// are class-wide, one pair for the program.
//
// The later parts of the chain hook in through the protected virtual members:
// the roster recomputes the crossbow and wall values, the level progress forgets
// today's fight counts.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "data/staticData/sds/PvpExpSDS.h"
#include "engine/core/Timer.h"

namespace varnholt {

class ItemInfo;
class PvpExpSDS;
class ShopItemInfo;

class MyAccountInfo : public engine::EventDispatcher {
public:
    // Minutes per stamina point: one point every 1,800 s.
    static constexpr int MIN_PER_AP = 30;
    // Arena fights per day; the base of the arena purchase price.
    static constexpr int MAX_PVP_COUNT = 5;

    MyAccountInfo();
    ~MyAccountInfo() override;
    MyAccountInfo(const MyAccountInfo&) = delete;
    MyAccountInfo& operator=(const MyAccountInfo&) = delete;

    // The shared server clock as an instant (epoch ms): the device's time at
    // program start, then the account login's, moved by each clock step and
    // reset by each status reply of the main menu.
    [[nodiscard]] static std::int64_t date();

    int uid = 0;        // user id on the game server
    int accountID = 0;  // account id on the account server
    std::string nickName;
    std::string accountName;  // the remembered account (an e-mail address)
    std::string accountPsw;   // MD5 hex of the remembered password; kept in the credential store
    // Whether the remembered account was read from the local record this run
    // (RecordInfo::initAccInfo); until then a save leaves the stored one alone.
    bool accountRestored = false;
    bool isNullAccount = false;
    bool isShowCode = true;
    bool isShowNewSrvGift = false;
    int totalLogin = 1;

    // Server time in seconds; the first non-zero value starts the clock.
    [[nodiscard]] double ts() const { return _ts; }
    void setTs(double ts);

    // Gold and jade are kept between 0 and detail::kMaxAmount (a value below
    // is kept as 0, one above as the top, with a trace line). Tower coins have
    // no floor: they are kept as given, negative too, within detail::kMaxAmount
    // either side of 0.
    [[nodiscard]] double gold() const { return _gold; }
    void setGold(double gold);
    [[nodiscard]] double diamond() const { return _diamond; }
    void setDiamond(double diamond);
    [[nodiscard]] double towerGameGold() const { return _towerGameGold; }
    void setTowerGameGold(double towerGameGold);

    // Total experience; unset (-1) until the first assignment. A new level sets
    // the stamina cap, refills stamina below it and recomputes the derived
    // values: AP_CHANGE (cap), AP_CHANGE (refill), LEVEL_CHANGE, EXP_CHANGE.
    [[nodiscard]] int exp() const { return _exp; }
    void setExp(int exp);
    // The player curve's level of the experience; 0 before the first.
    [[nodiscard]] int level() const { return _level; }

    // Stamina: no upper clamp (drinks and gifts lift it above the cap), only
    // regeneration stops there. Dropping below the cap restarts the count-down
    // to the next point at a full period.
    [[nodiscard]] int curAP() const { return _curAP; }
    void setCurAP(int ap);
    [[nodiscard]] int maxAP() const { return _maxAP; }
    void setMaxAP(int ap);
    // Seconds to the next stamina point; 0 at or above the cap.
    [[nodiscard]] int APTs() const { return _APTs; }
    void setAPTs(int seconds);

    [[nodiscard]] int pvpExp() const { return _pvpExp; }
    void setPvpExp(int exp);
    // Always the arena curve's level of pvpExp.
    [[nodiscard]] int pvpLevel() const { return _pvpLevel; }
    int pvpWinCount = 0;
    int pvpCountLeft = 0;
    [[nodiscard]] int pvpBuyCountLeft() const { return _pvpBuyCountLeft; }
    void setPvpBuyCountLeft(int count);
    int lastPvpLv = 0;
    int lastPvpWinCount = 0;
    bool isGetPvpLvReward = false;

    int curSceneId = 1;  // chapter of the current normal level
    [[nodiscard]] int curSceneLevel() const { return _curSceneLevel; }
    void setCurSceneLevel(int level);
    int curHSceneId = 0;  // chapter of the current hard level; 0 = hard mode closed
    [[nodiscard]] int curHSceneLevel() const { return _curHSceneLevel; }
    void setCurHSceneLevel(int level);

    // Count-downs in seconds, run down by the clock step.
    int timeLimitBuySec = 0;
    int quickBattleSec = 0;
    int dongBeginLeft = 0;
    int southManBeginLeft = 0;
    [[nodiscard]] bool timeLimitBuyDone() const { return _timeLimitBuyDone; }
    void setTimeLimitBuyDone(bool done);
    // Fires FIRSTPAY_CHANGE on every assignment.
    [[nodiscard]] bool hasFirstPayed() const { return _hasFirstPayed; }
    void setHasFirstPayed(bool payed);

    int vipDayLeft = 0;  // month card days left; active above 0
    int freeQbNum = 0;   // sweep tickets left today
    // New pieces or consumables since the item screen last showed them.
    bool hasNewWeapon = false;
    bool hasNewArmor = false;
    bool hasNewRing = false;
    bool hasNewItem = false;

    // Sets the shared date and runs the day change when the local calendar day
    // differs from the last one seen (the first call of a run only records it).
    void checkDayChange(double serverSeconds);
    // Sets the shared date; no day check. A time no clock reads (beyond some
    // 285,000 years either side of 1970, or no number) leaves the date as it
    // was, with a trace line, and gives false.
    static bool initDate(double serverSeconds);
    // Catch-up after the background: one clock step of the whole seconds.
    void handleDetaT(std::int64_t ms);

    [[nodiscard]] int getMaxAPByLevel(int level) const;
    // As the bars show amounts: below 1,000,000 the number, from there the
    // number of ten-thousands followed by "万" (1,234,567 is 123.4567万).
    [[nodiscard]] std::string getGoldView() const;
    [[nodiscard]] std::string getDiamondView() const;
    [[nodiscard]] std::shared_ptr<const PvpExpSDS> pvpExpSDS() const;
    // The battle bonuses of the player's arena rank; a rank the table lacks
    // (no table in a bare battle) gives none.
    [[nodiscard]] PvpExpSDS::Factors pvpRankFactors() const;
    [[nodiscard]] std::string pvpLevelName() const;
    // 2^(5 − pvpBuyCountLeft) × 50 jade.
    [[nodiscard]] int getPvpBuyCost() const;

    // Equipment pieces, in the order added.
    [[nodiscard]] const std::vector<std::shared_ptr<ItemInfo>>& itemList() const { return _itemList; }
    // Unless silent, raises the new-piece flag of its type and fires its
    // GET_NEW_* event; a piece not yet in the bag joins it with ITEM_LIST_CHANGE.
    // Another piece under a server id already owned (0 aside) is not added, with
    // a trace line, and raises nothing.
    void addItem(const std::shared_ptr<ItemInfo>& item, bool silent = false);
    // No event (the screens fire ITEM_LIST_CHANGE themselves).
    void removeItem(const std::shared_ptr<ItemInfo>& item);
    [[nodiscard]] std::shared_ptr<ItemInfo> getItemBySID(int sid) const;
    [[nodiscard]] std::shared_ptr<ItemInfo> getItemByID(int itemId) const;
    [[nodiscard]] std::vector<std::shared_ptr<ItemInfo>> getItemListByType(int type) const;

    // Consumable stacks, at most one per shop-item id, in the order added.
    [[nodiscard]] const std::vector<std::shared_ptr<ShopItemInfo>>& shopItemList() const { return _shopItemList; }
    // Counts of an owned id join its stack; a new id is appended and watched: a
    // stack whose count becomes 0 leaves the list.
    void addShopItem(const std::shared_ptr<ShopItemInfo>& stack, bool silent = false);
    void removeShopItem(const std::shared_ptr<ShopItemInfo>& stack);
    [[nodiscard]] std::shared_ptr<ShopItemInfo> getShopItem(int id) const;
    [[nodiscard]] int getShopItemCount(int id) const;

    // For tests: the shared date at the device's time and no remembered day, as
    // at program start.
    static void resetSharedDate();

protected:
    // The roster's recompute of the crossbow and wall values from the line-up.
    virtual void updateMyAttrByHeros() {}
    // Forgets today's fight count of every level.
    virtual void clearLevelFightMap() {}
    // Stores the bought flag of the time-limited offer without an event (login fill).
    void storeTimeLimitBuyDone(bool done) { _timeLimitBuyDone = done; }
    // Empties the bag's equipment pieces without an event (a new fill).
    void clearItemList() { _itemList.clear(); }
    // Fires a MyEvent of the name on the player state.
    void fire(const char* type);
    // Stores a changed value and fires its event; an equal value does nothing.
    template <class T>
    void assign(T& field, T value, const char* type) {
        if (value == field) return;
        field = value;
        fire(type);
    }

private:
    struct WatchedStack {
        std::shared_ptr<ShopItemInfo> stack;
        engine::ListenerHandle handle;
    };

    void clockStep(int seconds);
    void regenerate(int seconds);
    void dayChange();

    double _ts = 0;
    double _gold = 0;
    double _diamond = 0;
    double _towerGameGold = 0;
    int _exp = -1;
    int _level = 0;
    int _curAP = 0;
    int _maxAP = 0;
    int _APTs = 0;
    int _pvpExp = 0;
    int _pvpLevel = 1;
    int _pvpBuyCountLeft = 0;
    int _curSceneLevel = 1001;
    int _curHSceneLevel = 1001001;
    bool _timeLimitBuyDone = false;
    bool _hasFirstPayed = false;
    std::vector<std::shared_ptr<ItemInfo>> _itemList;
    std::vector<std::shared_ptr<ShopItemInfo>> _shopItemList;
    std::vector<WatchedStack> _watched;
    engine::Timer _clock;
};

}  // namespace varnholt
