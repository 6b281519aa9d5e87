/*
 * Composes the game's server requests and hands each to a ServiceLoader that carries out the
 * exchange. Req collects an address and ordered form fields; account() and game() pick which of
 * two base addresses is used, and withToken() puts the login token in front. Methods with no
 * fields of their own go through tokenOnly or tokenOnlyList, battle results gain a signature over
 * the statistics text, and long lists are marked for cutting; all of them end in load(). The
 * token, device token and current server are shared static state read while a request is composed,
 * so setCurServer must come before a game request and the token must be in place before the
 * requests that carry it.
 */
#include "net/UrlLoaderService.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/Qel.h"
#include "data/config/ConfigInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/crypto/MD5.h"
#include "inGame/data/AntiHackData.h"
#include "net/BattleInfo.h"
#include "platform/PlatformManager.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using U = UrlLoaderService;
using Callback = UrlLoaderService::Callback;

// What the shipped configuration carries until a login replaces them.
constexpr const char* kShippedToken = "qelz";
constexpr const char* kShippedDeviceToken = "100000000000001";

// An environment variable that is set but empty counts as unset, so the fallback is returned for
// it too. The result is a copy and the environment is read again on each call.
std::string setting(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string(fallback);
}

// The optional lives inside the function, so it is built on first use whatever the order in which
// static objects start up. Only setCurServer and clearCurServer write to it; readers get it as
// const through curServer.
std::optional<ServerInfo>& currentServer() {
    static std::optional<ServerInfo> server;
    return server;
}

// Compact text without spaces or line breaks, with non-ASCII characters left as UTF-8. The replace
// handler puts U+FFFD where a string holds invalid UTF-8; the default handler would throw instead,
// for instance over a broken name. The ordered type keeps keys as they were inserted, so equal
// data built in the same way gives equal text, which the signatures depend on.
std::string toJsonText(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// A request under composition: the address, then the fields in order.
class Req {
public:
    // Base and path are joined with nothing between them, which is why the paths here begin with a
    // slash. The base is copied, so a later change of server does not move a request already
    // composed.
    Req(const std::string& base, const char* path) { _r.address = base + path; }

    // Every value travels as text; integers in decimal.
    Req& add(const char* name, std::string value) {
        // Appends and never replaces: adding a name twice gives two fields. The order of the add
        // calls is the order in which the fields are sent.
        _r.fields.emplace_back(name, std::move(value));
        return *this;
    }
    // The pointer must not be null, since it is turned into a std::string straight away.
    Req& add(const char* name, const char* value) { return add(name, std::string(value)); }
    Req& add(const char* name, long long value) { return add(name, std::to_string(value)); }
    Req& add(const char* name, int value) { return add(name, std::to_string(value)); }

    // Moves the request out, so the Req is spent afterwards and take is the last call on it.
    // Returning by value lets the result outlive the temporary at the head of a chain of add
    // calls.
    ServiceRequest take() { return std::move(_r); }

private:
    ServiceRequest _r;
};

// For requests that do not depend on the chosen game server: its base address is not touched by
// setCurServer or clearCurServer.
Req account(const char* path) { return Req(ConfigInfo::ACCOUNT_BASE_URL, path); }
// Uses the base address that setCurServer writes, read at the moment of composing. Called
// directly, without withToken, it leaves the login token out, as login and createPlayer need.
Req game(const char* path) { return Req(ConfigInfo::REQUEST_BASE_URL, path); }
// The game-server requests that carry the login token first.
Req withToken(const char* path) { return game(path).add("token", U::token); }

// The statistics of the battle, encoded once: the very text that is signed is sent.
std::string statisticsText() { return toJsonText(AntiHackData::getServerData()); }

// Appends the signature by the key rule and the statistics it signs.
Req& signedByKey(Req& req, const std::string& key) {
    // The text is taken once and used for both fields. Fetching it a second time for verifyData
    // could give a different text from the one under the signature if the data had changed in
    // between. The signature also covers U::token, the same static that withToken has just put in
    // the first field.
    const std::string stats = statisticsText();
    return req.add("sign", U::getSignByKey(key, stats)).add("verifyData", stats);
}

// The request with the reply's list under `list` (the keys from the reply's
// data down) cut to its first `most` entries while it is decoded.
ServiceRequest cutList(Req& req, std::vector<std::string> list, std::size_t most = U::LIST_ENTRIES_KEPT) {
    // Empties req, so every field must have been added before cutList is called.
    auto request = req.take();
    // Callers name keys below the reply's data, and the envelope key is put in front here.
    // {"rankList"} becomes {"data", "rankList"}, while an empty list becomes {"data"}, meaning
    // that data is itself the list to cut.
    list.insert(list.begin(), "data");
    request.listCut = engine::ListCut{std::move(list), most};
    return request;
}

// Decimal ids with commas between them and none at the ends: {3, 5, 8} gives "3,5,8", one id gives
// just its number and an empty list gives an empty string.
std::string joinIds(const UrlLoaderService::Ids& ids) {
    std::string out;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(ids[i]);
    }
    return out;
}

}  // namespace

std::string UrlLoaderService::defaultToken() { return setting("VARNHOLT_DEFAULT_TOKEN", kShippedToken); }
std::string UrlLoaderService::defaultDeviceToken() {
    return setting("VARNHOLT_DEFAULT_DEVICE_TOKEN", kShippedDeviceToken);
}

// Refers to the live optional, so later changes show through it. A reference to the ServerInfo
// inside must not be kept across clearCurServer, which destroys that value.
const std::optional<ServerInfo>& UrlLoaderService::curServer() { return currentServer(); }

