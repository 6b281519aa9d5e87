#pragma once
// The request builders of both servers. Each builder composes the server's base
// address, a path "/Controller/action" and its fields in a fixed order, and
// hands them to a ServiceLoader; the reply arrives later through the callbacks.
// In offline mode (ConfigInfo::ISNET false) nothing is sent and no callback is
// ever called.
//
// The account server (ConfigInfo::ACCOUNT_BASE_URL) serves Account, Version,
// Other and Lenovo; the game server (ConfigInfo::REQUEST_BASE_URL, replaced by
// the chosen server's address) serves every other controller. Base addresses
// are read when a builder runs.
//
// Callbacks: `onSuc` gets the reply's data; `onFailed` gets the data with
// server_status and server_msg added and takes over every status but 200 and
// 4001. Where a builder's failure callback has no default, the caller must give
// one.
#include <optional>
#include <string>
#include <vector>

#include "net/ServerInfo.h"
#include "net/ServiceLoader.h"

namespace varnholt {

class BattleInfo;

class UrlLoaderService {
public:
    using Callback = ServiceLoader::Callback;
    using Ids = std::vector<long long>;

    UrlLoaderService() = delete;

    static constexpr int E_EMAIL_EXIST = 36;
    static constexpr int E_ACCOUNT_ALREADY_BIND = 49;

    // The defaults of the two tokens are settings: the environment variables
    // VARNHOLT_DEFAULT_TOKEN and VARNHOLT_DEFAULT_DEVICE_TOKEN replace them.
    [[nodiscard]] static std::string defaultToken();
    [[nodiscard]] static std::string defaultDeviceToken();

    // The login token: the first field of nearly every game-server request.
    static inline std::string token = defaultToken();
    // Sent as "devicetoken" by the account requests.
    static inline std::string deviceToken = defaultDeviceToken();

    // The chosen game server; none until the account login.
    [[nodiscard]] static const std::optional<ServerInfo>& curServer();
    // Stores it and makes its address the game server's base address.
    static void setCurServer(const ServerInfo& server);
    // No chosen server (and no game-server address) until the next choice.
    static void clearCurServer();

    // The entries the screens that show the first ones of a reply's list take
    // of it, whose length they keep (the rest stand as nulls): the friend
    // list, search and messages, the announcements, the assist choice, the
    // rankings, the arena's ranking and records, the tower shop and the raids'
    // live rankings. None of them shows more, and a list of 100,000 built
    // whole costs seconds and hundreds of megabytes.
    static constexpr std::size_t LIST_ENTRIES_KEPT = 100;
    // The same for the ranking of a raid's last report, which lists more.
    static constexpr std::size_t RAID_REPORT_ENTRIES_KEPT = 1000;

    // ---- signing of battle results ----
    // MD5 of the first 16 digits of MD5(token + key + statistics).
    [[nodiscard]] static std::string getSignByKey(const std::string& key, const std::string& statistics);
    // The raids' rule: the damage text takes the token's place.
    [[nodiscard]] static std::string getSignByRaidKey(const std::string& damage, const std::string& key,
                                                      const std::string& statistics);
    // "0" below 1, else the damage rounded to a whole number (a half rounds up).
    [[nodiscard]] static std::string damageText(double damage);
    // The line-up as sent ("newBtLoc"): {loc, heroSid} per hero in order, the
    // main hero at loc 0, the others at 1, 2, 3 …
    [[nodiscard]] static std::string lineUpText(long long mainHeroSid, const Ids& heroSids);

