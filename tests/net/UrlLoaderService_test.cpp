/*
 * Checks the request layer against a loopback HTTP server, together with the signing, rounding and
 * battle-summary helpers that feed it. The fixture tests set static state such as the token and
 * the example battle, call a builder, let the traffic settle, and then compare what the server
 * received or what the callback was given. The example statistics, key and token are shared
 * constants, so the expected signatures hold only while those constants and the values set by
 * fillExampleBattle() agree. The plain tests run without the fixture and put back or clear the
 * static state they change.
 */
#include "net/UrlLoaderService.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/Qel.h"
#include "data/info/myInfos/MyInfo.h"
#include "inGame/GameFactory.h"
#include "inGame/data/AntiHackData.h"
#include "net/BattleInfo.h"
#include "net/NetFixture.h"
#include "utils/GameUtils.h"

using nlohmann::json;
using varnholt::AntiHackData;
using varnholt::BattleInfo;
using varnholt::GameFactory;
using varnholt::GameUtils;
using varnholt::Hero;
using U = varnholt::UrlLoaderService;
using vtest::LoopbackServer;

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;
using Cb = U::Callback;

// The statistics of the example battle, as the server expects to read them.
const std::string kStats =
    R"({"atk":120,"speed":300,"beatBack":300,"hp":950,"crit":15,"arrowNum":3,"damageWall":250,"recoverWall":0,)"
    R"("wallTalent":[{"talentId":1,"level":20}],"castSkill":[{"sid":77,"count":2}],)"
    R"("heroAttr":[{"sid":77,"atk":500,"hp":900,"def":100}]})";
// The ampersand, the equals sign and the space all have a meaning in a form body. The server must
// read back exactly this text, so a builder that sent the token unencoded would split or alter the
// field and fail its row.
const std::string kToken = "to&ken= 1";
// The key is mixed into the signatures but appears in no expected field: the builders that take it
// send only the resulting sign, or nothing derived from it at all, as with levelLose and
// instanceLose.
const std::string kKey = "k+/ey";
// md5(first 16 of md5(token + key + stats)), worked out by hand.
const std::string kSign = "8e0460469bff63bc97d89e8e09971541";
// The raid rule over "1234" + key + stats.
const std::string kRaidSign = "0119fde46b5fcdeb5ed3535ce293a13d";
// A BattleInfo whose counters are all zero and whose deathList is "3,5", in serialized form. The
// text is compared character by character, so the order of the keys counts as well as their
// values.
const std::string kBtInfo =
    R"({"killEnemy":0,"killBoss":0,"frozenAtk":0,"ironChain":0,"heroDeath":0,"castSkill":0,)"
    R"("pfctWallScene":0,"pfctHeroScene":0,"deathList":"3,5"})";

// Loads the static battle data that kStats describes. The two must change together, and kSign and
// kRaidSign with them, because both signatures are computed over that exact text.
void fillExampleBattle() {
    AntiHackData::atk = 120;
    AntiHackData::spd = 300;
    AntiHackData::qua = 300;
    AntiHackData::hp = 950;
    AntiHackData::crt = 15;
    AntiHackData::cnt = 3;
    // The wire names differ from the field names: totalDamage is sent as damageWall and totalHeal
    // as recoverWall, just as crt becomes crit and cnt becomes arrowNum.
    AntiHackData::totalDamage = 250;
    AntiHackData::totalHeal = 0;
    // Each pair is a talent id and its level, so {1, 20} is sent as talentId 1 with level 20.
    AntiHackData::wallTalent = {{1, 20}};
    AntiHackData::skillUseCount = {{77, 2}};
    // The order is sid, atk, hp, def: {77, 500, 900, 100} is sent as sid 77, atk 500, hp 900, def
    // 100. Swapping two numbers here would still compile but change the signed text.
    AntiHackData::heroAtrr = {{77, 500, 900, 100}};
}

// Resets the statics that fillExampleBattle() sets, and empties the hero list too, since the
// deathList computation reads it. These are process-wide, so values left behind would be seen by
// whichever test runs next.
void clearBattle() {
    AntiHackData::atk = AntiHackData::spd = AntiHackData::qua = AntiHackData::hp = 0;
    AntiHackData::crt = AntiHackData::cnt = AntiHackData::totalDamage = AntiHackData::totalHeal = 0;
    AntiHackData::wallTalent.clear();
    AntiHackData::skillUseCount.clear();
    AntiHackData::heroAtrr.clear();
    GameFactory::heros.clear();
}

// Adds the example battle to the network fixture, which supplies the server and settle() used by
// the tests below. A test that needs other statistics can overwrite them in its body, because they
// are filled again before each test.
class UrlLoaderServiceTest : public vtest::NetFixture {
protected:
    // The base fixture is set up first and the battle filled after it, so nothing done by the base
    // setup can overwrite the example values.
    void SetUp() override {
        NetFixture::SetUp();
        fillExampleBattle();
    }
    // Undoes SetUp() in reverse order: the battle data goes first, while the base fixture is still
    // in place.
    void TearDown() override {
        clearBattle();
        NetFixture::TearDown();
    }
};

}  // namespace