// The record and the base address change together, so curServer always names the server that
// game() addresses after this call. Setting only one of them would split what is shown from where
// requests go.
void UrlLoaderService::setCurServer(const ServerInfo& server) {
    currentServer() = server;
    ConfigInfo::REQUEST_BASE_URL = server.url;
}

// With the base emptied, game() would compose an address made of the path alone, so a server has
// to be set again before the next game request.
void UrlLoaderService::clearCurServer() {
    currentServer().reset();
    ConfigInfo::REQUEST_BASE_URL.clear();
}

// While offline neither callback is called, not even onFailed, so a caller must not wait for one
// of them to move on.
void UrlLoaderService::load(ServiceRequest request, Callback onSuc, Callback onFailed) {
    // Offline: nothing is sent and nothing comes back; callers use local data.
    if (!ConfigInfo::ISNET) return;
    // The loader has to be owned by a shared pointer before run, because it takes a further
    // pointer to itself there. This local one is gone when the function returns, and from then on
    // the loader's own hold keeps the exchange alive.
    auto loader = std::make_shared<ServiceLoader>(std::move(request), std::move(onSuc), std::move(onFailed));
    loader->run();
}

// ---- signing ----

std::string UrlLoaderService::getSignByKey(const std::string& key, const std::string& statistics) {
    // Hashes token, key and statistics joined in this order without separators, keeps the first 16
    // characters of that digest and hashes those again. The order, the cut and the second pass are
    // all part of the result, so changing any of them changes every signature made by signedByKey.
    return engine::MD5::hash(engine::MD5::hash(token + key + statistics).substr(0, 16));
}

// The same two passes as getSignByKey, but the damage text stands where the token does. It must be
// the exact text sent in the damage field, not a number formatted afresh.
std::string UrlLoaderService::getSignByRaidKey(const std::string& damage, const std::string& key,
                                               const std::string& statistics) {
    return engine::MD5::hash(engine::MD5::hash(damage + key + statistics).substr(0, 16));
}

std::string UrlLoaderService::damageText(double damage) {
    // Written as a negated comparison so that NaN is caught as well, because each ordered
    // comparison with NaN is false. Anything below 1 gives "0", even 0.7, which rounding would
    // have raised to 1; infinity gives "0" too.
    if (!(damage >= 1) || !std::isfinite(damage)) return "0";
    char buf[64];
    // Adding 0.5 and taking the floor rounds halves up: 2.5 becomes "3", where %.0f alone would
    // round to even and give "2". The format writes plain digits with no exponent or decimal
    // point, so ten million is "10000000".
    std::snprintf(buf, sizeof buf, "%.0f", std::floor(damage + 0.5));
    return buf;
}

// The main hero gets loc 0 wherever it stands in the list, and the others count up from 1 in list
// order. With main 7 and heroes {5, 7, 9} the locs are 1, 0 and 2, the entries keeping the order
// of the list. If the main hero is not among the heroes, no entry has loc 0.
std::string UrlLoaderService::lineUpText(long long mainHeroSid, const Ids& heroSids) {
    // Made an array explicitly so that an empty line-up is written as "[]"; a default JSON value
    // would be written as "null".
    auto list = nlohmann::ordered_json::array();
    long long next = 1;
    for (long long sid : heroSids) {
        // The counter moves only for heroes other than the main one, so the main hero leaves no
        // gap in the numbering.
        long long loc = sid == mainHeroSid ? 0 : next++;
        list.push_back({{"loc", loc}, {"heroSid", sid}});
    }
    return toJsonText(list);
}

// ---- versions, accounts, login, payment ----

void U::subVersionCheck(long long subVer, Callback onSuc) {
    // An account request that still carries the token, added by hand because withToken would
    // address the game server. Like the other calls without a failure callback, it leaves a
    // failure status to the loader's shared boxes.
    load(account("/Version/checkUpdate")
             .add("token", token)
             .add("ver", Qel::VERSION)
             .add("subVer", subVer)
             .add("channel", PlatformManager::CHANNEL)
             .take(),
         std::move(onSuc));
}

// The channel travels as "platform" and the version as "v" here, while subVersionCheck sends the
// same two values as "channel" and "ver". The names belong to each action, so the two requests
// cannot share one set of fields.
void U::versionCheck(Callback onSuc) {
    load(account("/Version/checkVer")
             .add("token", token)
             .add("devicetoken", deviceToken)
             .add("v", Qel::VERSION)
             .add("platform", PlatformManager::CHANNEL)
             .take(),
         std::move(onSuc));
}

// The password comes in already digested and is sent as it stands. accountReg, accountBind and
// changePsw take the plain text and hash it themselves, so passing a digest to them would hash it
// twice.
void U::accountPreLogin(const std::string& email, const std::string& pwdDigest, Callback onSuc, Callback onFailed) {
    load(account("/Account/prelogin").add("email", email).add("pwd", pwdDigest).take(), std::move(onSuc),
         std::move(onFailed));
}

void U::accountReg(const std::string& email, const std::string& password, Callback onSuc, Callback onFailed) {
    load(account("/Account/register")
             .add("email", email)
             .add("pwd", engine::MD5::hash(password))
             .add("channel", PlatformManager::CHANNEL)
             .take(),
         std::move(onSuc), std::move(onFailed));
}

void U::accountBind(const std::string& email, const std::string& password, Callback onSuc, Callback onFailed) {
    load(account("/Account/bind")
             .add("email", email)
             .add("pwd", engine::MD5::hash(password))
             .add("channel", PlatformManager::CHANNEL)
             .add("devicetoken", deviceToken)
             .take(),
         std::move(onSuc), std::move(onFailed));
}

