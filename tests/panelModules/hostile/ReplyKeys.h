#pragma once
// Every lower-case identifier that stands as a text in the menu screens, the
// player state, the request layer and the store code: a superset of the field
// names their replies are read by, so that a reply holding all of them
// reaches every reader. Made with
//   grep -rhoE '"[a-z][A-Za-z0-9_]{0,30}"' src/panelModules src/ui src/utils
//     src/data/info src/net src/inGame/ui src/login src/platform | sort -u
// (one line)
// and worth remaking when screens read new fields.
#include <array>

namespace vtest {

inline constexpr auto kReplyKeys = std::to_array<const char*>({
    "a", "act_BKG_Arrow", "act_BKG_Bar", "act_BoardArrow_1", "act_BoardArrow_2", "act_BubbleTile",
    "act_boardBKG", "act_boardTileRed", "act_boardTitle", "act_brownBKG", "act_dialogBox", "act_drink_Cloud",
    "act_firstPayFlag", "act_firstPayFlagTxt", "act_hollowBoardBKG", "act_indexBoard_arrow", "act_month_1zhe",
    "act_month_30yuan", "act_month_board", "act_month_hollow", "act_month_smallBoard", "act_month_speLab",
    "act_month_speLab2", "act_month_speLabBar", "act_multiCheck", "act_multiLoginBKG_1",
    "act_multiLoginGrayBKG", "act_multiLoginUncheckBKG", "act_payFirst_Title", "act_payReward_Title",
    "act_payReward_get", "act_payReward_got", "act_rich_whiteboard", "act_rich_yellowBar", "act_whiteBKG",
    "act_worshipLu", "act_worshipSmoke", "activity", "activityBKG", "activityInfo", "add_friend", "aid",
    "allMission", "alpha", "amount", "announce", "ap", "apTs", "api_key", "arrow", "atkIcon", "atkLv",
    "autoRefreshLeftTime", "autoRefreshLeftTimeDesc", "backBtn", "bag", "baseFrame", "beginFight",
    "beginLeft", "bigLock", "bonusIconEffect_view_", "bow", "bowAtkLevel", "bowLevel", "bowSpeedLevel",
    "btHeroList", "btInfo", "btResult", "btn1", "btn2", "btn3", "btn3_s", "btn4", "btn4_s", "buyFightNum",
    "buyLimit", "buyNum", "cName", "cancel", "cardCorner", "cashShopLine", "cashShopTitle", "castSkill",
    "center", "challengerIndex", "challengerList", "channel", "checkSum", "close", "cntDown1", "cntDown2",
    "cntDown3", "code", "complete", "confirmBtn", "content", "cooldownLeft", "cost", "costJade", "costSoul",
    "count", "couponsRate", "curSid", "currHMission", "currLevel", "currMaxRank", "currMission", "currRank",
    "currStatus", "currTowerId", "d", "damage", "data", "day", "days", "deathList", "dec", "defIcon",
    "default", "defaultServer", "del_msg", "del_ok", "desc", "device_token", "devicetoken", "dialog",
    "display", "dongBeginLeft", "dongInfo", "downjoyUid", "downloadUrl", "drop", "dropDesc", "dropGroup",
    "dropItem", "dropLoc", "e", "email", "endLeft", "endTime", "endless", "endlessDifficulty", "equip",
    "equip1", "equip2", "equip3", "equip4", "equipId", "equipSid", "equipSids", "errMsg", "error", "exDrop",
    "exHeroSoul", "exHeroSoulList", "exist", "exp", "experience", "extra", "extraDropNum",
    "extraDropbeginLoc", "extraFreeNum", "extraItem", "extraOrder", "extraSouls", "fid", "fight",
    "fightCapacity", "fightInfo", "fightLimit", "fightMode", "fightNum", "fightTime", "finalKill",
    "finalKillName", "fixedDrop", "flag", "freeNum", "freeQbNum", "friend", "friendList", "friends",
    "frozenAtk", "fundInfo", "g", "gameLoading_view_", "getStatus", "gifts", "giveApNum", "globalTower",
    "grade", "groupId", "gx", "h", "hSceneReward", "handle360PlatformStatus", "handle91Status",
    "handleAisiStatus", "handleAmigoPlatformStatus", "handleAnzhiPlatformStatus", "handleBaiduPlatformStatus",
    "handleCoolpadPlatformStatus", "handleDownjoyPlatformStatus", "handleGameboxPlatformStatus",
    "handleLenovoPlatformStatus", "handleMiPlatformStatus", "handleMzPlatformStatus",
    "handleNearmePlatformStatus", "handleSDPlatformStatus", "handleUCPlatformStatus",
    "handleVivoPlatformStatus", "handleWdjPlatformStatus", "handleYYHPlatformStatus", "hero", "heroDeath",
    "heroExp", "heroFrame", "heroId", "heroList", "heroListIconNew", "heroSid", "heroSoul", "heroSoulId",
    "heroSoulList", "heroType", "heroType_", "heroType_1", "heroType_2", "heroType_3", "hideOther", "hp",
    "hpBarBg", "hpBarIcon", "hpIcon", "huaweiUid", "huizhuye", "i", "icon_coin", "icon_diamond",
    "icon_diamond_s", "icon_people", "icon_qian", "id", "info", "interactInfo", "ironChain", "isAutoLogin",
    "isBuy", "isDrunk1", "isDrunk2", "isFirstPay", "isFriend", "isGet", "isGetLvReward", "isGetReward",
    "isGive", "isInDrinkTime1", "isInDrinkTime2", "isLogined", "isNew", "isNull", "isRing2", "isShowCode",
    "isShowNewSrvGift", "isSold", "isWorship", "item", "itemId", "itemList", "items", "jade", "jhxg",
    "jiantou_g", "jixu", "kNdCPBuyResultNotification", "kNdCPInitDidFinishNotification",
    "kNdCPLeavePlatformNotification", "kNdCPLoginNotification", "kNdCPSessionInvalidNotification", "keep",
    "key", "killBoss", "killCount_", "killEnemy", "lastLevel", "lastLoginSid", "lastLoginSid2", "lastPvpLv",
    "lastWinNum", "left", "leftBuyFightNum", "leftChance1", "leftChance2", "leftChance3", "leftDays",
    "leftFightNum", "leftNum", "leftRefreshNum", "leftTimes", "level", "levelIconBg", "levels", "limit",
    "list", "loading", "loadingBg", "loadingImg", "loadingTxt_", "loc", "localNotification", "loginKey",
    "loginToken", "loginUin", "logo", "lv", "mHero", "mSkillId", "mapPieceCircle_view_", "mapPieceFlag_view_",
    "maxEndlessLevel", "maxLevel", "maxRank", "mengBeginLeft", "mengInfo", "mingzi", "missionId", "money",
    "monsterList", "monthCard", "msgId", "n", "name", "nameExist", "needCostJade", "needCount_", "needDays",
    "needUpdate", "newBtLoc", "newPwd", "newSrvReward", "newTutorial", "next", "nextLevel", "nextRefreshCost",
    "nickName", "none", "notifierToken", "null", "num", "off", "offBtn", "offlineHeroGrade", "offlineHeros",
    "oid", "oldPwd", "on", "onBtn", "onPlatformInitComplete", "onStatus", "op", "orderId", "out_order_no",
    "param", "paramToken", "party", "pauseBtn", "payAppId", "payAppKey", "payCode", "payId", "payMoney",
    "payReward", "pay_360", "pay_appstore", "pay_ipay", "pay_mi", "pay_mm", "pay_mmsms", "pay_oppo",
    "pay_wdj", "pfctHeroScene", "pfctWallScene", "platform", "plus", "price", "prize", "productDesc",
    "productId", "productName", "progress", "progressFlag", "pubId", "pvpExp", "pvpLevel", "pvpLv", "pwd",
    "qbLeftTime", "qelz", "quest", "rank", "rankBtn", "rankList", "rcvApNum", "rcvReward", "rcvRewardLevel",
    "receipt", "recruit", "remind", "result", "retryCost", "returnJade", "reviveNum", "reward", "rewardInfo",
    "rewardList", "rewardPvpExp", "roleId", "roleLevel", "roleName", "rotation", "s", "scale", "scaleX",
    "scaleY", "scene", "sceneLevel", "sceneReward", "sceneType", "self", "selfRank", "send", "sendTimeDesc",
    "send_back", "send_ok", "serverList", "serverName", "server_msg", "server_status", "sessionId",
    "setDisable", "setEnable", "settingBtn", "sevenDrop", "shaizi", "shopItem", "shopItemID", "shuaxin",
    "shurukuanScale9", "sid", "sign", "signature", "simHei", "singleTower", "sjxg", "skillCDEnd_view_",
    "skillCastable_view_", "skillExp", "soulId", "special", "speedLv", "startTime", "status", "statusInfo",
    "step", "store", "strenLv", "strenLv1", "strenLv2", "strenLv3", "strenLv4", "subVer", "submit_time",
    "subver", "success", "sucess", "supportItem", "supportItemComplete", "tables", "talentId", "testHeros",
    "tgold", "time", "timeLimit", "timeLimitPay", "timeout", "timer_", "title", "titleFlower", "tkdat",
    "token", "top", "totalLogin", "towerGameBox_view_", "towerId", "tranId", "traven_shot_view_", "trialId",
    "trialResult", "ts", "tutorialFrame", "type", "uid", "uin", "unionId", "unknownIcon", "unsupported",
    "url", "useCount", "v", "value", "ver", "verifyData", "version", "view", "vip", "vivoOrder", "vivoUid",
    "wallTalent", "win", "winNum", "worShipStar_view_", "worldMap_hailang_view_", "worldMap_xue_view_",
    "worldMap_yu_view_", "worldMap_yun", "worshipDays", "x", "xingxing", "y", "yanhua1_view_", "yes",
    "yuan_g", "yuan_y", "zoneId", "zoneName",
});

// Of those, the names the code uses only for pictures, clips, tables, files,
// platform calls and request fields, never to read a reply (and those named
// like pictures, clips, pay tables and platform calls): rows leave them out. And the fields the code reads only as a number, a flag or a text: they
// hold no rows (a list there is read as one value, as the fields shapes have
// it). Made by sorting each name's uses in src/ by the call around it, and
// worth remaking with the list above.
inline constexpr auto kNotReplyFields = std::to_array<const char*>({
    "act_BKG_Arrow", "act_BKG_Bar", "act_BoardArrow_1", "act_BoardArrow_2", "act_BubbleTile", "act_boardBKG",
    "act_boardTileRed", "act_boardTitle", "act_brownBKG", "act_dialogBox", "act_drink_Cloud", "act_firstPayFlag",
    "act_firstPayFlagTxt", "act_hollowBoardBKG", "act_indexBoard_arrow", "act_month_1zhe", "act_month_30yuan",
    "act_month_board", "act_month_hollow", "act_month_smallBoard", "act_month_speLab", "act_month_speLab2",
    "act_month_speLabBar", "act_multiCheck", "act_multiLoginBKG_1", "act_multiLoginGrayBKG",
    "act_multiLoginUncheckBKG", "act_payFirst_Title", "act_payReward_Title", "act_payReward_get",
    "act_payReward_got", "act_rich_whiteboard", "act_rich_yellowBar", "act_whiteBKG", "act_worshipLu",
    "act_worshipSmoke", "activityBKG", "atkIcon", "backBtn", "baseFrame", "bonusIconEffect_view_", "btResult",
    "btn1", "btn2", "btn3", "btn3_s", "btn4", "btn4_s", "cardCorner", "cashShopLine", "cashShopTitle", "channel",
    "checkSum", "cntDown1", "cntDown2", "cntDown3", "code", "confirmBtn", "costSoul", "day", "defIcon", "equipSids",
    "errMsg", "error", "fid", "gameLoading_view_", "gx", "handle360PlatformStatus", "handle91Status",
    "handleAisiStatus", "handleAmigoPlatformStatus", "handleAnzhiPlatformStatus", "handleBaiduPlatformStatus",
    "handleCoolpadPlatformStatus", "handleDownjoyPlatformStatus", "handleGameboxPlatformStatus",
    "handleLenovoPlatformStatus", "handleMiPlatformStatus", "handleMzPlatformStatus", "handleNearmePlatformStatus",
    "handleSDPlatformStatus", "handleUCPlatformStatus", "handleVivoPlatformStatus", "handleWdjPlatformStatus",
    "handleYYHPlatformStatus", "heroFrame", "heroListIconNew", "heroType_", "heroType_1", "heroType_2",
    "heroType_3", "hpBarBg", "hpBarIcon", "hpIcon", "huizhuye", "icon_coin", "icon_diamond", "icon_diamond_s",
    "icon_people", "icon_qian", "isAutoLogin", "isLogined", "jhxg", "jiantou_g", "jixu",
    "kNdCPBuyResultNotification", "kNdCPInitDidFinishNotification", "kNdCPLeavePlatformNotification",
    "kNdCPLoginNotification", "kNdCPSessionInvalidNotification", "levelIconBg", "loading", "loadingBg",
    "loadingImg", "loadingTxt_", "loginUin", "logo", "mapPieceCircle_view_", "mapPieceFlag_view_", "mingzi",
    "msgId", "newPwd", "nickName", "notifierToken", "offBtn", "oldPwd", "onBtn", "op", "paramToken", "pauseBtn",
    "payId", "pay_360", "pay_appstore", "pay_ipay", "pay_mi", "pay_mm", "pay_mmsms", "pay_oppo", "pay_wdj",
    "platform", "progressFlag", "pubId", "pwd", "qelz", "rankBtn", "sceneType", "setEnable", "settingBtn", "shaizi",
    "shuaxin", "shurukuanScale9", "sign", "simHei", "sjxg", "skillCDEnd_view_", "skillCastable_view_", "step",
    "timeout", "timer_", "towerGameBox_view_", "traven_shot_view_", "trialResult", "tutorialFrame", "uin",
    "unionId", "unknownIcon", "v", "version", "worShipStar_view_", "worldMap_hailang_view_", "worldMap_xue_view_",
    "worldMap_yu_view_", "worldMap_yun", "xingxing", "yanhua1_view_", "yuan_g", "yuan_y",
});

inline constexpr auto kScalarFields = std::to_array<const char*>({
    "aid", "autoRefreshLeftTime", "autoRefreshLeftTimeDesc", "beginLeft", "buyLimit", "buyNum", "cooldownLeft",
    "costJade", "couponsRate", "currLevel", "currMaxRank", "currRank", "currStatus", "currTowerId", "damage", "dec",
    "dongBeginLeft", "downloadUrl", "dropDesc", "endLeft", "endTime", "extraDropNum", "extraDropbeginLoc",
    "extraFreeNum", "fightLimit", "fightNum", "fightTime", "finalKillName", "friend", "giveApNum", "isBuy",
    "isGive", "isNull", "isShowNewSrvGift", "isSold", "isWorship", "lastLoginSid", "lastLoginSid2", "leftNum",
    "leftRefreshNum", "leftTimes", "loginKey", "loginToken", "lv", "mengBeginLeft", "nameExist", "needCostJade",
    "needDays", "needUpdate", "newSrvReward", "nextRefreshCost", "payMoney", "price", "qbLeftTime", "quest",
    "rcvApNum", "retryCost", "returnJade", "reviveNum", "soulId", "startTime", "store", "subVer", "timeLimit",
    "towerId", "trialId", "ts", "url", "value", "worshipDays",
});

// Of the fields that may hold rows, those the code reads as one object of
// fields (a reply's `interactInfo`, a login record's `endless`, a player's
// `mHero`), and those it reads as a list of rewards or of slots whose entries
// a branch field sorts. Made from the names read through recordField and then
// through a reader of fields or of a reward list; worth remaking with the
// lists above.
inline constexpr auto kObjectFields = std::to_array<const char*>({
    "activityInfo", "bag", "bow", "currHMission", "currMission", "endless", "finalKill", "globalTower", "hero",
    "interactInfo", "mHero", "monthCard", "next", "recruit", "remind", "self", "send", "singleTower", "statusInfo",
    "timeLimitPay",
});
inline constexpr auto kRewardListFields = std::to_array<const char*>({
    "dropItem", "exDrop", "extraItem", "fixedDrop", "reward", "sevenDrop", "supportItem",
});
// The fields of an entry of a reward list besides its type.
inline constexpr auto kRewardFields = std::to_array<const char*>({"id", "sid", "num"});

// The lists whose entries the code reads as rows of fields (a friend, a
// message, a hero of the roster, a piece of the bag), the lists it reads as
// plain numbers (ids, slots), and the one it reads as numbers under ids (the
// souls a login record counts). Made from the names read through a list
// reader or looped over after recordField; worth remaking with the lists above.
inline constexpr auto kRowListFields = std::to_array<const char*>({
    "allMission", "btHeroList", "challengerList", "days", "equip", "extraSouls", "fightInfo", "friendList",
    "fundInfo", "gifts", "heroList", "item", "itemList", "items", "list", "payReward", "rankList", "rcvReward",
    "rewardInfo", "serverList", "wallTalent",
});
inline constexpr auto kNumberListFields = std::to_array<const char*>({
    "deathList", "hSceneReward", "monsterList", "sceneReward",
});
inline constexpr auto kNumberMapFields = std::to_array<const char*>({"heroSoulList"});

// The fields whose value picks a branch of the code (a spin's kind, a reward's
// type), with the values it picks on, and the flags the code reads (set to 1,
// their other side being any other value).
struct BranchField {
    const char* name;
    int lowest, highest;
};
inline constexpr BranchField kBranchFields[] = {{"special", 0, 3}, {"type", 1, 7}};
inline constexpr auto kFlagFields = std::to_array<const char*>({
    "isBuy", "isFirstPay", "isFriend", "isGet", "isGetLvReward", "isGetReward", "isGive", "isShowCode",
    "isShowNewSrvGift", "isWorship", "nameExist", "result",
});

}  // namespace vtest
