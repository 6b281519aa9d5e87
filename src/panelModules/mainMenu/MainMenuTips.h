#pragma once
// The rules of the red reminder dots of the main menu and of the tabs of the
// hero list, tavern, item shop, activity hub and friends screens. Server rules
// repeat the flags of the main-info reply's "remind" object and keep them
// until the next reply; local rules read the player state and the tables each
// time they are asked, nothing cached.
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace varnholt {

class MainMenuTips {
public:
    MainMenuTips() = delete;

    // Written by initServerData and by the new-server gift popup when it closes.
    static inline bool _isNewServerTips = false;

    // The four server flags (each set unless its field is the number 0; an
    // absent field counts as set) and the activities with something to take
    // (the keys of "activity" whose value is 1). A reply without a "remind"
    // object leaves flags and list as they were.
    static void initServerData(const nlohmann::json& remind);

    [[nodiscard]] static bool isShopTips() { return _isShopTips; }
    [[nodiscard]] static bool isQuestTips() { return _isQuestTips; }
    [[nodiscard]] static bool isFriendTips() { return _isFriendTips; }
    [[nodiscard]] static bool isNewServerGift() { return _isNewServerTips; }
    [[nodiscard]] static bool isActivityTips() { return !_needTipsActivityList.empty(); }
    [[nodiscard]] static bool hasActivityTip(int activityId);
    [[nodiscard]] static const std::vector<int>& activityList() { return _needTipsActivityList; }

    // An affordable crossbow upgrade: attack, speed or the crossbow level.
    [[nodiscard]] static bool isWallTip();
    [[nodiscard]] static bool isHeroTip();
    // A working hero can put on a piece nobody wears.
    [[nodiscard]] static bool isEquipTip();
    // A working hero can evolve.
    [[nodiscard]] static bool isHeroImproveTip();
    // A soul stack is big enough for a hero the player lacks.
    [[nodiscard]] static bool isHeroSoulExChangeTip();
    [[nodiscard]] static bool isFullWorkingHeroTip();
    // An owned hero at grade 5 whose row can awaken.
    [[nodiscard]] static bool isHeroAwake();
    [[nodiscard]] static bool isNewItemTip();
    [[nodiscard]] static bool isItemTip() { return isNewItemTip(); }
    // A free recruit of kind 2, 3 or 4 is ready (kind 1 never lights the dot).
    [[nodiscard]] static bool isTravenFree();

    // Back to the start of a run (tests).
    static void reset();

private:
    static inline bool _isShopTips = false;
    static inline bool _isQuestTips = false;
    static inline bool _isFriendTips = false;
    static inline std::vector<int> _needTipsActivityList;
};

}  // namespace varnholt