// Each password is hashed on its own, in the same way as in accountReg, so the old one matches the
// form in which it was registered.
void U::changePsw(const std::string& email, const std::string& oldPassword, const std::string& newPassword,
                  Callback onSuc, Callback onFailed) {
    load(account("/Account/modifyPwd")
             .add("email", email)
             .add("oldPwd", engine::MD5::hash(oldPassword))
             .add("newPwd", engine::MD5::hash(newPassword))
             .take(),
         std::move(onSuc), std::move(onFailed));
}

// Names the account by device token alone; neither an email nor the login token is sent.
void U::accountLogin(Callback onSuc) {
    load(account("/Account/login")
             .add("devicetoken", deviceToken)
             .add("channel", PlatformManager::CHANNEL)
             .add("version", Qel::VERSION)
             .take(),
         std::move(onSuc));
}

void U::getServerList(long long aid, Callback onSuc) {
    load(account("/Account/getServerList").add("aid", aid).add("channel", PlatformManager::CHANNEL).take(),
         std::move(onSuc));
}

void U::setNotifierToken(long long aid, const std::string& loginKey, const std::string& notifierToken,
                         Callback onSuc, Callback onFailed) {
    load(account("/Account/setNotifierToken")
             .add("aid", aid)
             .add("loginKey", loginKey)
             .add("notifierToken", notifierToken)
             .take(),
         std::move(onSuc), std::move(onFailed));
}

void U::reportErr(const std::string& errMsg, Callback onSuc) {
    load(account("/Other/reportErr").add("token", token).add("errMsg", errMsg).take(), std::move(onSuc));
}

// The flag is shifted by 100 on its way out: a caller's 3 travels as 103. Callers pass the
// unshifted number, and one that added the 100 itself would send 203.
void U::setFlag(long long flag, Callback onSuc, Callback onFailed) {
    load(account("/Other/setFlag")
             .add("devicetoken", deviceToken)
             .add("flag", flag + 100)
             .add("channel", PlatformManager::CHANNEL)
             .take(),
         std::move(onSuc), std::move(onFailed));
}

// The "token" field holds the storeToken argument here, not the login token that other requests
// send under that name.
void U::requestLenovoAccountToken(const std::string& storeToken, Callback onSuc) {
    load(account("/Lenovo/lenovoLogin").add("token", storeToken).take(), std::move(onSuc));
}

// Goes to the chosen game server, so setCurServer must have run, and it reads the account id from
// myInfo, which must be filled in by then. The login token is left out; the loginKey argument is
// sent instead.
void U::login(const std::string& loginKey, Callback onSuc, Callback onFailed) {
    load(game("/User/userLogin").add("aid", GameUtils::myInfo().accountID).add("loginKey", loginKey).take(),
         std::move(onSuc), std::move(onFailed));
}

// Also sent without the token: the player is named by the uid held in myInfo at the time of the
// call.
void U::createPlayer(const std::string& name, Callback onSuc, Callback onFailed) {
    load(game("/User/createPlayer").add("uid", GameUtils::myInfo().uid).add("name", name).take(), std::move(onSuc),
         std::move(onFailed));
}

// Another name for createPlayer: it posts to /User/createPlayer and logs nobody in by itself.
void U::ND_LOGIN(const std::string& name, Callback onSuc, Callback onFailed) {
    createPlayer(name, std::move(onSuc), std::move(onFailed));
}

void U::selectHero(long long heroId, Callback onSuc, Callback onFailed) {
    load(withToken("/User/selectHero").add("heroId", heroId).take(), std::move(onSuc), std::move(onFailed));
}

void U::incrTutorial(Callback onSuc, Callback onFailed) {
    load(withToken("/User/incrNewTutorial").take(), std::move(onSuc), std::move(onFailed));
}

void U::setBeginStep(long long step, Callback onSuc) {
    load(withToken("/User/setBeginStep").add("step", step).take(), std::move(onSuc));
}

void U::payOrder(long long payId, long long platform, Callback onSuc) {
    load(withToken("/Pay/placeOrder").add("payId", payId).add("platform", platform).take(), std::move(onSuc));
}

void U::completeOrder(const std::string& orderId, Callback onSuc, Callback onFailed) {
    load(withToken("/Pay/cmpltOrder").add("orderId", orderId).take(), std::move(onSuc), std::move(onFailed));
}

void U::completeAppStoreOrder(const std::string& receipt, Callback onSuc, Callback onFailed) {
    load(withToken("/Pay/cmpltAppStoreOrder").add("receipt", receipt).take(), std::move(onSuc),
         std::move(onFailed));
}

// ---- battles: begin, result and in-battle requests ----

void U::levelBegin(long long groupId, long long missionId, long long unionId, Callback onSuc, Callback onFailed) {
    load(withToken("/Mission/beginMissionBattle")
             .add("groupId", groupId)
             .add("missionId", missionId)
             .add("unionId", unionId)
             .take(),
         std::move(onSuc), std::move(onFailed));
}

void U::levelWin(long long grade, const BattleInfo& btInfo, const std::string& key, Callback onSuc,
                 Callback onFailed) {
    // add returns a reference into the temporary made by withToken. Plain auto copies the request
    // out of it; auto& would be left dangling at the end of this statement, before signedByKey
    // adds its fields.
    auto req = withToken("/Mission/missionSuccess").add("grade", grade).add("btInfo", toJsonText(btInfo.toJson()));
    load(signedByKey(req, key).take(), std::move(onSuc), std::move(onFailed));
}

// A defeat reports the token alone; the grade, battle info and key do not affect the request. Its
// path is missionNewFail, not the missionFail that levelGiveUp posts to.
void U::levelLose(long long, const BattleInfo&, const std::string&, Callback onSuc, Callback onFailed) {
    load(withToken("/Mission/missionNewFail").take(), std::move(onSuc), std::move(onFailed));
}