    // ---- versions, accounts, login, payment ----
    static void subVersionCheck(long long subVer, Callback onSuc);
    static void versionCheck(Callback onSuc);
    static void accountPreLogin(const std::string& email, const std::string& pwdDigest, Callback onSuc,
                                Callback onFailed);
    static void accountReg(const std::string& email, const std::string& password, Callback onSuc, Callback onFailed);
    static void accountBind(const std::string& email, const std::string& password, Callback onSuc,
                            Callback onFailed);
    static void changePsw(const std::string& email, const std::string& oldPassword, const std::string& newPassword,
                          Callback onSuc, Callback onFailed);
    static void accountLogin(Callback onSuc);
    static void getServerList(long long aid, Callback onSuc);
    static void setNotifierToken(long long aid, const std::string& loginKey, const std::string& notifierToken,
                                 Callback onSuc, Callback onFailed);
    static void reportErr(const std::string& errMsg, Callback onSuc);
    static void setFlag(long long flag, Callback onSuc, Callback onFailed = {});
    static void requestLenovoAccountToken(const std::string& storeToken, Callback onSuc);
    static void login(const std::string& loginKey, Callback onSuc, Callback onFailed = {});
    static void createPlayer(const std::string& name, Callback onSuc, Callback onFailed = {});
    static void ND_LOGIN(const std::string& name, Callback onSuc, Callback onFailed = {});
    static void selectHero(long long heroId, Callback onSuc, Callback onFailed = {});
    static void incrTutorial(Callback onSuc, Callback onFailed);
    static void setBeginStep(long long step, Callback onSuc = {});
    static void payOrder(long long payId, long long platform, Callback onSuc);
    static void completeOrder(const std::string& orderId, Callback onSuc, Callback onFailed);
    static void completeAppStoreOrder(const std::string& receipt, Callback onSuc, Callback onFailed);

    // ---- battles: begin, result and in-battle requests ----
    static void levelBegin(long long groupId, long long missionId, long long unionId, Callback onSuc,
                           Callback onFailed = {});
    static void levelWin(long long grade, const BattleInfo& btInfo, const std::string& key, Callback onSuc,
                         Callback onFailed = {});
    static void levelLose(long long grade, const BattleInfo& btInfo, const std::string& key, Callback onSuc,
                          Callback onFailed = {});
    static void levelGiveUp(long long exp, long long money, long long jade, Callback onSuc, Callback onFailed = {});
    static void instanceBegin(long long sceneLevel, Callback onSuc);
    static void instanceWin(const BattleInfo& btInfo, const std::string& key, Callback onSuc);
    static void instanceLose(const BattleInfo& btInfo, const std::string& key, Callback onSuc);
    static void instanceGiveUp(long long exp, long long money, long long jade, Callback onSuc,
                               Callback onFailed = {});
    static void endlessBegin(long long level, Callback onSuc);
    static void endlessSuc(long long level, const std::string& key, Callback onSuc, Callback onFailed);
    static void endlessFailed(Callback onSuc);
    static void beginTrial(Callback onSuc);
    static void endTrial(bool win, const std::string& key, Callback onSuc);
    // The floor is held within 1 to 20.
    static void beginLevel(long long level, Callback onSuc = {});
    // The floor is not sent.
    static void levelSuccess(long long floor, const BattleInfo& btInfo, const std::string& key,
                             Callback onSuc = {});
    static void levelFail(Callback onSuc = {});
    static void beginArena(long long challengerIndex, Callback onSuc);
    static void endArena(long long btResult, const std::string& key, Callback onSuc);
    static void beginRaid(long long type, Callback onSuc);
    static void endRaid(double damage, const std::string& key, Callback onSuc);
    static void beginRaidSouthMan(long long type, Callback onSuc);
    static void endRaidSouth(double damage, const std::string& key, Callback onSuc);
    static void reviveHero(long long type, long long heroSid, Callback onSuc, Callback onFailed = {});
    static void useSupportItem(long long itemId, bool inEndless, bool free, Callback onSuc);