// Runs one table row per builder and compares the whole request: method, server prefix, path, and
// the decoded fields in their exact order. A field that is missing, added, renamed or moved fails
// the row.
TEST_F(UrlLoaderServiceTest, EveryBuilderSendsItsPathAndFieldsInOrder) {
    U::token = kToken;
    U::deviceToken = "dev=1&2";
    // The account id and the user id reach the requests from here and not through arguments: login
    // sends accountID as aid, while createPlayer and ND_LOGIN send uid. The two numbers differ so
    // that a builder reading the wrong one is caught.
    GameUtils::myInfo().accountID = 4242;
    GameUtils::myInfo().uid = 777;
    const std::string T = kToken;
    const std::string D = "dev=1&2";
    // Taken from the application constant, so a version change does not require edits to the rows
    // that send it.
    const std::string V = varnholt::Qel::VERSION;
    const std::string CH = "1018";
    // Holds a plus, an ampersand, an equals sign, a space, a question mark and a slash. A plus
    // sent raw in a form body would be read back as a space, so this value shows whether text
    // arguments are fully encoded.
    const std::string email = "a+b&c=d@x.cn ?/";
    // Adds multi-byte UTF-8 text to the reserved characters; the bytes must survive encoding and
    // decoding unchanged.
    const std::string nick = "曹 操&=?+/";
    // The battle builders must send this object as it stands. If one of them called caluResult()
    // first, deathList would be rebuilt from the hero list and the "3,5" expected in btInfo would
    // be lost.
    BattleInfo bt;
    bt.deathList = "3,5";
    // Fills the second callback of the builders that take two. It does nothing, so a reply
    // delivered to it instead of the first callback leaves the reply count at 0 and fails the row.
    const Cb f = [](const json&) {};

    struct Case {
        const char* name;
        // Wraps one builder with its sample arguments and leaves the callback open, so a single
        // loop can drive builders with very different signatures. The lambdas capture the locals
        // above by reference, which is valid because they outlive the table.
        std::function<void(Cb)> send;
        char server;  // 'A' account server, 'G' game server
        std::string path;
        // A vector of pairs and not a map, because the comparison has to notice a changed order.
        // For example, endRaid sends verifyData before sign, while levelWin sends sign before
        // verifyData.
        Fields fields;
    };
    // Some expected fields are not plain copies of the arguments. setFlag(3) sends "103".
    // accountReg, accountBind and changePsw send 32 hex digits in place of the password, while
    // accountPreLogin passes its digest on unchanged. resetHeroWorking(12, {11, 12, 13}) gives
    // hero 12 loc 0, and heroes 11 and 13 get locs 1 and 2. skillLvUp pairs its two lists by
    // index, so 10001 goes with 3 and 10002 with 1. useSupportItem turns its flags true and false
    // into scene 2 and type 1.
    const std::vector<Case> cases = {
        // versions, accounts, login, payment
        {"subVersionCheck", [&](Cb s) { U::subVersionCheck(12, s); }, 'A', "/Version/checkUpdate",
         {{"token", T}, {"ver", V}, {"subVer", "12"}, {"channel", CH}}},
        {"versionCheck", [&](Cb s) { U::versionCheck(s); }, 'A', "/Version/checkVer",
         {{"token", T}, {"devicetoken", D}, {"v", V}, {"platform", CH}}},
        {"accountPreLogin", [&](Cb s) { U::accountPreLogin(email, "d1g3st", s, f); }, 'A', "/Account/prelogin",
         {{"email", email}, {"pwd", "d1g3st"}}},
        {"accountReg", [&](Cb s) { U::accountReg(email, "pa ss&word", s, f); }, 'A', "/Account/register",
         {{"email", email}, {"pwd", "bf5521b795478a0f68aee8cbdd11c2b5"}, {"channel", CH}}},
        {"accountBind", [&](Cb s) { U::accountBind(email, "pa ss&word", s, f); }, 'A', "/Account/bind",
         {{"email", email}, {"pwd", "bf5521b795478a0f68aee8cbdd11c2b5"}, {"channel", CH}, {"devicetoken", D}}},
        {"changePsw", [&](Cb s) { U::changePsw(email, "old", "new", s, f); }, 'A', "/Account/modifyPwd",
         {{"email", email},
          {"oldPwd", "149603e6c03516362a8da23f624db945"},
          {"newPwd", "22af645d1859cb5ca6da0c484f1f37ea"}}},
        {"accountLogin", [&](Cb s) { U::accountLogin(s); }, 'A', "/Account/login",
         {{"devicetoken", D}, {"channel", CH}, {"version", V}}},
        {"getServerList", [&](Cb s) { U::getServerList(31, s); }, 'A', "/Account/getServerList",
         {{"aid", "31"}, {"channel", CH}}},
        {"setNotifierToken", [&](Cb s) { U::setNotifierToken(31, "lk", "apns+/=", s, f); }, 'A',
         "/Account/setNotifierToken", {{"aid", "31"}, {"loginKey", "lk"}, {"notifierToken", "apns+/="}}},
        {"reportErr", [&](Cb s) { U::reportErr("Error #1 & more=?", s); }, 'A', "/Other/reportErr",
         {{"token", T}, {"errMsg", "Error #1 & more=?"}}},
        {"setFlag", [&](Cb s) { U::setFlag(3, s); }, 'A', "/Other/setFlag",
         {{"devicetoken", D}, {"flag", "103"}, {"channel", CH}}},
        {"requestLenovoAccountToken", [&](Cb s) { U::requestLenovoAccountToken("lenovo&1", s); }, 'A',
         "/Lenovo/lenovoLogin", {{"token", "lenovo&1"}}},
        {"login", [&](Cb s) { U::login("key=9", s); }, 'G', "/User/userLogin", {{"aid", "4242"}, {"loginKey", "key=9"}}},
        {"createPlayer", [&](Cb s) { U::createPlayer(nick, s); }, 'G', "/User/createPlayer",
         {{"uid", "777"}, {"name", nick}}},
        {"ND_LOGIN", [&](Cb s) { U::ND_LOGIN(nick, s); }, 'G', "/User/createPlayer", {{"uid", "777"}, {"name", nick}}},
        {"selectHero", [&](Cb s) { U::selectHero(1003, s); }, 'G', "/User/selectHero", {{"token", T}, {"heroId", "1003"}}},
        {"incrTutorial", [&](Cb s) { U::incrTutorial(s, f); }, 'G', "/User/incrNewTutorial", {{"token", T}}},
        {"setBeginStep", [&](Cb s) { U::setBeginStep(2, s); }, 'G', "/User/setBeginStep", {{"token", T}, {"step", "2"}}},
        {"payOrder", [&](Cb s) { U::payOrder(6, 2, s); }, 'G', "/Pay/placeOrder",
         {{"token", T}, {"payId", "6"}, {"platform", "2"}}},
        {"completeOrder", [&](Cb s) { U::completeOrder("ord 1&2", s, f); }, 'G', "/Pay/cmpltOrder",
         {{"token", T}, {"orderId", "ord 1&2"}}},
        {"completeAppStoreOrder", [&](Cb s) { U::completeAppStoreOrder("QUJD+/x==", s, f); }, 'G',
         "/Pay/cmpltAppStoreOrder", {{"token", T}, {"receipt", "QUJD+/x=="}}},
        // battles: begin, result and in-battle
        {"levelBegin", [&](Cb s) { U::levelBegin(2, 2003, 0, s); }, 'G', "/Mission/beginMissionBattle",
         {{"token", T}, {"groupId", "2"}, {"missionId", "2003"}, {"unionId", "0"}}},
        {"levelWin", [&](Cb s) { U::levelWin(3, bt, kKey, s); }, 'G', "/Mission/missionSuccess",
         {{"token", T}, {"grade", "3"}, {"btInfo", kBtInfo}, {"sign", kSign}, {"verifyData", kStats}}},
        {"levelLose", [&](Cb s) { U::levelLose(1, bt, kKey, s); }, 'G', "/Mission/missionNewFail", {{"token", T}}},
        {"levelGiveUp", [&](Cb s) { U::levelGiveUp(11, 22, 33, s); }, 'G', "/Mission/missionFail",
         {{"token", T}, {"exp", "11"}, {"money", "22"}, {"jade", "33"}}},
        {"instanceBegin", [&](Cb s) { U::instanceBegin(10002, s); }, 'G', "/Copy/begin",
         {{"token", T}, {"sceneLevel", "10002"}}},
        {"instanceWin", [&](Cb s) { U::instanceWin(bt, kKey, s); }, 'G', "/Copy/success",
         {{"token", T}, {"btInfo", kBtInfo}, {"sign", kSign}, {"verifyData", kStats}}},
        {"instanceLose", [&](Cb s) { U::instanceLose(bt, kKey, s); }, 'G', "/Copy/newFail", {{"token", T}}},
        {"instanceGiveUp", [&](Cb s) { U::instanceGiveUp(0, 0, 0, s); }, 'G', "/Copy/fail",
         {{"token", T}, {"exp", "0"}, {"money", "0"}, {"jade", "0"}}},
        {"endlessBegin", [&](Cb s) { U::endlessBegin(7, s); }, 'G', "/Endless/endlessLevelStart",
         {{"token", T}, {"level", "7"}}},
        {"endlessSuc", [&](Cb s) { U::endlessSuc(7, kKey, s, f); }, 'G', "/Endless/endlessLevelSuccess",
         {{"token", T}, {"level", "7"}, {"sign", kSign}, {"verifyData", kStats}}},
        {"endlessFailed", [&](Cb s) { U::endlessFailed(s); }, 'G', "/Endless/endlessLevelFail", {{"token", T}}},
        {"beginTrial", [&](Cb s) { U::beginTrial(s); }, 'G', "/Trial/beginTrial", {{"token", T}}},
        {"endTrial", [&](Cb s) { U::endTrial(true, kKey, s); }, 'G', "/Trial/endTrial",
         {{"token", T}, {"trialResult", "1"}, {"sign", kSign}, {"verifyData", kStats}}},
        {"beginLevel", [&](Cb s) { U::beginLevel(4, s); }, 'G', "/Tower/beginLevel", {{"token", T}, {"level", "4"}}},
        {"levelSuccess", [&](Cb s) { U::levelSuccess(4, bt, kKey, s); }, 'G', "/Tower/levelSuccess",
         {{"token", T}, {"btInfo", kBtInfo}, {"sign", kSign}, {"verifyData", kStats}}},
        {"levelFail", [&](Cb s) { U::levelFail(s); }, 'G', "/Tower/levelFail", {{"token", T}}},
        {"beginArena", [&](Cb s) { U::beginArena(2, s); }, 'G', "/Arena/beginBattle",
         {{"token", T}, {"challengerIndex", "2"}}},
        {"endArena", [&](Cb s) { U::endArena(1, kKey, s); }, 'G', "/Arena/endBattle",
         {{"token", T}, {"btResult", "1"}, {"sign", kSign}, {"verifyData", kStats}}},
        {"beginRaid", [&](Cb s) { U::beginRaid(2, s); }, 'G', "/Dong/beginFight", {{"token", T}, {"type", "2"}}},
        {"endRaid", [&](Cb s) { U::endRaid(1234.4, kKey, s); }, 'G', "/Dong/endFight",
         {{"token", T}, {"damage", "1234"}, {"verifyData", kStats}, {"sign", kRaidSign}}},
        {"beginRaidSouthMan", [&](Cb s) { U::beginRaidSouthMan(1, s); }, 'G', "/Meng/beginFight",
         {{"token", T}, {"type", "1"}}},
        {"endRaidSouth", [&](Cb s) { U::endRaidSouth(1234.4, kKey, s); }, 'G', "/Meng/endFight",
         {{"token", T}, {"damage", "1234"}, {"verifyData", kStats}, {"sign", kRaidSign}}},
        {"reviveHero", [&](Cb s) { U::reviveHero(4, 88, s); }, 'G', "/Support/reviveHero",
         {{"token", T}, {"type", "4"}, {"heroSid", "88"}}},
        {"useSupportItem", [&](Cb s) { U::useSupportItem(301, true, false, s); }, 'G', "/Support/useSupportItem",
         {{"token", T}, {"itemId", "301"}, {"scene", "2"}, {"type", "1"}}},
        // battles: menus
        {"getSceneReward", [&](Cb s) { U::getSceneReward(3, 4, s); }, 'G', "/Mission/getSceneReward",
         {{"token", T}, {"scene", "3"}, {"sceneType", "4"}}},
        {"getAssistFriendList", [&](Cb s) { U::getAssistFriendList(s); }, 'G', "/Mission/getUnionList", {{"token", T}}},
        {"quickBattle", [&](Cb s) { U::quickBattle(1005, 3, s, f); }, 'G', "/Mission/quickBattle",
         {{"token", T}, {"type", "3"}, {"missionId", "1005"}}},
        {"getInstanceInfo", [&](Cb s) { U::getInstanceInfo(s); }, 'G', "/Copy/getCopyInfo", {{"token", T}}},
        {"buyEndlessCount", [&](Cb s) { U::buyEndlessCount(s); }, 'G', "/Endless/buyFightNum", {{"token", T}}},
        {"getEndlessReward", [&](Cb s) { U::getEndlessReward(s); }, 'G', "/Endless/rcvReward", {{"token", T}}},
        {"autoEndlessBegin", [&](Cb s) { U::autoEndlessBegin(2, s); }, 'G', "/Endless/beginAutoFight",
         {{"token", T}, {"type", "2"}}},
        {"autoEndlessProcess", [&](Cb s) { U::autoEndlessProcess(s); }, 'G', "/Endless/autoFight", {{"token", T}}},
        {"getTrialInfo", [&](Cb s) { U::getTrialInfo(s); }, 'G', "/Trial/getTrialInfo", {{"token", T}}},
        {"trialRetryByDiamond", [&](Cb s) { U::trialRetryByDiamond(s); }, 'G', "/Trial/retry", {{"token", T}}},
        {"rcvTrialReward", [&](Cb s) { U::rcvTrialReward(s); }, 'G', "/Trial/rcvTrialReward", {{"token", T}}},
        {"getTowerInfo", [&](Cb s) { U::getTowerInfo(s); }, 'G', "/Tower/getTowerInfo", {{"token", T}}},
        {"selectTower", [&](Cb s) { U::selectTower(3, s); }, 'G', "/Tower/selectTower", {{"token", T}, {"towerId", "3"}}},
        {"reBeginLevel", [&](Cb s) { U::reBeginLevel(s); }, 'G', "/Tower/reBeginLevel", {{"token", T}}},
        {"revive", [&](Cb s) { U::revive(s); }, 'G', "/Tower/revive", {{"token", T}}},
        {"rcvRewardBox", [&](Cb s) { U::rcvRewardBox(2, 5, s); }, 'G', "/Tower/rcvLevelReward",
         {{"token", T}, {"towerId", "2"}, {"level", "5"}}},
        {"getTowerGameRankList", [&](Cb s) { U::getTowerGameRankList(2, s); }, 'G', "/Tower/getRankList",
         {{"token", T}, {"towerId", "2"}}},
        {"rcvRankReward", [&](Cb s) { U::rcvRankReward(1, s); }, 'G', "/Tower/rcvRankReward",
         {{"token", T}, {"towerId", "1"}}},
        {"getTStoreList", [&](Cb s) { U::getTStoreList(s); }, 'G', "/Tower/getTStoreList", {{"token", T}}},
        {"refreshTStore", [&](Cb s) { U::refreshTStore(s); }, 'G', "/Tower/refreshTStore", {{"token", T}}},
        {"buyTStoreItem", [&](Cb s) { U::buyTStoreItem(14, s); }, 'G', "/Tower/buyTStoreItem", {{"token", T}, {"id", "14"}}},
        {"getArenaInfo", [&](Cb s) { U::getArenaInfo(s); }, 'G', "/Arena/getInfo", {{"token", T}}},
        {"buyArenaFightNum", [&](Cb s) { U::buyArenaFightNum(s); }, 'G', "/Arena/buyFightNum", {{"token", T}}},
        {"refreshArenaList", [&](Cb s) { U::refreshArenaList(s); }, 'G', "/Arena/refreshChallengerList", {{"token", T}}},
        {"getArenaFightRecord", [&](Cb s) { U::getArenaFightRecord(s); }, 'G', "/Arena/getFightRecord", {{"token", T}}},
        {"getArenaRankList", [&](Cb s) { U::getArenaRankList(s); }, 'G', "/Arena/getRankList", {{"token", T}}},
        {"getArenaLvReward", [&](Cb s) { U::getArenaLvReward(s); }, 'G', "/Arena/getLvReward", {{"token", T}}},
        {"changeArenaBtHero", [&](Cb s) { U::changeArenaBtHero({21, 22, 23}, 21, s); }, 'G', "/Arena/changeBtHero",
         {{"token", T},
          {"newBtLoc", R"([{"loc":0,"heroSid":21},{"loc":1,"heroSid":22},{"loc":2,"heroSid":23}])"}}},
        {"getRaidInfo", [&](Cb s) { U::getRaidInfo(s); }, 'G', "/Dong/getDongInfo", {{"token", T}}},
        {"getLastRaidInfo", [&](Cb s) { U::getLastRaidInfo(s); }, 'G', "/Dong/getLastFightInfo", {{"token", T}}},
        {"getRaidStatusInfo", [&](Cb s) { U::getRaidStatusInfo(s); }, 'G', "/Dong/getStatus", {{"token", T}}},
        {"getRaidReward", [&](Cb s) { U::getRaidReward(s); }, 'G', "/Dong/rcvReward", {{"token", T}}},
        {"getRaidSouthManInfo", [&](Cb s) { U::getRaidSouthManInfo(s); }, 'G', "/Meng/getMengInfo", {{"token", T}}},
        {"getLastRaidSouthManInfo", [&](Cb s) { U::getLastRaidSouthManInfo(s); }, 'G', "/Meng/getLastFightInfo",
         {{"token", T}}},
        {"getRaidSouthManStatusInfo", [&](Cb s) { U::getRaidSouthManStatusInfo(s); }, 'G', "/Meng/getStatus",
         {{"token", T}}},
        {"getRaidSouthManReward", [&](Cb s) { U::getRaidSouthManReward(s); }, 'G', "/Meng/rcvReward", {{"token", T}}},
        // heroes, items, the wall
        {"resetHeroWorking", [&](Cb s) { U::resetHeroWorking(12, {11, 12, 13}, s); }, 'G', "/Hero/changeBtHero",
         {{"token", T},
          {"newBtLoc", R"([{"loc":1,"heroSid":11},{"loc":0,"heroSid":12},{"loc":2,"heroSid":13}])"}}},
        {"heroSoulExchange", [&](Cb s) { U::heroSoulExchange(1007, s); }, 'G', "/Hero/soulRecruit",
         {{"token", T}, {"heroSoulId", "1007"}}},
        {"heroSoulImprove", [&](Cb s) { U::heroSoulImprove(55, s); }, 'G', "/Hero/heroBreakThrough",
         {{"token", T}, {"heroSid", "55"}}},
        {"equip", [&](Cb s) { U::equip(55, 901, 3, s); }, 'G', "/Hero/equip",
         {{"token", T}, {"heroSid", "55"}, {"equipSid", "901"}, {"loc", "3"}}},
        {"unequip", [&](Cb s) { U::unequip(55, 901, s); }, 'G', "/Hero/unequip",
         {{"token", T}, {"heroSid", "55"}, {"equipSid", "901"}}},
        {"skillLvUp", [&](Cb s) { U::skillLvUp(55, {10001, 10002}, {3, 1}, s); }, 'G', "/Hero/upgradeHeroSkill",
         {{"token", T},
          {"heroSid", "55"},
          {"costSoul", R"([{"heroSoulId":10001,"num":3},{"heroSoulId":10002,"num":1}])"}}},
        {"soulTransform", [&](Cb s) { U::soulTransform(1002, 30, s); }, 'G', "/Hero/soulTransform",
         {{"token", T}, {"num", "30"}, {"heroId", "1002"}}},
        {"useHeroExpFood", [&](Cb s) { U::useHeroExpFood(501, 55, s); }, 'G', "/Hero/useHeroExpFood",
         {{"token", T}, {"itemId", "501"}, {"heroSid", "55"}}},
        {"useMultiHeroExpFoods", [&](Cb s) { U::useMultiHeroExpFoods(501, 55, 10, s); }, 'G',
         "/Hero/useMultiHeroExpFoods", {{"token", T}, {"itemId", "501"}, {"heroSid", "55"}, {"num", "10"}}},
        {"upgradeHero", [&](Cb s) { U::upgradeHero(55, s); }, 'G', "/Hero/upgradeHero", {{"token", T}, {"heroSid", "55"}}},
        {"getMSkillInfo", [&](Cb s) { U::getMSkillInfo(s); }, 'G', "/Hero/getMSkillInfo", {{"token", T}}},
        {"refreshMSkill", [&](Cb s) { U::refreshMSkill(2, s); }, 'G', "/Hero/refreshMSkill", {{"token", T}, {"type", "2"}}},
        {"learnMSkill", [&](Cb s) { U::learnMSkill(55, s); }, 'G', "/Hero/learnMSkill", {{"token", T}, {"heroSid", "55"}}},
        {"seekHero", [&](Cb s) { U::seekHero(1, 2, s); }, 'G', "/Store/recruitHero",
         {{"token", T}, {"pubId", "2"}, {"type", "1"}}},
        {"getSeekHeroInfos", [&](Cb s) { U::getSeekHeroInfos(s); }, 'G', "/Store/getRecruitInfo", {{"token", T}}},
        {"tenRecruit", [&](Cb s) { U::tenRecruit(s); }, 'G', "/Store/tenRecruit", {{"token", T}}},
        {"buyShopItem", [&](Cb s) { U::buyShopItem(203, 5, s); }, 'G', "/Store/buyItem",
         {{"token", T}, {"itemId", "203"}, {"num", "5"}}},
        {"getShopItemList", [&](Cb s) { U::getShopItemList(s); }, 'G', "/Store/getShopItemList", {{"token", T}}},
        {"useShopItem", [&](Cb s) { U::useShopItem(203, s); }, 'G', "/Bag/useItem", {{"token", T}, {"itemId", "203"}}},
        {"useMulitiShopItem", [&](Cb s) { U::useMulitiShopItem(203, 10, s); }, 'G', "/Bag/useMultiItems",
         {{"token", T}, {"itemId", "203"}, {"num", "10"}}},
        {"compound", [&](Cb s) { U::compound(2, s); }, 'G', "/Bag/compound", {{"token", T}, {"num", "2"}}},
        {"sellItem", [&](Cb s) { U::sellItem(901, s); }, 'G', "/Bag/sellEquip", {{"token", T}, {"equipSid", "901"}}},
        {"sellMultiEquips", [&](Cb s) { U::sellMultiEquips({901, 902, 903}, s); }, 'G', "/Bag/sellMultiEquips",
         {{"token", T}, {"equipSids", "901,902,903"}}},
        {"strenEquip", [&](Cb s) { U::strenEquip(901, s); }, 'G', "/Bag/strenEquip", {{"token", T}, {"equipSid", "901"}}},
        {"breakEquip", [&](Cb s) { U::breakEquip(901, s); }, 'G', "/Bag/breakEquip", {{"token", T}, {"equipSid", "901"}}},
        {"levelUpBolt", [&](Cb s) { U::levelUpBolt(s); }, 'G', "/Wall/strenBow", {{"token", T}}},
        {"strenBowAtk", [&](Cb s) { U::strenBowAtk(s); }, 'G', "/Wall/strenBowAtk", {{"token", T}}},
        {"strenBowSpeed", [&](Cb s) { U::strenBowSpeed(s); }, 'G', "/Wall/strenBowSpeed", {{"token", T}}},
        {"levelUpWall", [&](Cb s) { U::levelUpWall(s); }, 'G', "/Wall/upgradeWall", {{"token", T}}},
        {"upgradeTalent", [&](Cb s) { U::upgradeTalent(6, 2, s); }, 'G', "/Wall/upgradeTalent",
         {{"token", T}, {"talentId", "6"}, {"type", "2"}}},
        {"getAllHeroList", [&](Cb s) { U::getAllHeroList(s); }, 'G', "/Manual/getAllHeroList", {{"token", T}}},
        {"getAllItemList", [&](Cb s) { U::getAllItemList(s); }, 'G', "/Manual/getAllItemList", {{"token", T}}},
        // social, rankings, quests, notices, activities
        {"getApRestoreInfo", [&](Cb s) { U::getApRestoreInfo(s); }, 'G', "/User/getApRestoreInfo", {{"token", T}}},
        {"restoreAp", [&](Cb s) { U::restoreAp(s); }, 'G', "/User/restoreAp", {{"token", T}}},
        {"getSceneLimitBuyInfo", [&](Cb s) { U::getSceneLimitBuyInfo(1002003, s); }, 'G', "/User/getSceneLimitBuyInfo",
         {{"token", T}, {"scene", "1002003"}}},
        {"buySceneLimit", [&](Cb s) { U::buySceneLimit(1002003, s); }, 'G', "/User/buySceneLimit",
         {{"token", T}, {"scene", "1002003"}}},
        {"getDiamond", [&](Cb s) { U::getDiamond(60, s); }, 'G', "/User/addJade", {{"token", T}, {"jade", "60"}}},
        {"getFriendList", [&](Cb s) { U::getFriendList(s); }, 'G', "/Social/getFriendList", {{"token", T}}},
        {"getFriendMsgList", [&](Cb s) { U::getFriendMsgList(s); }, 'G', "/Social/getMsgList", {{"token", T}}},
        {"getUserDetail", [&](Cb s) { U::getUserDetail(9001, s); }, 'G', "/Social/getUserDetailInfo",
         {{"token", T}, {"uid", "9001"}}},
        {"searchFriend", [&](Cb s) { U::searchFriend(nick, s); }, 'G', "/Social/searchFriend", {{"token", T}, {"name", nick}}},
        {"addFriend", [&](Cb s) { U::addFriend(9001, s); }, 'G', "/Social/addFriend", {{"token", T}, {"fid", "9001"}}},
        {"delFriend", [&](Cb s) { U::delFriend(9002, s); }, 'G', "/Social/delFriend", {{"token", T}, {"fid", "9002"}}},
        {"sendDrink", [&](Cb s) { U::sendDrink(9003, s); }, 'G', "/Social/giveAp", {{"token", T}, {"fid", "9003"}}},
        {"dealMsg", [&](Cb s) { U::dealMsg(41, 2, s, f); }, 'G', "/Social/dealMsg",
         {{"token", T}, {"msgId", "41"}, {"op", "2"}}},
        {"getRankList", [&](Cb s) { U::getRankList(1, s); }, 'G', "/Rank/getFightCapacityList", {{"token", T}, {"type", "1"}}},
        {"getFP", [&](Cb s) { U::getFP(s); }, 'G', "/Rank/getFightCapacity", {{"token", T}}},
        {"getEndlessRankList", [&](Cb s) { U::getEndlessRankList(2, s); }, 'G', "/Rank/getEndlessList",
         {{"token", T}, {"type", "2"}}},
        {"getQuestInfo", [&](Cb s) { U::getQuestInfo(s); }, 'G', "/Quest/getInfo", {{"token", T}}},
        {"rcvQuestReward", [&](Cb s) { U::rcvQuestReward(17, s); }, 'G', "/Quest/rcvReward", {{"token", T}, {"id", "17"}}},
        {"getAnn", [&](Cb s) { U::getAnn(s); }, 'G', "/Notice/getAnnouncement", {{"token", T}}},
        {"getNotice", [&](Cb s) { U::getNotice(s); }, 'G', "/Notice/getNotice", {{"token", T}}},
        {"loadMainInfo", [&](Cb s) { U::loadMainInfo(s); }, 'G', "/Interface/getMainInfo", {{"token", T}}},
        {"getActivityInfo", [&](Cb s) { U::getActivityInfo(s); }, 'G', "/Activity/getActivityInfo", {{"token", T}}},
        {"getMulityLoginInfo", [&](Cb s) { U::getMulityLoginInfo(s); }, 'G', "/Activity/getTotLogRwdInfo", {{"token", T}}},
        {"getMulityLoginReward", [&](Cb s) { U::getMulityLoginReward(7, s); }, 'G', "/Activity/rcvTotLogReward",
         {{"token", T}, {"day", "7"}}},
        {"getPayRewardInfo", [&](Cb s) { U::getPayRewardInfo(s); }, 'G', "/Activity/getPayRewardInfo", {{"token", T}}},
        {"rcvPayReward", [&](Cb s) { U::rcvPayReward(4, s); }, 'G', "/Activity/rcvPayReward", {{"token", T}, {"id", "4"}}},
        {"getGiftExchangInfo", [&](Cb s) { U::getGiftExchangInfo(s); }, 'G', "/Activity/getGiftExchangeInfo",
         {{"token", T}}},
        {"giftExchangeReward", [&](Cb s) { U::giftExchangeReward(8, s); }, 'G', "/Activity/giftExchange",
         {{"token", T}, {"id", "8"}}},
        {"getDrinkInfo", [&](Cb s) { U::getDrinkInfo(s); }, 'G', "/Activity/getDrinkInfo", {{"token", T}}},
        {"drink", [&](Cb s) { U::drink(2, s, f); }, 'G', "/Activity/drink", {{"token", T}, {"type", "2"}}},
        {"getRicholInfo", [&](Cb s) { U::getRicholInfo(s); }, 'G', "/Activity/getRicholInfo", {{"token", T}}},
        {"playRichol", [&](Cb s) { U::playRichol(1, s); }, 'G', "/Activity/playRichol", {{"token", T}, {"type", "1"}}},
        {"getDoubleInfo", [&](Cb s) { U::getDoubleInfo(s, f); }, 'G', "/Activity/getDoubleInfo", {{"token", T}}},
        {"useRedeemCode", [&](Cb s) { U::useRedeemCode("AB&C=D?E F1", s, f); }, 'G', "/Activity/useRedeemCode",
         {{"token", T}, {"code", "AB&C=D?E F1"}}},
        {"getWorshipInfo", [&](Cb s) { U::getWorshipInfo(s); }, 'G', "/Activity/getWorshipInfo", {{"token", T}}},
        {"worship", [&](Cb s) { U::worship(s); }, 'G', "/Activity/worship", {{"token", T}}},
        {"getMonthCardInfo", [&](Cb s) { U::getMonthCardInfo(s); }, 'G', "/Activity/getMonthCardInfo", {{"token", T}}},
        {"getMonthCardReward", [&](Cb s) { U::getMonthCardReward(s); }, 'G', "/Activity/rcvMonthCardJade", {{"token", T}}},
        {"getFirstPayInfo", [&](Cb s) { U::getFirstPayInfo(s); }, 'G', "/Activity/getFirstPayInfo", {{"token", T}}},
        {"rcvFirstPayReward", [&](Cb s) { U::rcvFirstPayReward(s); }, 'G', "/Activity/rcvFirstPayReward", {{"token", T}}},
        {"getNewSrvGiftInfo", [&](Cb s) { U::getNewSrvGiftInfo(s); }, 'G', "/Activity/getNewSrvGiftInfo", {{"token", T}}},
        {"rcvNewSrvReward", [&](Cb s) { U::rcvNewSrvReward(3, s); }, 'G', "/Activity/rcvNewSrvReward",
         {{"token", T}, {"day", "3"}}},
        {"getCouponsInfo", [&](Cb s) { U::getCouponsInfo(s); }, 'G', "/Activity/getCouponsInfo", {{"token", T}}},
        {"rcvCoupons", [&](Cb s) { U::rcvCoupons(s); }, 'G', "/Activity/rcvCoupons", {{"token", T}}},
        {"getGrowthFundInfo", [&](Cb s) { U::getGrowthFundInfo(s); }, 'G', "/Activity/getGrowthFundInfo", {{"token", T}}},
        {"buyGrowthFund", [&](Cb s) { U::buyGrowthFund(s); }, 'G', "/Activity/buyGrowthFund", {{"token", T}}},
        {"rcvGrowthFund", [&](Cb s) { U::rcvGrowthFund(5, s); }, 'G', "/Activity/rcvGrowthFund", {{"token", T}, {"id", "5"}}},
        {"getPayDoubleInfo", [&](Cb s) { U::getPayDoubleInfo(s); }, 'G', "/Activity/getPayDoubleInfo", {{"token", T}}},
        {"getExtraSoulsInfo", [&](Cb s) { U::getExtraSoulsInfo(s); }, 'G', "/Activity/getExtraSoulsInfo", {{"token", T}}},
        {"drawExtraSouls", [&](Cb s) { U::drawExtraSouls(s); }, 'G', "/Activity/drawExtraSouls", {{"token", T}}},
    };

    // The request layer has 163 builders on 162 paths: this table leaves none out.
    std::set<std::string> names;
    // Paths are collected without their server letter, so the same path on both servers would
    // count once.
    std::set<std::string> paths;
    for (const auto& c : cases) {
        names.insert(c.name);
        paths.insert(c.path);
    }
    // A set drops duplicates, so a row pasted twice under the same name lowers the count and fails
    // here. Adding a builder means adding a row and raising this number.
    EXPECT_EQ(names.size(), 163u);
    // One fewer than the builders because createPlayer and ND_LOGIN both post to
    // /User/createPlayer. A builder that uses a new path raises this number too; one that reuses a
    // path does not.
    EXPECT_EQ(paths.size(), 162u);

    // One reply serves all rows, because this test is about what is sent. The small data object
    // only has to be recognizable when it reaches the callback.
    server.onAny(LoopbackServer::reply(R"({"status":200,"data":{"echo":1}})"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous row's request, so that the count of one and the index 0 below refer
        // to this row alone.
        server.clearRequests();
        int replies = 0;
        // The callback must receive just the content of "data", without the surrounding status. It
        // counts its calls, so a reply delivered twice is caught as well as one that never comes.
        c.send([&](const json& data) {
            ++replies;
            EXPECT_EQ(data, json({{"echo", 1}}));
        });
        // The reply arrives after the builder has returned, so neither the counter nor the
        // recorded requests may be read before this. The assertion is fatal because the callback
        // refers to a counter that lives for this iteration only.
        ASSERT_TRUE(settle());
        EXPECT_EQ(replies, 1);
        auto requests = server.requests();
        // Fatal on purpose: with no recorded request, the requests[0] below would read past the
        // end of the list.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "POST");
        // The two base URLs differ in their path prefix, so this also proves which server was
        // addressed: versionCheck must arrive at /acc/Version/checkVer and login at
        // /game/User/userLogin.
        EXPECT_EQ(requests[0].path, (c.server == 'A' ? "/acc" : "/game") + c.path);
        // The server's fields are already decoded, so they are compared with the raw texts of the
        // table, pair by pair and in order.
        EXPECT_EQ(requests[0].fields, c.fields);
    }
}

TEST(UrlLoaderServiceSign, SignatureVectors) {
    // This test has no fixture around it, so it saves the token itself and puts it back at the
    // end. The checks in between are non-fatal, so a failed one does not skip the restore.
    const std::string saved = U::token;
    U::token = "abcd";
    // md5(first 16 of md5("abcdK1{"a":1}")), worked out by hand
    EXPECT_EQ(U::getSignByKey("K1", R"({"a":1})"), "7059afcf0fa866f5f78da07aa4f46d46");
    // the raid rule does not use the token
    U::token = "other";
    // The first argument takes the place that the token has in the normal rule. Passing "abcd"
    // therefore builds the same text, abcdK1{"a":1}, and must give the same signature although the
    // token is now "other".
    EXPECT_EQ(U::getSignByRaidKey("abcd", "K1", R"({"a":1})"), "7059afcf0fa866f5f78da07aa4f46d46");
    // kSign was worked out with this token, so it has to be set before the getSignByKey check
    // below.
    U::token = kToken;
    fillExampleBattle();
    // Ties the real serializer to the constant. The signature covers the serialized text, so a
    // different key order would give the same data but another signature.
    EXPECT_EQ(AntiHackData::getServerData().dump(), kStats);
    EXPECT_EQ(U::getSignByKey(kKey, kStats), kSign);
    // "1234" is the text that a damage of 1234.4 becomes, which links this vector to the endRaid
    // and endRaidSouth rows of the table.
    EXPECT_EQ(U::getSignByRaidKey("1234", kKey, kStats), kRaidSign);
    clearBattle();
    U::token = saved;
}

// Pins down how damage becomes text. Anything below 1 gives "0", including 0.999, which plain
// rounding would raise to 1, and negative numbers. From 1 upwards halves go up: 2.5 gives "3",
// where rounding to even would give "2".
TEST(UrlLoaderServiceSign, DamageTextRounding) {
    struct Case {
        double damage;
        const char* text;
    };
    // The last entry checks that a large value is written out in digits, with no exponent and no
    // cut to 32 bits: 1e12 + 0.4 becomes 1000000000000.
    const Case cases[] = {{0, "0"},        {0.9, "0"},          {0.999, "0"},   {1, "1"},
                          {1.5, "2"},      {2.5, "3"},          {1234.4, "1234"}, {1234.5, "1235"},
                          {-5, "0"},       {1e12 + 0.4, "1000000000000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        EXPECT_EQ(U::damageText(c.damage), c.text);
    }
    // NaN compares false with every number, so a simple "less than 1" test would let it through.
    // It needs its own check to show that it also ends as "0".
    EXPECT_EQ(U::damageText(std::nan("")), "0");
}

// Covers how caluResult() derives deathList from the global hero list, and how the result is
// serialized.
TEST(BattleInfoTest, DeathListNamesTheFallenInBattleOrder) {
    // Sets only the two members these cases vary, sid and isDead; the rest of the hero keeps its
    // defaults.
    auto hero = [](int sid, bool dead) {
        auto h = std::make_shared<Hero>();
        h->sid = sid;
        h->isDead = dead;
        return h;
    };
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<Hero>> heroes;
        const char* expected;
    };
    // The third case has sids out of numeric order on purpose. The heroes are 5, 3, 9 and 4 with 3
    // still alive, and the result must be "5,9,4": list order, not sorted, with no comma left
    // where the survivor stood.
    const Case cases[] = {
        {"nobody fell", {hero(1, false), hero(2, false)}, ""},
        {"one fell", {hero(1, false), hero(22, true)}, "22"},
        {"several fell", {hero(5, true), hero(3, false), hero(9, true), hero(4, true)}, "5,9,4"},
        {"no heroes", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // caluResult() takes no argument and reads this static list, so it has to be replaced
        // before each call.
        GameFactory::heros = c.heroes;
        BattleInfo info;
        // A leftover value shows that the list is rebuilt and not appended to. In the cases where
        // nobody fell it must become empty, not stay "stale".
        info.deathList = "stale";
        info.caluResult();
        EXPECT_EQ(info.deathList, c.expected);
        auto j = info.toJson();
        // Only deathList changes between the cases. The counters stay at zero, heroDeath included,
        // even in the case with three fallen heroes, so this calculation does not touch them.
        EXPECT_EQ(j.dump(), std::string(R"({"killEnemy":0,"killBoss":0,"frozenAtk":0,"ironChain":0,"heroDeath":0,)"
                                         R"("castSkill":0,"pfctWallScene":0,"pfctHeroScene":0,"deathList":")") +
                                c.expected + "\"}");
    }
    // The list is static and no fixture clears it here, so the last case's heroes would otherwise
    // stay in place for later tests.
    GameFactory::heros.clear();
}

// Tries both limits and the first value outside each: 0 is raised to 1, 21 is lowered to 20, and 1
// and 20 pass unchanged. The value is corrected silently and the request still goes out.
TEST_F(UrlLoaderServiceTest, TowerFloorIsHeldWithinOneToTwenty) {
    server.onAny(LoopbackServer::reply(R"({"status":200})"));
    // The LL suffixes and the deduced const char* give all four pairs the same type, which a
    // braced list in a range-for needs in order to be deduced.
    for (auto [asked, sent] : {std::pair{0LL, "1"}, std::pair{1LL, "1"}, std::pair{20LL, "20"}, std::pair{21LL, "20"}}) {
        SCOPED_TRACE(asked);
        server.clearRequests();
        // No callback is passed, so this also uses the builder's default for it. The test looks
        // only at the request.
        U::beginLevel(asked);
        ASSERT_TRUE(settle());
        ASSERT_EQ(server.requestCount(), 1u);
        EXPECT_EQ(server.requests()[0].field("level"), sent);
    }
}

// Shows that a chosen server takes effect for the next game request, using a second loopback
// server as the new target.
TEST_F(UrlLoaderServiceTest, ChoosingAServerMovesTheGameRequestsThere) {
    LoopbackServer other;
    other.onAny(LoopbackServer::reply(R"({"status":200})"));
    // Makes sure that the new address is not already the current one, in which case the checks
    // below would prove nothing. Having no server chosen yet is accepted too, and the has_value()
    // test comes first so that the empty optional is not dereferenced.
    EXPECT_FALSE(U::curServer().has_value() && U::curServer()->url == other.baseUrl());
    varnholt::ServerInfo chosen;
    chosen.id = 3;
    chosen.name = "三区";
    chosen.status = varnholt::ServerInfo::STATUS_NEW;
    chosen.url = other.baseUrl();
    // Must come before the request is built. The call has two effects checked below: the choice
    // can be read back through curServer(), and the base URL for game requests changes.
    U::setCurServer(chosen);
    ASSERT_TRUE(U::curServer().has_value());
    EXPECT_EQ(U::curServer()->name, "三区");
    EXPECT_EQ(varnholt::ConfigInfo::REQUEST_BASE_URL, other.baseUrl());
    U::getNotice([](const json&) {});
    ASSERT_TRUE(settle());
    // Both counts are needed: one request at the new server shows that it moved, and none at the
    // fixture's server shows that it was not sent to both.
    EXPECT_EQ(other.requestCount(), 1u);
    EXPECT_EQ(server.requestCount(), 0u);
}

// The lists a screen shows the first entries of are cut while they are
// decoded: the screen's entries come whole, the rest stand as nulls, the
// length and every other field stay as the server sent them. A list that a
// screen puts in its own order first comes whole.
TEST_F(UrlLoaderServiceTest, ListsThatScreensShowTheFirstEntriesOfAreCutWhileDecoded) {
    // The largest size_t, used as a mark for "not cut". It must be tested for before any
    // arithmetic, because adding 30 to it would wrap round to 29.
    constexpr std::size_t kWhole = static_cast<std::size_t>(-1);
    struct Case {
        const char* name;
        std::function<void(Cb)> send;
        std::string path;
        // An empty vector means that the data itself is the list, as for the friend search.
        // {"friendList"} means that the list sits under that key of a data object.
        std::vector<std::string> list;  // the keys from the data down
        std::size_t kept;
    };
    // Read from the service, so the test follows when the limit changes. The raid report has a
    // limit of its own and names it in its row.
    const std::size_t K = U::LIST_ENTRIES_KEPT;
    const std::vector<Case> cases = {
        {"friend list", [](Cb s) { U::getFriendList(s); }, "/Social/getFriendList", {"friendList"}, K},
        {"friend search", [](Cb s) { U::searchFriend("x", s); }, "/Social/searchFriend", {}, K},
        {"assist choice", [](Cb s) { U::getAssistFriendList(s); }, "/Mission/getUnionList", {}, K},
        {"fight-capacity ranking", [](Cb s) { U::getRankList(1, s); }, "/Rank/getFightCapacityList", {"list"}, K},
        {"endless ranking", [](Cb s) { U::getEndlessRankList(0, s); }, "/Rank/getEndlessList", {"list"}, K},
        {"tower ranking", [](Cb s) { U::getTowerGameRankList(1, s); }, "/Tower/getRankList", {"list"}, K},
        {"arena ranking", [](Cb s) { U::getArenaRankList(s); }, "/Arena/getRankList", {"list"}, K},
        {"arena records", [](Cb s) { U::getArenaFightRecord(s); }, "/Arena/getFightRecord", {}, K},
        {"tower shop", [](Cb s) { U::getTStoreList(s); }, "/Tower/getTStoreList", {"itemList"}, K},
        {"raid live ranking", [](Cb s) { U::getRaidInfo(s); }, "/Dong/getDongInfo", {"rankList"}, K},
        {"raid report", [](Cb s) { U::getLastRaidInfo(s); }, "/Dong/getLastFightInfo", {"rankList"},
         U::RAID_REPORT_ENTRIES_KEPT},
        {"gift exchange, shown by id", [](Cb s) { U::getGiftExchangInfo(s); }, "/Activity/getGiftExchangeInfo", {},
         kWhole},
    };
    // How far each list runs past its limit, so that there are always entries to cut.
    constexpr std::size_t kPast = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A list that must come whole is still made K + 30 long. At K or fewer entries it would
        // pass even if the cut were wrongly applied to it.
        const std::size_t length = (c.kept == kWhole ? K : c.kept) + kPast;
        json list = json::array();
        // Each entry carries its own index, so an entry that was moved or replaced by its
        // neighbour shows up in the comparison.
        for (std::size_t i = 0; i < length; ++i) list.push_back({{"n", i}, {"name", "玩家" + std::to_string(i)}});
        json data = list;
        // Wraps the list from the innermost key outwards, hence the reverse iterators. For
        // {"rankList"} the result is {"rankList": [...], "other": [1, 2]}; with no keys the loop
        // does not run and the bare list remains. The "other" field is there to show that arrays
        // beside the cut one are left alone.
        for (auto key = c.list.rbegin(); key != c.list.rend(); ++key) data = {{*key, data}, {"other", {1, 2}}};
        // The reply is tied to the row's own path, because the cut depends on which request is
        // being answered.
        server.on("/game" + c.path, LoopbackServer::reply(json({{"status", 200}, {"data", data}}).dump()));
        // Starts as null, so a callback that never runs fails the final comparison.
        json got;
        c.send([&](const json& d) { got = d; });
        ASSERT_TRUE(settle());
        json expected = data;
        json* at = &expected;
        // Follows the same keys into the expected value until the pointer stands on the list. With
        // no keys it stays on the data itself.
        for (const auto& key : c.list) at = &(*at)[key];
        // Replaces the entries from index kept to the end and removes none. With a limit of K the
        // indices K to K + 29 become null, so the length is unchanged and each kept entry stays at
        // its index.
        if (c.kept != kWhole)
            for (std::size_t i = c.kept; i < length; ++i) (*at)[i] = nullptr;
        // One comparison covers the kept entries, the nulls, the length and the untouched "other"
        // field.
        EXPECT_EQ(got, expected);
    }
}