// Giving up reports the exp, money and jade passed in, unlike a defeat. The three are all plain
// integers, so the compiler will not notice them being swapped.
void U::levelGiveUp(long long exp, long long money, long long jade, Callback onSuc, Callback onFailed) {
    load(withToken("/Mission/missionFail").add("exp", exp).add("money", money).add("jade", jade).take(),
         std::move(onSuc), std::move(onFailed));
}

void U::instanceBegin(long long sceneLevel, Callback onSuc) {
    load(withToken("/Copy/begin").add("sceneLevel", sceneLevel).take(), std::move(onSuc));
}

void U::instanceWin(const BattleInfo& btInfo, const std::string& key, Callback onSuc) {
    auto req = withToken("/Copy/success").add("btInfo", toJsonText(btInfo.toJson()));
    load(signedByKey(req, key).take(), std::move(onSuc));
}

// Follows levelLose: only the token is sent, to newFail, while instanceGiveUp posts its amounts to
// fail.
void U::instanceLose(const BattleInfo&, const std::string&, Callback onSuc) {
    load(withToken("/Copy/newFail").take(), std::move(onSuc));
}

void U::instanceGiveUp(long long exp, long long money, long long jade, Callback onSuc, Callback onFailed) {
    load(withToken("/Copy/fail").add("exp", exp).add("money", money).add("jade", jade).take(), std::move(onSuc),
         std::move(onFailed));
}

void U::endlessBegin(long long level, Callback onSuc) {
    load(withToken("/Endless/endlessLevelStart").add("level", level).take(), std::move(onSuc));
}

void U::endlessSuc(long long level, const std::string& key, Callback onSuc, Callback onFailed) {
    auto req = withToken("/Endless/endlessLevelSuccess").add("level", level);
    load(signedByKey(req, key).take(), std::move(onSuc), std::move(onFailed));
}

void U::endlessFailed(Callback onSuc) { load(withToken("/Endless/endlessLevelFail").take(), std::move(onSuc)); }

void U::beginTrial(Callback onSuc) { load(withToken("/Trial/beginTrial").take(), std::move(onSuc)); }

// Both outcomes go through this one signed request, with trialResult 1 for a win and 0 for a
// defeat. There is no separate failure path as there is for the tower or the endless levels.
void U::endTrial(bool win, const std::string& key, Callback onSuc) {
    auto req = withToken("/Trial/endTrial").add("trialResult", win ? 1 : 0);
    load(signedByKey(req, key).take(), std::move(onSuc));
}

void U::beginLevel(long long level, Callback onSuc) {
    // Keeps the level within 1 to 20 before it is sent: 0 becomes 1, 12 stays as it is and 25
    // becomes 20.
    const long long floor = level < 1 ? 1 : (level > 20 ? 20 : level);
    load(withToken("/Tower/beginLevel").add("level", floor).take(), std::move(onSuc));
}

// The level argument is not sent; the request consists of the token, the battle info and the
// signed statistics.
void U::levelSuccess(long long, const BattleInfo& btInfo, const std::string& key, Callback onSuc) {
    auto req = withToken("/Tower/levelSuccess").add("btInfo", toJsonText(btInfo.toJson()));
    load(signedByKey(req, key).take(), std::move(onSuc));
}

void U::levelFail(Callback onSuc) { load(withToken("/Tower/levelFail").take(), std::move(onSuc)); }

void U::beginArena(long long challengerIndex, Callback onSuc) {
    load(withToken("/Arena/beginBattle").add("challengerIndex", challengerIndex).take(), std::move(onSuc));
}

void U::endArena(long long btResult, const std::string& key, Callback onSuc) {
    auto req = withToken("/Arena/endBattle").add("btResult", btResult);
    load(signedByKey(req, key).take(), std::move(onSuc));
}

void U::beginRaid(long long type, Callback onSuc) {
    load(withToken("/Dong/beginFight").add("type", type).take(), std::move(onSuc));
}

namespace {
// The raids send the damage text and the statistics before the signature.
ServiceRequest raidResult(const char* path, double damage, const std::string& key) {
    // The statistics and the damage are each turned into text once, and those same strings are
    // both sent and signed. A damage of 1234.5 is sent as "1235", and "1235" is also what goes
    // into the signature.
    const std::string stats = statisticsText();
    const std::string dmg = U::damageText(damage);
    return withToken(path)
        .add("damage", dmg)
        .add("verifyData", stats)
        .add("sign", U::getSignByRaidKey(dmg, key, stats))
        .take();
}
}  // namespace

void U::endRaid(double damage, const std::string& key, Callback onSuc) {
    load(raidResult("/Dong/endFight", damage, key), std::move(onSuc));
}

void U::beginRaidSouthMan(long long type, Callback onSuc) {
    load(withToken("/Meng/beginFight").add("type", type).take(), std::move(onSuc));
}

// Differs from endRaid only in its path, so a change to raidResult reaches both raids.
void U::endRaidSouth(double damage, const std::string& key, Callback onSuc) {
    load(raidResult("/Meng/endFight", damage, key), std::move(onSuc));
}

void U::reviveHero(long long type, long long heroSid, Callback onSuc, Callback onFailed) {
    load(withToken("/Support/reviveHero").add("type", type).add("heroSid", heroSid).take(), std::move(onSuc),
         std::move(onFailed));
}

// Both switches travel as 1 or 2, not as 0 or 1: a free item used in an endless battle sends scene
// 2 and type 2, a paid one elsewhere sends 1 and 1.
void U::useSupportItem(long long itemId, bool inEndless, bool free, Callback onSuc) {
    load(withToken("/Support/useSupportItem")
             .add("itemId", itemId)
             .add("scene", inEndless ? 2 : 1)
             .add("type", free ? 2 : 1)
             .take(),
         std::move(onSuc));
}

// ---- battles: menu requests ----