    // ---- battles: menu requests ----
    static void getSceneReward(long long scene, long long sceneType, Callback onSuc);
    static void getAssistFriendList(Callback onSuc);
    static void quickBattle(long long missionId, long long type, Callback onSuc, Callback onFailed);
    static void getInstanceInfo(Callback onSuc);
    static void buyEndlessCount(Callback onSuc);
    static void getEndlessReward(Callback onSuc);
    static void autoEndlessBegin(long long type, Callback onSuc);
    static void autoEndlessProcess(Callback onSuc);
    static void getTrialInfo(Callback onSuc);
    static void trialRetryByDiamond(Callback onSuc);
    static void rcvTrialReward(Callback onSuc);
    static void getTowerInfo(Callback onSuc = {});
    static void selectTower(long long towerId, Callback onSuc = {});
    static void reBeginLevel(Callback onSuc = {});
    static void revive(Callback onSuc = {});
    static void rcvRewardBox(long long towerId, long long level, Callback onSuc = {});
    static void getTowerGameRankList(long long towerId, Callback onSuc = {});
    static void rcvRankReward(long long towerId, Callback onSuc = {});
    static void getTStoreList(Callback onSuc = {});
    static void refreshTStore(Callback onSuc = {});
    static void buyTStoreItem(long long id, Callback onSuc = {});
    static void getArenaInfo(Callback onSuc);
    static void buyArenaFightNum(Callback onSuc);
    static void refreshArenaList(Callback onSuc);
    static void getArenaFightRecord(Callback onSuc);
    static void getArenaRankList(Callback onSuc);
    static void getArenaLvReward(Callback onSuc);
    // The first hero of the line-up is the main hero.
    static void changeArenaBtHero(const Ids& heroSids, long long mainSid, Callback onSuc, Callback onFailed = {});
    static void getRaidInfo(Callback onSuc);
    static void getLastRaidInfo(Callback onSuc);
    static void getRaidStatusInfo(Callback onSuc);
    static void getRaidReward(Callback onSuc);
    static void getRaidSouthManInfo(Callback onSuc);
    static void getLastRaidSouthManInfo(Callback onSuc);
    static void getRaidSouthManStatusInfo(Callback onSuc);
    static void getRaidSouthManReward(Callback onSuc);

    // ---- heroes, items and the wall ----
    static void resetHeroWorking(long long mainHeroSid, const Ids& heroSids, Callback onSuc, Callback onFailed = {});
    static void heroSoulExchange(long long heroSoulId, Callback onSuc, Callback onFailed = {});
    static void heroSoulImprove(long long heroSid, Callback onSuc, Callback onFailed = {});
    static void equip(long long heroSid, long long equipSid, long long loc, Callback onSuc, Callback onFailed = {});
    static void unequip(long long heroSid, long long equipSid, Callback onSuc, Callback onFailed = {});
    static void skillLvUp(long long heroSid, const Ids& soulIds, const Ids& counts, Callback onSuc,
                          Callback onFailed = {});
    static void soulTransform(long long heroId, long long num, Callback onSuc = {});
    static void useHeroExpFood(long long itemId, long long heroSid, Callback onSuc, Callback onFailed = {});
    static void useMultiHeroExpFoods(long long itemId, long long heroSid, long long num, Callback onSuc,
                                     Callback onFailed = {});
    static void upgradeHero(long long heroSid, Callback onSuc, Callback onFailed = {});
    static void getMSkillInfo(Callback onSuc);
    static void refreshMSkill(long long type, Callback onSuc);
    static void learnMSkill(long long heroSid, Callback onSuc);
    static void seekHero(long long type, long long pubId, Callback onSuc, Callback onFailed = {});
    static void getSeekHeroInfos(Callback onSuc, Callback onFailed = {});
    static void tenRecruit(Callback onSuc);
    static void buyShopItem(long long itemId, long long num, Callback onSuc, Callback onFailed = {});
    static void getShopItemList(Callback onSuc);
    static void useShopItem(long long itemId, Callback onSuc = {});
    static void useMulitiShopItem(long long itemId, long long num, Callback onSuc = {});
    static void compound(long long num, Callback onSuc = {});
    static void sellItem(long long equipSid, Callback onSuc);
    static void sellMultiEquips(const Ids& equipSids, Callback onSuc);
    static void strenEquip(long long equipSid, Callback onSuc = {});
    static void breakEquip(long long equipSid, Callback onSuc = {});
    static void levelUpBolt(Callback onSuc, Callback onFailed = {});
    static void strenBowAtk(Callback onSuc, Callback onFailed = {});
    static void strenBowSpeed(Callback onSuc, Callback onFailed = {});
    static void levelUpWall(Callback onSuc, Callback onFailed = {});
    static void upgradeTalent(long long talentId, long long type, Callback onSuc);
    static void getAllHeroList(Callback onSuc, Callback onFailed = {});
    static void getAllItemList(Callback onSuc, Callback onFailed = {});

