/*
 * Defines the event that tells listeners which of the player's values has changed.
 * MyAccountInfo::fire builds one from the bare type and dispatches it on the account, so a
 * listener learns what changed and reads the new value back from the account. Some type texts,
 * such as EXP_CHANGE and LEVEL_CHANGE, are the same in HeroEvent and SkillInfoEvent; the object
 * listened on tells them apart, not the text.
 */
#pragma once
// The change events of the player state. Every name is fired on the player state
// itself (GameUtils::myInfo()), except HP_CHANGE, which the battle's copy of the
// player's values fires on itself. Only WALL_TALENT_UPDATE carries data: the
// talent id, read through myData(). Events never bubble and are not queued.
#include <any>
#include <string>
#include <utility>

#include "engine/core/Event.h"

namespace varnholt {

class MyEvent : public engine::Event {
public:
    static constexpr const char* GOLD_CHANGE = "GOLD_CHANGE";
    static constexpr const char* DIAMOND_CHANGE = "DIAMOND_CHANGE";
    static constexpr const char* TOWER_GAME_GOLD_CHANGE = "TOWER_GAME_GOLD_CHANGE";
    static constexpr const char* EXP_CHANGE = "EXP_CHANGE";
    // setExp fires this once per call however many levels are crossed, and for a lower level too.
    // Maximum stamina, the refill and the hero attributes are already updated by then; EXP_CHANGE
    // follows it.
    static constexpr const char* LEVEL_CHANGE = "LEVEL_CHANGE";
    // Shared by current and maximum stamina, so a listener has to read both again.
    static constexpr const char* AP_CHANGE = "AP_CHANGE";
    static constexpr const char* AP_TS_CHANGE = "AP_TS_CHANGE";
    static constexpr const char* PVP_EXP_CHANGE = "PVP_EXP_CHANGE";
    static constexpr const char* PVP_LEVEL_CHANGE = "PVP_LEVEL_CHANGE";
    static constexpr const char* PVP_BUY_COUNT_LEFT_CHANGE = "PVP_BUY_COUNT_LEFT_CHANGE";
    // Shared by setCurSceneLevel and setCurHSceneLevel; the event does not tell which of the two
    // moved.
    static constexpr const char* CUR_MAP_LEVEL = "CUR_MAP_LEVEL";
    // Fired on each clock step that lowers the count-down, the one reaching 0 included: with 3
    // seconds left, a step of 5 stores 0 and fires once, and later steps stay silent.
    static constexpr const char* TIME_LIMIT_TIME_CHANGE = "TIME_LIMIT_TIME_CHANGE";
    static constexpr const char* TIME_LIMIT_BUY_DONE_CHANGE = "TIME_LIMIT_BUY_DONE_CHANGE";
    // Fired on every setHasFirstPayed call, even when the flag keeps its value.
    static constexpr const char* FIRSTPAY_CHANGE = "FIRSTPAY_CHANGE";
    static constexpr const char* QUICK_BATTLE_TIME_CHANGE = "QUICK_BATTLE_TIME_CHANGE";
    static constexpr const char* DONG_BEGIN_LEFT_TIME_CHANGE = "DONG_BEGIN_LEFT_TIME_CHANGE";
    static constexpr const char* SOUTH_MAN_BEGIN_LEFT_TIME_CHANGE = "SOUTH_MAN_BEGIN_LEFT_TIME_CHANGE";
    static constexpr const char* ITEM_LIST_CHANGE = "ITEM_LIST_CHANGE";
    // addItem fires this before it puts the piece in the bag, and also for a piece it then does
    // not add, so a listener cannot count on finding the piece there yet.
    static constexpr const char* GET_NEW_WEAPON = "GET_NEW_WEAPON";
    static constexpr const char* GET_NEW_ARMOR = "GET_NEW_ARMOR";
    static constexpr const char* GET_NEW_RING = "GET_NEW_RING";
    // Tells that a stack joined or left the list. Adding to an owned stack only changes that
    // stack's count.
    static constexpr const char* SHOP_ITEM_LIST_CHANGE = "SHOP_ITEM_LIST_CHANGE";
    static constexpr const char* HERO_LIST_CHANGE = "HERO_LIST_CHANGE";
    static constexpr const char* HERO_SOUL_LIST_CHANGE = "HERO_SOUL_LIST_CHANGE";
    static constexpr const char* HERO_LEVEL_CHANGE = "HERO_LEVEL_CHANGE";
    static constexpr const char* HERO_WORKING_CHANGED = "HERO_WORKING_CHANGED";
    static constexpr const char* MAIN_HERO_CHANGE = "MAIN_HERO_CHANGE";
    static constexpr const char* BOW_LEVEL_CHANGE = "BOW_LEVEL_CHANGE";
    static constexpr const char* WALL_TALENT_UPDATE = "WALL_TALENT_UPDATE";
    static constexpr const char* MAP_GRADE_CHANGE = "MAP_GRADE_CHANGE";
    static constexpr const char* ENDLESS_INFO_CHANGE = "ENDLESS_INFO_CHANGE";
    static constexpr const char* FREE_SUPPORT_ITEM_COUNT_CHANGE = "FREE_SUPPORT_ITEM_COUNT_CHANGE";
    static constexpr const char* TOWER_GAME_ID_CHANGE = "TOWER_GAME_ID_CHANGE";
    static constexpr const char* SOCIAL_FRIEND_CHANGE = "SOCIAL_FRIEND_CHANGE";
    static constexpr const char* SOCIAL_SEND_CHANGE = "SOCIAL_SEND_CHANGE";
    static constexpr const char* SOCIAL_RECV_CHANGE = "SOCIAL_RECV_CHANGE";
    static constexpr const char* ACCOUNT_NAME_CHANGE = "ACCOUNT_NAME_CHANGE";
    static constexpr const char* MONTH_CARD_GET = "MONTH_CARD_GET";
    static constexpr const char* MSG_ALL_DEALED = "MSG_ALL_DEALED";
    static constexpr const char* ALL_SOUL_EXCHANGED = "ALL_SOUL_EXCHANGED";
    static constexpr const char* HAS_NO_FREE_RECURIT = "HAS_NO_FREE_RECURIT";
    static constexpr const char* HAS_VIEW_NEW_ITEM = "HAS_VIEW_NEW_ITEM";
    static constexpr const char* HAS_GET_LOGIN_REWARD = "HAS_GET_LOGIN_REWARD";
    static constexpr const char* HAS_GET_ALL_LOGIN_REWARD = "HAS_GET_ALL_LOGIN_REWARD";
    static constexpr const char* HAS_GET_PAY_REWARD = "HAS_GET_PAY_REWARD";
    static constexpr const char* HAS_GET_ALL_PAY_REWARD = "HAS_GET_ALL_PAY_REWARD";
    static constexpr const char* HAS_GET_NEWSERVER_REWARD = "HAS_GET_NEWSERVER_REWARD";
    static constexpr const char* HAS_DRINK = "HAS_DRINK";
    static constexpr const char* HAS_USE_FREE_RICH_COUNT = "HAS_USE_FREE_RICH_COUNT";
    static constexpr const char* HAS_TRY_BONUS_LEVEL = "HAS_TRY_BONUS_LEVEL";
    static constexpr const char* HAS_WORSHIP = "HAS_WORSHIP";
    static constexpr const char* HP_CHANGE = "HP_CHANGE";

    // The payload comes before the bubbling flag, the reverse of the sibling events: MyEvent(type,
    // true) stores true as data and does not bubble.
    explicit MyEvent(std::string type, std::any myData = {}, bool bubbles = false)
        : engine::Event(std::move(type), bubbles, std::move(myData)) {}

    // Empty when no payload was given. std::any_cast must name the exact stored type: an int read
    // as a double throws.
    [[nodiscard]] const std::any& myData() const { return data(); }
};

}  // namespace varnholt