void U::tokenOnly(const char* path, Callback onSuc, Callback onFailed) {
    // For actions that need nothing but the token. The path is copied into the address, so it only
    // has to stay valid during the call.
    load(withToken(path).take(), std::move(onSuc), std::move(onFailed));
}

void U::tokenOnlyList(const char* path, std::vector<std::string> list, Callback onSuc) {
    // Held in a named variable because cutList takes a plain reference, to which the temporary
    // returned by withToken cannot bind.
    auto req = withToken(path);
    load(cutList(req, std::move(list)), std::move(onSuc));
}

void U::getSceneReward(long long scene, long long sceneType, Callback onSuc) {
    load(withToken("/Mission/getSceneReward").add("scene", scene).add("sceneType", sceneType).take(),
         std::move(onSuc));
}
// The empty key list means that the reply's data is itself the list, so it is cut directly and not
// under a field.
void U::getAssistFriendList(Callback onSuc) { tokenOnlyList("/Mission/getUnionList", {}, std::move(onSuc)); }
void U::quickBattle(long long missionId, long long type, Callback onSuc, Callback onFailed) {
    // The field order is type, then missionId, the reverse of the parameters. Both are plain
    // integers, so only the names tie each value to its field.
    load(withToken("/Mission/quickBattle").add("type", type).add("missionId", missionId).take(), std::move(onSuc),
         std::move(onFailed));
}
void U::getInstanceInfo(Callback onSuc) { tokenOnly("/Copy/getCopyInfo", std::move(onSuc)); }
void U::buyEndlessCount(Callback onSuc) { tokenOnly("/Endless/buyFightNum", std::move(onSuc)); }
void U::getEndlessReward(Callback onSuc) { tokenOnly("/Endless/rcvReward", std::move(onSuc)); }
void U::autoEndlessBegin(long long type, Callback onSuc) {
    load(withToken("/Endless/beginAutoFight").add("type", type).take(), std::move(onSuc));
}
void U::autoEndlessProcess(Callback onSuc) { tokenOnly("/Endless/autoFight", std::move(onSuc)); }
void U::getTrialInfo(Callback onSuc) { tokenOnly("/Trial/getTrialInfo", std::move(onSuc)); }
void U::trialRetryByDiamond(Callback onSuc) { tokenOnly("/Trial/retry", std::move(onSuc)); }
void U::rcvTrialReward(Callback onSuc) { tokenOnly("/Trial/rcvTrialReward", std::move(onSuc)); }
void U::getTowerInfo(Callback onSuc) { tokenOnly("/Tower/getTowerInfo", std::move(onSuc)); }
void U::selectTower(long long towerId, Callback onSuc) {
    load(withToken("/Tower/selectTower").add("towerId", towerId).take(), std::move(onSuc));
}
void U::reBeginLevel(Callback onSuc) { tokenOnly("/Tower/reBeginLevel", std::move(onSuc)); }
void U::revive(Callback onSuc) { tokenOnly("/Tower/revive", std::move(onSuc)); }
void U::rcvRewardBox(long long towerId, long long level, Callback onSuc) {
    load(withToken("/Tower/rcvLevelReward").add("towerId", towerId).add("level", level).take(), std::move(onSuc));
}
void U::getTowerGameRankList(long long towerId, Callback onSuc) {
    auto req = withToken("/Tower/getRankList").add("towerId", towerId);
    load(cutList(req, {"list"}), std::move(onSuc));
}
void U::rcvRankReward(long long towerId, Callback onSuc) {
    load(withToken("/Tower/rcvRankReward").add("towerId", towerId).take(), std::move(onSuc));
}
// The reply to refreshTStore is cut under the same itemList key, so a change to how the store list
// is kept belongs in both calls.
void U::getTStoreList(Callback onSuc) { tokenOnlyList("/Tower/getTStoreList", {"itemList"}, std::move(onSuc)); }
void U::refreshTStore(Callback onSuc) { tokenOnlyList("/Tower/refreshTStore", {"itemList"}, std::move(onSuc)); }
void U::buyTStoreItem(long long id, Callback onSuc) {
    load(withToken("/Tower/buyTStoreItem").add("id", id).take(), std::move(onSuc));
}
void U::getArenaInfo(Callback onSuc) { tokenOnly("/Arena/getInfo", std::move(onSuc)); }
void U::buyArenaFightNum(Callback onSuc) { tokenOnly("/Arena/buyFightNum", std::move(onSuc)); }
void U::refreshArenaList(Callback onSuc) { tokenOnly("/Arena/refreshChallengerList", std::move(onSuc)); }
void U::getArenaFightRecord(Callback onSuc) { tokenOnlyList("/Arena/getFightRecord", {}, std::move(onSuc)); }
// A reply that is itself the list (no "list" field) is decoded whole.
void U::getArenaRankList(Callback onSuc) { tokenOnlyList("/Arena/getRankList", {"list"}, std::move(onSuc)); }
void U::getArenaLvReward(Callback onSuc) { tokenOnly("/Arena/getLvReward", std::move(onSuc)); }
// Takes the heroes first and the main hero second, the reverse of resetHeroWorking and lineUpText,
// though the same kind of newBtLoc text is built.
void U::changeArenaBtHero(const Ids& heroSids, long long mainSid, Callback onSuc, Callback onFailed) {
    load(withToken("/Arena/changeBtHero").add("newBtLoc", lineUpText(mainSid, heroSids)).take(), std::move(onSuc),
         std::move(onFailed));
}
// Only rankList is cut; the other fields in data are decoded in full.
void U::getRaidInfo(Callback onSuc) { tokenOnlyList("/Dong/getDongInfo", {"rankList"}, std::move(onSuc)); }
void U::getLastRaidInfo(Callback onSuc) {
    // The last-fight reports pass their own limit, RAID_REPORT_ENTRIES_KEPT, in place of the
    // default that getRaidInfo takes through tokenOnlyList.
    auto req = withToken("/Dong/getLastFightInfo");
    load(cutList(req, {"rankList"}, RAID_REPORT_ENTRIES_KEPT), std::move(onSuc));
}
void U::getRaidStatusInfo(Callback onSuc) { tokenOnly("/Dong/getStatus", std::move(onSuc)); }
void U::getRaidReward(Callback onSuc) { tokenOnly("/Dong/rcvReward", std::move(onSuc)); }
void U::getRaidSouthManInfo(Callback onSuc) { tokenOnlyList("/Meng/getMengInfo", {"rankList"}, std::move(onSuc)); }
void U::getLastRaidSouthManInfo(Callback onSuc) {
    auto req = withToken("/Meng/getLastFightInfo");
    load(cutList(req, {"rankList"}, RAID_REPORT_ENTRIES_KEPT), std::move(onSuc));
}
void U::getRaidSouthManStatusInfo(Callback onSuc) { tokenOnly("/Meng/getStatus", std::move(onSuc)); }
void U::getRaidSouthManReward(Callback onSuc) { tokenOnly("/Meng/rcvReward", std::move(onSuc)); }