    // ---- social, rankings, quests, notices, activities ----
    static void getApRestoreInfo(Callback onSuc);
    static void restoreAp(Callback onSuc);
    static void getSceneLimitBuyInfo(long long scene, Callback onSuc = {});
    static void buySceneLimit(long long scene, Callback onSuc);
    static void getDiamond(long long jade, Callback onSuc, Callback onFailed = {});
    static void getFriendList(Callback onSuc);
    static void getFriendMsgList(Callback onSuc);
    static void getUserDetail(long long uid, Callback onSuc);
    static void searchFriend(const std::string& name, Callback onSuc);
    static void addFriend(long long fid, Callback onSuc);
    static void delFriend(long long fid, Callback onSuc);
    static void sendDrink(long long fid, Callback onSuc, Callback onFailed = {});
    static void dealMsg(long long msgId, long long op, Callback onSuc, Callback onFailed);
    static void getRankList(long long type, Callback onSuc, Callback onFailed = {});
    static void getFP(Callback onSuc, Callback onFailed = {});
    static void getEndlessRankList(long long type, Callback onSuc);
    static void getQuestInfo(Callback onSuc);
    static void rcvQuestReward(long long id, Callback onSuc);
    static void getAnn(Callback onSuc);
    static void getNotice(Callback onSuc);
    static void loadMainInfo(Callback onSuc);
    static void getActivityInfo(Callback onSuc);
    static void getMulityLoginInfo(Callback onSuc);
    static void getMulityLoginReward(long long day, Callback onSuc);
    static void getPayRewardInfo(Callback onSuc);
    static void rcvPayReward(long long id, Callback onSuc);
    static void getGiftExchangInfo(Callback onSuc);
    static void giftExchangeReward(long long id, Callback onSuc);
    static void getDrinkInfo(Callback onSuc);
    static void drink(long long type, Callback onSuc, Callback onFailed);
    static void getRicholInfo(Callback onSuc);
    static void playRichol(long long type, Callback onSuc);
    static void getDoubleInfo(Callback onSuc, Callback onFailed);
    static void useRedeemCode(const std::string& code, Callback onSuc, Callback onFailed);
    static void getWorshipInfo(Callback onSuc);
    static void worship(Callback onSuc);
    static void getMonthCardInfo(Callback onSuc);
    static void getMonthCardReward(Callback onSuc);
    static void getFirstPayInfo(Callback onSuc);
    static void rcvFirstPayReward(Callback onSuc);
    static void getNewSrvGiftInfo(Callback onSuc);
    static void rcvNewSrvReward(long long day, Callback onSuc);
    static void getCouponsInfo(Callback onSuc);
    static void rcvCoupons(Callback onSuc);
    static void getGrowthFundInfo(Callback onSuc);
    static void buyGrowthFund(Callback onSuc);
    static void rcvGrowthFund(long long id, Callback onSuc);
    static void getPayDoubleInfo(Callback onSuc);
    static void getExtraSoulsInfo(Callback onSuc);
    static void drawExtraSouls(Callback onSuc);

private:
    static void load(ServiceRequest request, Callback onSuc, Callback onFailed = {});
    // A game-server request whose only field is the token.
    static void tokenOnly(const char* path, Callback onSuc, Callback onFailed = {});
    // tokenOnly for a screen that shows the first LIST_ENTRIES_KEPT entries of
    // the reply's list under `list`, the keys from the reply's data down.
    static void tokenOnlyList(const char* path, std::vector<std::string> list, Callback onSuc);
};

}  // namespace varnholt