// ---- heroes, items and the wall ----

void U::resetHeroWorking(long long mainHeroSid, const Ids& heroSids, Callback onSuc, Callback onFailed) {
    // Sends the whole line-up each time, not just what changed, under the same field name as the
    // arena but to the Hero action.
    load(withToken("/Hero/changeBtHero").add("newBtLoc", lineUpText(mainHeroSid, heroSids)).take(),
         std::move(onSuc), std::move(onFailed));
}
void U::heroSoulExchange(long long heroSoulId, Callback onSuc, Callback onFailed) {
    load(withToken("/Hero/soulRecruit").add("heroSoulId", heroSoulId).take(), std::move(onSuc), std::move(onFailed));
}
void U::heroSoulImprove(long long heroSid, Callback onSuc, Callback onFailed) {
    load(withToken("/Hero/heroBreakThrough").add("heroSid", heroSid).take(), std::move(onSuc), std::move(onFailed));
}
void U::equip(long long heroSid, long long equipSid, long long loc, Callback onSuc, Callback onFailed) {
    load(withToken("/Hero/equip").add("heroSid", heroSid).add("equipSid", equipSid).add("loc", loc).take(),
         std::move(onSuc), std::move(onFailed));
}
void U::unequip(long long heroSid, long long equipSid, Callback onSuc, Callback onFailed) {
    load(withToken("/Hero/unequip").add("heroSid", heroSid).add("equipSid", equipSid).take(), std::move(onSuc),
         std::move(onFailed));
}
void U::skillLvUp(long long heroSid, const Ids& soulIds, const Ids& counts, Callback onSuc, Callback onFailed) {
    // Starts as an array so that no costs at all still give "[]". Soul ids {11, 12, 13} with
    // counts {2, 1} give entries for 11 and 12 only, because the loop stops at the end of the
    // shorter list.
    auto costs = nlohmann::ordered_json::array();
    // One entry per position the two lists share.
    for (std::size_t i = 0; i < soulIds.size() && i < counts.size(); ++i)
        costs.push_back({{"heroSoulId", soulIds[i]}, {"num", counts[i]}});
    load(withToken("/Hero/upgradeHeroSkill").add("heroSid", heroSid).add("costSoul", toJsonText(costs)).take(),
         std::move(onSuc), std::move(onFailed));
}
void U::soulTransform(long long heroId, long long num, Callback onSuc) {
    load(withToken("/Hero/soulTransform").add("num", num).add("heroId", heroId).take(), std::move(onSuc));
}
void U::useHeroExpFood(long long itemId, long long heroSid, Callback onSuc, Callback onFailed) {
    load(withToken("/Hero/useHeroExpFood").add("itemId", itemId).add("heroSid", heroSid).take(), std::move(onSuc),
         std::move(onFailed));
}
void U::useMultiHeroExpFoods(long long itemId, long long heroSid, long long num, Callback onSuc, Callback onFailed) {
    load(withToken("/Hero/useMultiHeroExpFoods").add("itemId", itemId).add("heroSid", heroSid).add("num", num).take(),
         std::move(onSuc), std::move(onFailed));
}
void U::upgradeHero(long long heroSid, Callback onSuc, Callback onFailed) {
    load(withToken("/Hero/upgradeHero").add("heroSid", heroSid).take(), std::move(onSuc), std::move(onFailed));
}
void U::getMSkillInfo(Callback onSuc) { tokenOnly("/Hero/getMSkillInfo", std::move(onSuc)); }
void U::refreshMSkill(long long type, Callback onSuc) {
    load(withToken("/Hero/refreshMSkill").add("type", type).take(), std::move(onSuc));
}
void U::learnMSkill(long long heroSid, Callback onSuc) {
    load(withToken("/Hero/learnMSkill").add("heroSid", heroSid).take(), std::move(onSuc));
}
// pubId is sent ahead of type although the parameters come the other way round; take care not to
// swap the two integers when calling.
void U::seekHero(long long type, long long pubId, Callback onSuc, Callback onFailed) {
    load(withToken("/Store/recruitHero").add("pubId", pubId).add("type", type).take(), std::move(onSuc),
         std::move(onFailed));
}
void U::getSeekHeroInfos(Callback onSuc, Callback onFailed) {
    tokenOnly("/Store/getRecruitInfo", std::move(onSuc), std::move(onFailed));
}
void U::tenRecruit(Callback onSuc) { tokenOnly("/Store/tenRecruit", std::move(onSuc)); }
void U::buyShopItem(long long itemId, long long num, Callback onSuc, Callback onFailed) {
    load(withToken("/Store/buyItem").add("itemId", itemId).add("num", num).take(), std::move(onSuc),
         std::move(onFailed));
}
void U::getShopItemList(Callback onSuc) { tokenOnly("/Store/getShopItemList", std::move(onSuc)); }
void U::useShopItem(long long itemId, Callback onSuc) {
    load(withToken("/Bag/useItem").add("itemId", itemId).take(), std::move(onSuc));
}
void U::useMulitiShopItem(long long itemId, long long num, Callback onSuc) {
    load(withToken("/Bag/useMultiItems").add("itemId", itemId).add("num", num).take(), std::move(onSuc));
}
void U::compound(long long num, Callback onSuc) {
    load(withToken("/Bag/compound").add("num", num).take(), std::move(onSuc));
}
void U::sellItem(long long equipSid, Callback onSuc) {
    load(withToken("/Bag/sellEquip").add("equipSid", equipSid).take(), std::move(onSuc));
}
// The ids travel as one comma-separated text, not as a JSON array like the costs in skillLvUp.
void U::sellMultiEquips(const Ids& equipSids, Callback onSuc) {
    load(withToken("/Bag/sellMultiEquips").add("equipSids", joinIds(equipSids)).take(), std::move(onSuc));
}
void U::strenEquip(long long equipSid, Callback onSuc) {
    load(withToken("/Bag/strenEquip").add("equipSid", equipSid).take(), std::move(onSuc));
}
void U::breakEquip(long long equipSid, Callback onSuc) {
    load(withToken("/Bag/breakEquip").add("equipSid", equipSid).take(), std::move(onSuc));
}
// Posts to strenBow, an action of its own beside strenBowAtk and strenBowSpeed below; the three
// are not interchangeable.
void U::levelUpBolt(Callback onSuc, Callback onFailed) {
    tokenOnly("/Wall/strenBow", std::move(onSuc), std::move(onFailed));
}
void U::strenBowAtk(Callback onSuc, Callback onFailed) {
    tokenOnly("/Wall/strenBowAtk", std::move(onSuc), std::move(onFailed));
}
void U::strenBowSpeed(Callback onSuc, Callback onFailed) {
    tokenOnly("/Wall/strenBowSpeed", std::move(onSuc), std::move(onFailed));
}
void U::levelUpWall(Callback onSuc, Callback onFailed) {
    tokenOnly("/Wall/upgradeWall", std::move(onSuc), std::move(onFailed));
}
void U::upgradeTalent(long long talentId, long long type, Callback onSuc) {
    load(withToken("/Wall/upgradeTalent").add("talentId", talentId).add("type", type).take(), std::move(onSuc));
}
void U::getAllHeroList(Callback onSuc, Callback onFailed) {
    tokenOnly("/Manual/getAllHeroList", std::move(onSuc), std::move(onFailed));
}
void U::getAllItemList(Callback onSuc, Callback onFailed) {
    tokenOnly("/Manual/getAllItemList", std::move(onSuc), std::move(onFailed));
}

// ---- social, rankings, quests, notices, activities ----

void U::getApRestoreInfo(Callback onSuc) { tokenOnly("/User/getApRestoreInfo", std::move(onSuc)); }
void U::restoreAp(Callback onSuc) { tokenOnly("/User/restoreAp", std::move(onSuc)); }
void U::getSceneLimitBuyInfo(long long scene, Callback onSuc) {
    load(withToken("/User/getSceneLimitBuyInfo").add("scene", scene).take(), std::move(onSuc));
}
void U::buySceneLimit(long long scene, Callback onSuc) {
    load(withToken("/User/buySceneLimit").add("scene", scene).take(), std::move(onSuc));
}
// The amount is sent as "jade" to the addJade action, whatever the method is called.
void U::getDiamond(long long jade, Callback onSuc, Callback onFailed) {
    load(withToken("/User/addJade").add("jade", jade).take(), std::move(onSuc), std::move(onFailed));
}
void U::getFriendList(Callback onSuc) { tokenOnlyList("/Social/getFriendList", {"friendList"}, std::move(onSuc)); }
void U::getFriendMsgList(Callback onSuc) { tokenOnlyList("/Social/getMsgList", {}, std::move(onSuc)); }
void U::getUserDetail(long long uid, Callback onSuc) {
    load(withToken("/Social/getUserDetailInfo").add("uid", uid).take(), std::move(onSuc));
}
// The matches are the reply's data itself, so that list is cut even though the name sent is a free
// text.
void U::searchFriend(const std::string& name, Callback onSuc) {
    auto req = withToken("/Social/searchFriend").add("name", name);
    load(cutList(req, {}), std::move(onSuc));
}
void U::addFriend(long long fid, Callback onSuc) {
    load(withToken("/Social/addFriend").add("fid", fid).take(), std::move(onSuc));
}
void U::delFriend(long long fid, Callback onSuc) {
    load(withToken("/Social/delFriend").add("fid", fid).take(), std::move(onSuc));
}
// Posts to giveAp for a friend; it has nothing to do with drink further down, which posts to an
// activity and names no friend.
void U::sendDrink(long long fid, Callback onSuc, Callback onFailed) {
    load(withToken("/Social/giveAp").add("fid", fid).take(), std::move(onSuc), std::move(onFailed));
}
void U::dealMsg(long long msgId, long long op, Callback onSuc, Callback onFailed) {
    load(withToken("/Social/dealMsg").add("msgId", msgId).add("op", op).take(), std::move(onSuc),
         std::move(onFailed));
}
// The type is passed through unchanged. Entries sit under "list", as they do for
// getEndlessRankList, so in both cases only that list is cut.
void U::getRankList(long long type, Callback onSuc, Callback onFailed) {
    auto req = withToken("/Rank/getFightCapacityList").add("type", type);
    load(cutList(req, {"list"}), std::move(onSuc), std::move(onFailed));
}
void U::getFP(Callback onSuc, Callback onFailed) {
    tokenOnly("/Rank/getFightCapacity", std::move(onSuc), std::move(onFailed));
}
void U::getEndlessRankList(long long type, Callback onSuc) {
    auto req = withToken("/Rank/getEndlessList").add("type", type);
    load(cutList(req, {"list"}), std::move(onSuc));
}
void U::getQuestInfo(Callback onSuc) { tokenOnly("/Quest/getInfo", std::move(onSuc)); }
void U::rcvQuestReward(long long id, Callback onSuc) {
    load(withToken("/Quest/rcvReward").add("id", id).take(), std::move(onSuc));
}
// Announcements arrive as a list directly in data and are cut; getNotice below asks for no cut, so
// its reply is decoded whole within the loader's budget.
void U::getAnn(Callback onSuc) { tokenOnlyList("/Notice/getAnnouncement", {}, std::move(onSuc)); }
void U::getNotice(Callback onSuc) { tokenOnly("/Notice/getNotice", std::move(onSuc)); }
void U::loadMainInfo(Callback onSuc) { tokenOnly("/Interface/getMainInfo", std::move(onSuc)); }
void U::getActivityInfo(Callback onSuc) { tokenOnly("/Activity/getActivityInfo", std::move(onSuc)); }
void U::getMulityLoginInfo(Callback onSuc) { tokenOnly("/Activity/getTotLogRwdInfo", std::move(onSuc)); }
void U::getMulityLoginReward(long long day, Callback onSuc) {
    load(withToken("/Activity/rcvTotLogReward").add("day", day).take(), std::move(onSuc));
}
void U::getPayRewardInfo(Callback onSuc) { tokenOnly("/Activity/getPayRewardInfo", std::move(onSuc)); }
void U::rcvPayReward(long long id, Callback onSuc) {
    load(withToken("/Activity/rcvPayReward").add("id", id).take(), std::move(onSuc));
}
void U::getGiftExchangInfo(Callback onSuc) { tokenOnly("/Activity/getGiftExchangeInfo", std::move(onSuc)); }
void U::giftExchangeReward(long long id, Callback onSuc) {
    load(withToken("/Activity/giftExchange").add("id", id).take(), std::move(onSuc));
}
void U::getDrinkInfo(Callback onSuc) { tokenOnly("/Activity/getDrinkInfo", std::move(onSuc)); }
void U::drink(long long type, Callback onSuc, Callback onFailed) {
    load(withToken("/Activity/drink").add("type", type).take(), std::move(onSuc), std::move(onFailed));
}
void U::getRicholInfo(Callback onSuc) { tokenOnly("/Activity/getRicholInfo", std::move(onSuc)); }
void U::playRichol(long long type, Callback onSuc) {
    load(withToken("/Activity/playRichol").add("type", type).take(), std::move(onSuc));
}
void U::getDoubleInfo(Callback onSuc, Callback onFailed) {
    tokenOnly("/Activity/getDoubleInfo", std::move(onSuc), std::move(onFailed));
}
// The code is sent exactly as given, with no trimming or change of case, so any tidying has to
// happen in the caller.
void U::useRedeemCode(const std::string& code, Callback onSuc, Callback onFailed) {
    load(withToken("/Activity/useRedeemCode").add("code", code).take(), std::move(onSuc), std::move(onFailed));
}
void U::getWorshipInfo(Callback onSuc) { tokenOnly("/Activity/getWorshipInfo", std::move(onSuc)); }
void U::worship(Callback onSuc) { tokenOnly("/Activity/worship", std::move(onSuc)); }
void U::getMonthCardInfo(Callback onSuc) { tokenOnly("/Activity/getMonthCardInfo", std::move(onSuc)); }
void U::getMonthCardReward(Callback onSuc) { tokenOnly("/Activity/rcvMonthCardJade", std::move(onSuc)); }
void U::getFirstPayInfo(Callback onSuc) { tokenOnly("/Activity/getFirstPayInfo", std::move(onSuc)); }
void U::rcvFirstPayReward(Callback onSuc) { tokenOnly("/Activity/rcvFirstPayReward", std::move(onSuc)); }
void U::getNewSrvGiftInfo(Callback onSuc) { tokenOnly("/Activity/getNewSrvGiftInfo", std::move(onSuc)); }
void U::rcvNewSrvReward(long long day, Callback onSuc) {
    load(withToken("/Activity/rcvNewSrvReward").add("day", day).take(), std::move(onSuc));
}
void U::getCouponsInfo(Callback onSuc) { tokenOnly("/Activity/getCouponsInfo", std::move(onSuc)); }
void U::rcvCoupons(Callback onSuc) { tokenOnly("/Activity/rcvCoupons", std::move(onSuc)); }
void U::getGrowthFundInfo(Callback onSuc) { tokenOnly("/Activity/getGrowthFundInfo", std::move(onSuc)); }
void U::buyGrowthFund(Callback onSuc) { tokenOnly("/Activity/buyGrowthFund", std::move(onSuc)); }
void U::rcvGrowthFund(long long id, Callback onSuc) {
    load(withToken("/Activity/rcvGrowthFund").add("id", id).take(), std::move(onSuc));
}
void U::getPayDoubleInfo(Callback onSuc) { tokenOnly("/Activity/getPayDoubleInfo", std::move(onSuc)); }
void U::getExtraSoulsInfo(Callback onSuc) { tokenOnly("/Activity/getExtraSoulsInfo", std::move(onSuc)); }
void U::drawExtraSouls(Callback onSuc) { tokenOnly("/Activity/drawExtraSouls", std::move(onSuc)); }

}  // namespace varnholt
