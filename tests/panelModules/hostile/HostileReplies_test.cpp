// Every menu screen against a game server that answers every request with one
// hostile shape: no data, data of the wrong kind, every field at the edges of
// the integer ranges or of the wrong kind, rows whose fields are, lists of
// negatives, long lists of valid rows, and failures with odd info; and edge
// values inside the objects a reply holds and beside each value of the fields
// that pick the code's branch (a spin's kind, a reward's type). Each screen
// is entered, each of its buttons tapped (the first button of a popup that
// opens too), and left by its back button. The game must neither crash nor
// trip a sanitizer, the player state must stay within its ranges, and back
// must still lead off the screen.
//
// One case walks one screen under every light shape in turn, in one fixture
// (a fresh player for each shape), and one under the shapes of branch values
// and edges; the large shapes are four cases a screen,
// over a quarter of their parts each. The shape is served while the screen is
// walked, not to the main menu each entry starts from (its own case serves
// it every shape); a large shape is served once to each path of a walk.
//
// Under the branch shapes the walk waits out the screen's timers (a minute
// of game time after it opens and after each tap), a late shape holds the
// replies to a tap until the screen has given up on them, and a pair serves
// its bodies in turn to the requests of each path, the buttons a tap brings
// out tapped too. The deep shapes hold the edges at every depth of a reply
// (objects within objects, a list's rows), in the kinds the code reads; the
// login record is one of the cases, loaded from the shape as the login loads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <any>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <regex>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/info/HeroInfo.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/ShopItemInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ActivitySDS.h"
#include "engine/net/HttpClient.h"
#include "net/UrlLoaderService.h"
#include "panelModules/gameEvent/GameEventPanel.h"
#include "panelModules/heroList/HeroListFixture.h"
#include "panelModules/hostile/ReplyKeys.h"
#include "support/CaseNames.h"
#include "support/NotFoundRule.h"
#include "support/TraceCapture.h"
#include "support/ValidRows.h"
#include "toolkit/slComponent/IButton.h"
#include "toolkit/slComponent/IPopupable.h"
#include "toolkit/slComponent/PopupManager.h"
#include "ui/AppPanel.h"
#include "ui/LoadingSpinner.h"

using namespace varnholt;
using Q = QelPanelManager;
using nlohmann::json;

namespace {

// ---- the shapes ----
// Bodies are written as text (the field names need no escaping): the large
// ones are megabytes, and a DOM built only to be dumped cost more than the
// walk that reads them.

using Text = std::string;

Text envelope(const Text& data) { return R"({"status":200,"data":)" + data + "}"; }

// An object holding the value under every field name of the screens.
Text everyField(const Text& value) {
    Text out = "{";
    for (const char* key : vtest::kReplyKeys) {
        if (out.size() > 1) out += ',';
        ((out += '"') += key) += "\":";
        out += value;
    }
    return out + "}";
}

Text valueText(const json& value) { return value.dump(); }

// The names of `from` that `left` does not hold.
template <class From, class Left>
std::vector<std::string> namesOutside(const From& from, const Left& left) {
    std::vector<std::string> out;
    for (const auto& name : from)
        if (std::find(left.begin(), left.end(), std::string_view(name)) == left.end()) out.emplace_back(name);
    return out;
}

// The fields a row of a reply may hold, and those that may hold rows.
const std::vector<std::string>& rowFields() {
    static const std::vector<std::string> fields = namesOutside(vtest::kReplyKeys, vtest::kNotReplyFields);
    return fields;
}
const std::vector<std::string>& listFields() {
    static const std::vector<std::string> fields = namesOutside(rowFields(), vtest::kScalarFields);
    return fields;
}

// The shapes of large replies are cut into parts over the fields that hold
// rows (every eighth from the part's own): each is read by every request of
// the screen, and one with rows under every such field is 160,000 fields.
constexpr std::size_t kParts = 8;

// Lists of `count` rows whose every field holds the value, under the part's fields.
Text rowsOf(const Text& value, std::size_t part, int count) {
    Text row = "{";
    for (const auto& key : rowFields()) {
        if (row.size() > 1) row += ',';
        row += '"' + key + "\":" + value;
    }
    row += '}';
    Text rows = "[" + row;
    for (int i = 1; i < count; ++i) rows += "," + row;
    rows += "]";
    Text out = "{";
    for (std::size_t i = part; i < listFields().size(); i += kParts) {
        if (out.size() > 1) out += ',';
        out += '"' + listFields()[i] + "\":" + rows;
    }
    return out + "}";
}

// The length of the long lists: enough that a reader that makes a card, a
// trace line or a layout pass per row, or that skips rows it cannot read,
// meets them in bulk.
constexpr int kLongList = 5000;

// Entry `i` (from 1) of a long list under `field`, valid: it names rows of the
// data set and holds plausible values. The lists of plain ids (the monster
// manual's, a battle's fallen) hold a monster's id; every other list the player
// row of the friend, rank and arena lists with what the other lists' readers
// take besides: a hero of the player's own list, a reward or a piece (hero and
// piece 10001 are both rows of the data), a server, a message and an
// announcement, each with ids of its own.
Text validEntry(std::string_view field, int i) {
    if (field == "monsterList" || field == "deathList") return "1001";
    const std::string n = std::to_string(i);
    return R"({"id":)" + n + R"(,"sid":)" + n + R"(,"heroSid":)" + n +
           R"(,"heroId":10001,"itemId":10001,"soulId":10001,"type":4,"num":1,"count":1,"grade":1,"exp":0,"rank":)" +
           n + R"(,"status":1,"title":"公告)" + n + R"(","content":"第一行","sendTimeDesc":"3分钟前",)" +
           vtest::playerRow(i).substr(1);
}

// A long list of valid entries for `field`.
Text longList(std::string_view field) {
    return vtest::rowList(kLongList, [field](int i) { return validEntry(field, i); });
}

// Long lists under the part's fields that name a list: whatever a reader does
// with each valid row, it does it kLongList times. (The data itself is such a
// list, in the first part.)
Text longLists(std::size_t part) {
    Text out = "{";
    std::size_t listField = 0;
    for (const std::string key : vtest::kReplyKeys)
        if (key.find("ist") != std::string::npos || key.find("ank") != std::string::npos)
            if (listField++ % kParts == part) {
                if (out.size() > 1) out += ',';
                out += '"' + key + "\":" + longList(key);
            }
    return out + "}";
}

// ---- edge values inside objects and behind branch fields ----

bool holds(const auto& names, const std::string& key) {
    return std::find(names.begin(), names.end(), std::string_view(key)) != names.end();
}

// The branch field of the name, or none.
const vtest::BranchField* branchFieldOf(std::string_view name) {
    for (const auto& field : vtest::kBranchFields)
        if (name == field.name) return &field;
    return nullptr;
}
const vtest::BranchField& branchField(std::string_view name) { return *branchFieldOf(name); }

// The rows of a reward list: two of each reward type, its other fields at the
// edge (two, so that sums of a type overflow).
Text rewardRows(const Text& edge) {
    Text out;
    const auto& type = branchField("type");
    for (int t = type.lowest; t <= type.highest; ++t) {
        Text row = "{\"type\":" + std::to_string(t);
        for (const char* key : vtest::kRewardFields) (((row += ",\"") += key) += "\":") += edge;
        row += '}';
        out += Text(out.empty() ? "" : ",") + row + ',' + row;
    }
    return out;
}

// How an object of edges holds the fields the code reads as collections:
// as edges like any other field (one level of objects and reward lists, the
// lists also holding two bare edges), or in the kinds the code reads
// throughout (a login record's checker refuses a field of the wrong kind).
enum class Kinds { Mixed, Kept };

// An object for a branch value and an edge value: every branch field holds the
// branch value where the code picks on it (else the edge value), every flag 1,
// every field read as an object an object of the same kind, `depth` levels
// down (objects within objects), every reward list the reward rows, and every
// other field the edge value. What the code reads behind a spin's kind or a
// reward's type, or inside an object, meets the edges. With the kinds kept,
// an object below the last level is empty, every list of rows holds a row
// (when `rows`: at the top of a reply, so that a row's objects nest as deep as
// an object's), every list of numbers two edges and the souls' map two ids
// with the edge: the deepest read (a message row's sender's main hero) and a
// login record meet the edges at every level.
Text edgeObject(int branch, const Text& edge, int depth, Kinds kinds, bool rows = false) {
    const bool kept = kinds == Kinds::Kept;
    // Every object and row one level down is the same: made once.
    const Text below = depth > 0 ? edgeObject(branch, edge, depth - 1, kinds) : Text();
    const Text rewards = rewardRows(edge);
    Text out = "{";
    for (const auto& key : rowFields()) {
        if (out.size() > 1) out += ',';
        out += '"' + key + "\":";
        if (const auto* field = branchFieldOf(key))
            out += branch >= field->lowest && branch <= field->highest ? std::to_string(branch) : edge;
        else if (holds(vtest::kFlagFields, key))
            out += '1';
        else if ((depth > 0 || kept) && holds(vtest::kObjectFields, key))
            out += depth > 0 ? below : Text("{}");
        else if (kept && holds(vtest::kRowListFields, key))
            out += rows && depth > 0 ? '[' + below + ']' : Text("[]");
        else if ((depth > 0 || kept) && holds(vtest::kRewardListFields, key))
            out += '[' + (kept ? Text() : edge + ',' + edge + ',') + rewards + ']';
        else if (kept && holds(vtest::kNumberListFields, key))
            out += '[' + edge + ',' + edge + ']';
        else if (kept && holds(vtest::kNumberMapFields, key))
            out += R"({"10001":)" + edge + R"(,"10002":)" + edge + '}';
        else
            out += edge;
    }
    return out + "}";
}

// Valid rows, one for each value of a reward's type, each naming a row of the
// data set of its kind and sent by a player (a message's sender, who has not
// given yet): what a reader does with a valid row of each kind, it does
// beside the edges a reply before or after it holds.
Text validRowsOfEveryType() {
    const auto& type = branchField("type");
    return vtest::rowList(type.highest - type.lowest + 1, [&type](int i) {
        const int t = type.lowest + i - 1;
        // A soul, a hero and a piece of the shipped data, a stack of the shop.
        const int id = t == 3 || t == 5 ? 10001 : t == 4 ? 21001 : t == 6 ? 30004 : 0;
        return R"({"type":)" + std::to_string(t) + R"(,"id":)" + std::to_string(id) + R"(,"sid":)" +
               std::to_string(900 + i) + R"(,"num":1,"sendTimeDesc":"3分钟前","send":)" + vtest::playerRow(2 * i) +
               ',' + vtest::playerRow(2 * i).substr(1);
    });
}

struct Shape {
    std::string name;
    std::function<Text()> body;
    // The screen's buttons are tapped under the shapes that stand for the
    // others (each tap costs a round of requests); every shape meets the
    // screen's own requests and its way back.
    bool taps = false;
    // The bodies that later requests to the same path get, in turn (the last
    // one every request after): a pair of replies the code combines.
    std::vector<std::function<Text()>> then = {};
    // The screen's timers are waited out (a minute of game time, in frames)
    // after it opens and after each tap, so that give-ups and stepped runs run.
    bool waits = false;
    // The replies to a tap are held while the clock runs past every give-up,
    // and come in after it.
    bool late = false;
    // The buttons a tap brings out are tapped too, two levels down (a row's
    // button after a tab's, the button an answer shows after the row's).
    bool follows = false;
};

const json kI64Max = 9223372036854775807LL;
const json kI64Min = -9223372036854775807LL - 1;
const json kTwoTo63 = 9223372036854775808ULL;

std::vector<Shape> shapes() {
    const auto data = [](json value) { return [v = valueText(value)] { return envelope(v); }; };
    const auto fields = [](json value) { return [v = valueText(value)] { return envelope(everyField(v)); }; };
    const auto raw = [](Text text) { return [t = std::move(text)] { return t; }; };
    return {
        {"NoData", raw(R"({"status":200})")},
        {"DataNull", data(nullptr)},
        {"DataText", data("数据"), true},
        {"DataNumber", data(2147483648.0)},
        {"DataEmptyList", data(json::array())},
        {"DataEmptyObject", data(json::object())},
        {"FieldsIntMin", fields(-2147483647 - 1)},
        {"FieldsIntMax", fields(2147483647)},
        {"FieldsTwoTo63", fields(kTwoTo63)},
        {"FieldsMinusTwoTo63", fields(kI64Min)},
        {"FieldsInt64Max", fields(kI64Max)},
        {"FieldsHugeDouble", fields(1e300), true},
        {"FieldsHugeNegativeDouble", fields(-1e300)},
        {"FieldsNumericText", fields("2147483648")},
        {"FieldsHugeNumericText", fields("-92233720368547758082")},
        {"FieldsWords", fields("abc")},
        {"FieldsBooleans", fields(true)},
        {"FieldsNulls", fields(nullptr)},
        {"FieldsObjects", fields(json::object())},
        {"FieldsNegativeLists", fields(json::array({-1, -2147483647 - 1, -1e300}))},
        {"FailedOddInfo", raw(R"({"status":500,"info":{"a":[1]},"data":"x"})"), true},
        {"FailedTextStatus", raw(R"({"status":"坏","info":12,"keep":"1"})")},
        {"FailedKeptInDialog", raw(R"({"status":2147483648,"info":null,"keep":1,"win":"1"})")},
        {"FailedNoJade", raw(R"({"status":17,"keep":"1","info":[]})")},
        {"RejectedResult", raw(R"({"status":4001,"data":{"money":1e300}})")},
        {"NotAnObject", raw(R"([{"status":200}])")},
        {"NotJson", raw("<html>502</html>")},
    };
}

// The edges the branch and deep shapes hold.
const std::pair<const char*, json> kEdges[] = {
    {"IntMax", 2147483647}, {"IntMin", -2147483647 - 1}, {"TwoTo63", kTwoTo63}, {"HugeDouble", 1e308}};
constexpr std::size_t kEdgeCount = std::size(kEdges);

// Each value of a spin's kind with the edge (the reward lists inside hold
// every reward type), and data that is itself such a reward list. A tap under
// the kinds that start further steps (a lucky spin, the seven lamps) stands
// for the others.
std::vector<Shape> branchShapes(std::size_t edgeIndex) {
    const auto& special = branchField("special");
    std::vector<Shape> out;
    {
        const auto& name = kEdges[edgeIndex].first;
        const Text edge = valueText(kEdges[edgeIndex].second);
        for (int branch = special.lowest; branch <= special.highest; ++branch)
            out.push_back({.name = "Special" + std::to_string(branch) + name,
                           .body = [edge, branch] { return envelope(edgeObject(branch, edge, 1, Kinds::Mixed)); },
                           .taps = branch == 1 || branch == 3,
                           .waits = true});
        out.push_back({.name = std::string("RewardRows") + name,
                       .body = [edge] { return envelope('[' + rewardRows(edge) + ']'); },
                       .waits = true});
        // A lucky spin whose answer comes after the board gave up on it.
        out.push_back({.name = "Special1" + std::string(name) + "Late",
                       .body = [edge] { return envelope(edgeObject(1, edge, 1, Kinds::Mixed)); },
                       .taps = true,
                       .waits = true,
                       .late = true});
        // Valid rows then the edges, and the edges then valid rows, to each
        // path in turn: a count a first reply sets meets the sum a later one adds.
        const auto rows = [] { return envelope(validRowsOfEveryType()); };
        const auto edges = [edge] { return envelope(edgeObject(1, edge, 1, Kinds::Mixed)); };
        out.push_back({.name = "ValidRowsThen" + std::string(name),
                       .body = rows,
                       .taps = true,
                       .then = {edges, rows},
                       .waits = true,
                       .follows = true});
        out.push_back({.name = std::string(name) + "ThenValidRows",
                       .body = edges,
                       .taps = true,
                       .then = {rows},
                       .waits = true,
                       .follows = true});
    }
    return out;
}

// The edges at every depth, in the kinds the code reads: data that is such an
// object (its lists of rows holding such objects) and data that is a list of
// them, for each edge beside a value of a spin's kind. Megabytes each: served
// once to each path of a walk, no taps.
constexpr int kDeepest = 2;
std::vector<Shape> deepShapes(std::size_t edgeIndex) {
    const auto& [name, value] = kEdges[edgeIndex];
    const Text edge = valueText(value);
    // The edges stand beside the kinds of spin in turn.
    const auto& special = branchField("special");
    const int branch = special.lowest + static_cast<int>(edgeIndex) % (special.highest - special.lowest + 1);
    return {
        {.name = std::string("DeepObject") + name,
         .body = [edge, branch] { return envelope(edgeObject(branch, edge, kDeepest, Kinds::Kept, true)); }},
        {.name = std::string("DeepRows") + name,
         .body = [edge, branch] { return envelope('[' + edgeObject(branch, edge, kDeepest, Kinds::Kept) + ']'); }},
    };
}

// The large replies of one part: rows under the part's fields, long lists of
// valid rows under its list fields, and (in the first part) data that is
// itself such a list.
std::vector<Shape> largeShapes(std::size_t part) {
    std::vector<Shape> out;
    if (part == 0) out.push_back({"LongListData", [] { return envelope(longList("data")); }});
    // Two rows where a sum of two overflows an int and repeats collide, one
    // where the value alone is the test (2^63 fits no 64-bit integer by itself).
    const std::tuple<const char*, json, int> rowValues[] = {{"RowsIntMax", 2147483647, 2},
                                                            {"RowsIntMin", -2147483647 - 1, 2},
                                                            {"RowsTwoTo63", kTwoTo63, 1},
                                                            {"RowsNegative", -50, 1},
                                                            {"RowsNumericText", "9223372036854775808", 1}};
    const std::string suffix = "Part" + std::to_string(part + 1);
    for (const auto& [name, value, count] : rowValues)
        out.push_back({name + suffix, [v = valueText(value), part, n = count] { return envelope(rowsOf(v, part, n)); }});
    out.push_back({"LongLists" + suffix, [part] { return envelope(longLists(part)); }});
    return out;
}

// ---- the screens ----

struct Screen {
    std::string name;
    std::string state;
    std::string panel;
    std::function<std::any()> data;
    // The player's record is loaded from the server first, as the login
    // loads it (the shape is the record).
    bool logsIn = false;
};

void PrintTo(const Screen& screen, std::ostream* os) { *os << screen.name; }

std::any none() { return {}; }

std::vector<Screen> screens() {
    // The screens of one hero are entered with the main hero, or with nothing
    // when a reply took him away.
    const auto mainHero = [] { return GameUtils::myInfo().mainHero; };
    const auto withHero = [=](auto make) {
        return [=]() -> std::any { return mainHero() ? std::any(make(mainHero())) : std::any(); };
    };
    std::vector<Screen> out = {
        {"main menu", Q::STATE_MAIN_MENU, Q::PANEL_MAIN_MENU, none},
        {"login record", Q::STATE_MAIN_MENU, Q::PANEL_MAIN_MENU, none, true},
        {"chapter", Q::STATE_LEVEL_SELECTED, Q::PANEL_LEVEL_SELECTE, [] { return LevelSelectedStateData{1, 1001}; }},
        {"tavern", Q::STATE_SHOP, Q::PANEL_SHOP, none},
        {"hero list", Q::STATE_HERO_LIST, Q::PANEL_HERO_LIST, none},
        {"bag", Q::STATE_ITEM_LIST, Q::PANEL_ITEM_LIST, none},
        {"hero details", Q::STATE_HERO_INFO, Q::PANEL_HERO_INFO,
         withHero([](const auto& hero) { return HeroInfoStateData{hero, {}, true, true}; })},
        {"wall", Q::STATE_WALL_LEVELUP, Q::PANEL_WALL_LEVELUP, none},
        {"cash shop", Q::STATE_CASH_SHOP, Q::PANEL_CASH_SHOP, none},
        {"manual", Q::STATE_GAME_MANUAL, Q::PANEL_GAME_MANUAL, none},
        {"rankings", Q::STATE_RANK_LIST, Q::PANEL_RANK_LIST, none},
        {"skill level-up", Q::STATE_SKILL_LEVELUP, Q::PANEL_SKILL_LEVELUP,
         withHero([](const auto& hero) { return hero->skillInfo(); })},
        {"endless", Q::STATE_ENDLESS_INFO, Q::PANEL_ENDLESS_INFO, none},
        {"endless daily reward", Q::STATE_ENDLESS_DAILY_BONUS, Q::PANEL_ENDLESS_DAILY_BONUS, none},
        {"evolution", Q::STATE_HERO_EVO, Q::PANEL_HERO_EVO, withHero([](const auto& hero) { return hero; })},
        {"friends", Q::STATE_FRIENDS, Q::PANEL_FRIENDS, none},
        {"main-hero skills", Q::STATE_JUNJI, Q::PANEL_JUNJI,
         withHero([](const auto& hero) { return json{{"sid", hero->sid()}}; })},
        {"raid", Q::STATE_RAID, Q::PANEL_RAID, none},
        {"southern raid", Q::STATE_RAID_SOUTH_MAN, Q::PANEL_RAID_SOUNTH_MAN, none},
        {"instances", Q::STATE_INSTANCE, Q::PANEL_INSTANCE, none},
        {"redeem code", Q::STATE_EXCHANGECODE, Q::PANEL_EXCHANGECODE, none},
        {"assist friend", Q::STATE_SELECT_ASSIST_FRIEND, Q::PANEL_SELECT_ASSIST_FRIEND,
         [] { return InGameStateData{1, 1001, false, {}}; }},
        {"wall talents", Q::STATE_WALL_TALENT, Q::PANEL_WALL_TALENT, none},
        {"quests", Q::STATE_QUEST_REWARD, Q::PANEL_QUEST_REWARD, none},
        {"tower", Q::STATE_TOWER_GAME_INFO, Q::PANEL_TOWER_GAME_INFO, none},
        {"tower shop", Q::STATE_TOWER_GAME_SHOP, Q::PANEL_TOWER_GAME_SHOP, none},
        {"tower ranking", Q::STATE_TOWER_GAME_RANKLIST, Q::PANEL_TOWER_GAME_RANKLIST, none},
        {"arena", Q::STATE_PVP_INFO, Q::PANEL_PVP_INFO, none},
    };
    // The activity hub once per kind of activity that has a panel of its own,
    // opened on the first activity of that kind in the tables.
    for (const int type : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13})
        out.push_back({"activity of type " + std::to_string(type), Q::STATE_GAME_EVENT, Q::PANEL_GAME_EVENT, [type] {
                           auto ids = StaticData::getMapByKey("activity").getKeys();
                           std::sort(ids.begin(), ids.end());
                           int id = 0;
                           for (const int candidate : ids)
                               if (StaticData::getActivity(candidate)->type() == type) {
                                   id = candidate;
                                   break;
                               }
                           const auto titles = std::make_shared<const json>(json::array({{{"id", id}}}));
                           return GameEventStateData{titles, id};
                       }});
    return out;
}

bool battleState(const std::optional<std::string>& state) {
    return state && (*state == Q::STATE_IN_GAME || *state == Q::STATE_WOODMAN_GAME || *state == Q::STATE_ENDLESS_GAME ||
                     *state == Q::STATE_TOWER_GAME || *state == Q::STATE_RAID_GAME ||
                     *state == Q::STATE_RAID_SOUTH_GAME || *state == Q::STATE_PVP_GAME ||
                     *state == Q::STATE_INSTANCE_GAME);
}

bool shownOnStage(const engine::DisplayObject& object) {
    if (!object.stage()) return false;
    for (const engine::DisplayObject* o = &object; o; o = o->parent())
        if (!o->visible() || !o->touchable()) return false;
    return true;
}

// The buttons under a display object that a player could tap, in tree order.
void collectButtons(const std::shared_ptr<engine::DisplayObject>& object,
                    std::vector<std::shared_ptr<engine::DisplayObject>>& out) {
    if (!object || !object->visible() || !object->touchable()) return;
    if (dynamic_cast<IButton*>(object.get())) {
        if (shownOnStage(*object)) out.push_back(object);
        return;
    }
    if (const auto container = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(object))
        for (const auto& child : container->children()) collectButtons(child, out);
}

// The walk of a screen under shapes, in one fixture.
class ScreenWalk : public HeroListFixture {
protected:
    ScreenWalk() {
        goOnline();
        // The shape is served while the screen is walked; the main menu that
        // each entry starts from gets an empty success (its own row serves it
        // the shapes).
        server.onAny([this](const vtest::LoopbackServer::Request& request, httplib::Response& res) {
            std::unique_lock lock(_bodyLock);
            if (_serving == Serving::Empty) _menuPaths.insert(request.path);
            bool shape = _serving == Serving::Shape ||
                         (_serving == Serving::ShapeButToTheMenu && !_menuPaths.contains(request.path));
            // A walk cut in shares serves the shape to the paths of its share.
            if (shape && _shares > 1) shape = shareOf(request.path) == _share;
            // A large shape is read once by each path's reader in a walk.
            if (shape && _oncePerPath) shape = _shaped.insert(request.path).second;
            // The n-th request to a path gets the n-th body of the shape.
            const std::size_t turn = shape ? _asked[request.path]++ : 0;
            const Text body = shape ? _bodies[std::min(turn, _bodies.size() - 1)] : _empty;
            // A held reply waits until the walk lets the replies go.
            if (shape) _released.wait(lock, [this] { return !_holding; });
            res.status = 200;
            // A JSON type the test server does not compress: the game reads
            // the reply the same, and the server spends no time packing it.
            res.set_content(body, "application/json; charset=utf-8");
        });
        // Frames are drawn once at each step of the walk, not at every turn
        // of the clock: what a shape does to the drawing is drawn all the same.
        hs.stage().setRendering(false);
    }

    // The screen walked under each shape in turn.
    void run(const Screen& screen, const std::vector<Shape>& shapes);

    // A player with a main hero, a second hero, souls, a piece and a stack.
    static void fixturePlayer() {
        freshPlayer();
        TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
        setLevel(30);
        own(10001, 1, 0, 2, 10);
        own(10003, 2, 1);
        souls(10002, 20);
        items(30004, 3);
        my().addItem(std::make_shared<ItemInfo>(21001, 900, 0));
        my().setGold(5000);
        my().setDiamond(300);
        // Far enough in the endless tower for its automatic runs.
        my().setLastEndlessLevel(10);
    }

    // The player state within its ranges.
    static void expectStateInRange(const std::string& where) {
        SCOPED_TRACE(where);
        auto& me = my();
        EXPECT_TRUE(std::isfinite(me.gold()) && me.gold() >= 0) << me.gold();
        EXPECT_TRUE(std::isfinite(me.diamond()) && me.diamond() >= 0) << me.diamond();
        EXPECT_TRUE(std::isfinite(me.towerGameGold())) << me.towerGameGold();
        EXPECT_GE(me.exp(), 0);
        EXPECT_GE(me.level(), 1);
        EXPECT_GE(me.pvpExp(), 0);
        EXPECT_GE(me.curAP(), 0);
        std::set<int> sids;
        for (const auto& hero : me.heroList()) EXPECT_TRUE(sids.insert(hero->sid()).second) << "sid " << hero->sid();
        for (const auto& soul : me.heroSoulList()) EXPECT_GT(soul->count(), 0) << "souls of " << soul->id();
    }

    // What the server answers: an empty success, the shape, or the shape but
    // to the paths the main menu asked while it got the empty success (after
    // the way back, which leads there).
    enum class Serving { Empty, Shape, ShapeButToTheMenu };
    void serve(Serving serving) {
        std::lock_guard lock(_bodyLock);
        _serving = serving;
    }

    // One frame drawn now.
    void draw() { (void)hs.stage().renderFrame(*hs.stage().renderer()); }

    // Replies held back, or let go.
    void hold(bool held) {
        {
            std::lock_guard lock(_bodyLock);
            _holding = held;
        }
        _released.notify_all();
    }

    // A minute of game time in frames, the replies answered as they come
    // (unless they are held): countdowns, give-ups and stepped runs run, and
    // the requests they send are answered in their turn.
    void waitOutTimers(bool answering) {
        constexpr double kFrameMs = 1000.0 / 30;
        constexpr double kWaitedMs = 60000;
        for (double waited = 0; waited < kWaitedMs; waited += kFrameMs) {
            if (answering && engine::HttpClient::pendingCount() > 0) settle();
            hs.runtime().advance(kFrameMs);
        }
        if (answering) settle();
    }

    // A tap and what follows it: its replies (held past every give-up under a
    // late shape), the screen's timers, and the first button of a popup that opens.
    void tapAndAnswer(engine::DisplayObject& button) {
        if (_shape->late) hold(true);
        tap(button);
        if (_shape->late) {
            waitOutTimers(false);
            hold(false);
        }
        settle();
        if (_shape->waits) waitOutTimers(true);
        draw();
        answerPopup();
    }

    // The buttons of the screen that were not among `before`, tapped in turn
    // (the first few: the buttons of three rows of a list), and those each of
    // them brings out, `levels` down; a popup a tap leaves open is closed first.
    void followUp(const Screen& screen, const std::vector<std::shared_ptr<engine::DisplayObject>>& before,
                  int levels) {
        constexpr std::size_t kFollowed = 12;
        if (levels == 0 || Q::curState() != screen.state) return;
        std::vector<std::shared_ptr<engine::DisplayObject>> fresh;
        for (const auto& button : buttonsOf(screen))
            if (std::find(before.begin(), before.end(), button) == before.end()) fresh.push_back(button);
        for (std::size_t j = 0; j < fresh.size() && j < kFollowed; ++j) {
            leaveBattleOrPopups();
            if (Q::curState() != screen.state) return;
            if (!shownOnStage(*fresh[j])) continue;
            const auto prior = buttonsOf(screen);
            tapAndAnswer(*fresh[j]);
            followUp(screen, prior, levels - 1);
        }
    }

    bool enter(const Screen& screen) {
        const bool menu = screen.state == Q::STATE_MAIN_MENU;
        serve(menu ? Serving::Shape : Serving::Empty);
        // The way back of the last walk led to the main menu, or this one starts there.
        if (menu || Q::curState() != Q::STATE_MAIN_MENU) {
            Q::setToMain();
            settle();
        }
        serve(Serving::Shape);
        if (!menu) Q::setPanelState(screen.state, screen.data());
        hs.runtime().advance(150);
        settle();
        if (_shape->waits) waitOutTimers(true);
        draw();
        return Q::curState() == screen.state && Q::hasPanel(screen.panel);
    }

    std::vector<std::shared_ptr<engine::DisplayObject>> buttonsOf(const Screen& screen) {
        std::vector<std::shared_ptr<engine::DisplayObject>> out;
        const auto panel = std::dynamic_pointer_cast<engine::DisplayObject>(Q::getPanel(screen.panel));
        collectButtons(panel, out);
        const auto app = std::dynamic_pointer_cast<AppPanel>(panel);
        if (app && app->backBtn()) std::erase(out, std::static_pointer_cast<engine::DisplayObject>(app->backBtn()));
        return out;
    }

    void leaveBattleOrPopups() {
        if (battleState(Q::curState())) Q::setToMain();
        PopupManager::removeAll();
        LoadingSpinner::hide();
        settle();
    }

    // Taps the first button of the topmost popup, when one shows.
    void answerPopup() {
        const auto& popups = PopupManager::getInstance().popups();
        if (popups.empty()) return;
        std::vector<std::shared_ptr<engine::DisplayObject>> buttons;
        collectButtons(std::dynamic_pointer_cast<engine::DisplayObject>(popups.back()), buttons);
        if (buttons.empty()) return;
        tap(*buttons.front());
        settle();
        // What the popup starts (a run of steps) runs its course.
        if (_shape->waits) waitOutTimers(true);
        draw();
    }

    // The player's record loaded as the login loads it: asked of the game
    // server (which answers with the shape) and filled in, or refused whole.
    void logIn() {
        // A reply the request layer cannot take ends in its own tip or
        // dialog, with no record to load.
        UrlLoaderService::login("hostile", [](const json& reply) { (void)my().init(reply); });
        settle();
        leaveBattleOrPopups();
        expectStateInRange("after the login record");
    }

    void walk(const Screen& screen, bool taps) {
        fixturePlayer();
        if (screen.logsIn) {
            serve(Serving::Shape);
            logIn();
        }
        ASSERT_TRUE(enter(screen)) << "the screen did not open";
        expectStateInRange("after the screen's own requests");
        // Each button in turn, the screen entered again when a tap led off it.
        // A list of many rows holds many buttons: the first ones stand for them.
        constexpr std::size_t kButtonsTried = 6;
        for (std::size_t i = 0; taps && i < kButtonsTried; ++i) {
            leaveBattleOrPopups();
            if (Q::curState() != screen.state && !enter(screen)) break;
            const auto buttons = buttonsOf(screen);
            if (i >= buttons.size()) break;
            tapAndAnswer(*buttons[i]);
            if (_shape->follows) followUp(screen, buttons, 2);
            expectStateInRange("after button " + std::to_string(i));
        }
        leaveBattleOrPopups();
        if (screen.state == Q::STATE_MAIN_MENU) return;
        if (Q::curState() != screen.state) {
            ASSERT_TRUE(enter(screen)) << "the screen did not open again";
        }
        const auto panel = std::dynamic_pointer_cast<AppPanel>(Q::getPanel(screen.panel));
        ASSERT_TRUE(panel && panel->backBtn()) << "no back button";
        serve(Serving::ShapeButToTheMenu);
        tap(*panel->backBtn());
        hs.runtime().advance(150);
        settle();
        draw();
        EXPECT_NE(Q::curState(), screen.state) << "back did not leave the screen";
    }

private:
    std::mutex _bodyLock;
    std::condition_variable _released;
    bool _holding = false;
    const Text _empty = R"({"status":200,"data":{}})";
    std::vector<Text> _bodies;
    std::map<std::string, std::size_t> _asked;
    const Shape* _shape = nullptr;
    Serving _serving = Serving::Empty;
    std::set<std::string> _menuPaths;

protected:
    // Set for the large shapes: a path asked again in the same walk gets the
    // empty success.
    bool _oncePerPath = false;
    // The walk's share of the paths (of `_shares`, by a hash of the path that
    // does not change between runs): the shape goes to those paths only, and
    // the shares together serve it to every path.
    std::size_t _share = 0;
    std::size_t _shares = 1;
    std::size_t shareOf(const std::string& path) const {
        std::uint32_t hash = 2166136261U;
        for (const unsigned char c : path) hash = (hash ^ c) * 16777619U;
        return hash % _shares;
    }

private:
    std::set<std::string> _shaped;
};

// The raid and arena tables are keyed by levels that replies give; a level no
// table can hold (below 1 or past its last row) reads the table's fall-back
// row with the lookup's own "not found" line, as every lookup by id does. So
// does an id or level at an edge of the int range (where every edge a reply
// holds is read, clamped), which no row of any table has: a hero, a piece or
// a bow level a deep reply names. That line is the rule for a hostile id, not
// a row the data lacks: an id or level inside the range that the table lacks
// still fails.
bool lookupOutsideItsTable(const std::string& line) {
    static const std::regex kLookup(R"(^([A-Za-z]+) data \(id =(-?[0-9]+)\) not found, use default instead$)");
    std::smatch m;
    if (!std::regex_match(line, m, kLookup)) return false;
    const long long id = std::stoll(m[2].str());
    if (id == std::numeric_limits<int>::max() || id == std::numeric_limits<int>::min()) return true;
    const std::string table = m[1].str();
    if (table != "raid" && table != "raidMeng" && table != "pvpExp") return false;
    return id < 1 || id > StaticData::getMapByKey(table).length();
}

void ScreenWalk::run(const Screen& screen, const std::vector<Shape>& shapes) {
    SCOPED_TRACE(screen.name);
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // A sanitizer that stops the process prints no scoped trace: the log
        // names what was served all the same.
        std::fprintf(stderr, "hostile replies: %s under %s\n", screen.name.c_str(), shape.name.c_str());
        vtest::TraceCapture traces;
        {
            std::lock_guard lock(_bodyLock);
            _bodies = {shape.body()};
            for (const auto& then : shape.then) _bodies.push_back(then());
            _shaped.clear();
            _asked.clear();
        }
        _shape = &shape;
        walk(screen, shape.taps);
        hold(false);
        serve(Serving::Empty);
        leaveBattleOrPopups();
        // A battle a tap starts may hold a boss with no lines for the battle (an
        // endless or tower boss looks its lines up by the last story level's
        // ids): a lookup whose miss is part of the rules, as is a reply's level
        // outside its table. Any other "not found" is a picture or a row the
        // screens ask for and the data lacks.
        for (const auto& line : traces.lines())
            if (vtest::missingArtOrRow(line) && !lookupOutsideItsTable(line))
                ADD_FAILURE() << "unexpected trace line: " << line;
    }
}

// One case per screen: its walk under every light shape, in one fixture.
class HostileReplies : public ScreenWalk, public ::testing::WithParamInterface<Screen> {};

TEST_P(HostileReplies, LeaveTheScreenUsableAndTheStateInRange) { run(GetParam(), shapes()); }

// Every shape of a suite, each edge in turn, made once.
const std::vector<Shape>& everyEdge(std::vector<Shape> (*shapesOf)(std::size_t)) {
    static std::map<decltype(shapesOf), std::vector<Shape>> made;
    auto& out = made[shapesOf];
    if (out.empty())
        for (std::size_t edge = 0; edge < kEdgeCount; ++edge)
            for (auto& shape : shapesOf(edge)) out.push_back(std::move(shape));
    return out;
}

// Edge values behind the branch fields and inside objects, timers waited out,
// late replies and pairs: one case per screen and run of consecutive shapes
// (an edge's shapes come in turn), short enough for the time a test is given,
// long enough that a case's own start does not cost more than its walks.
constexpr std::size_t kBranchRun = 4;

std::size_t branchRuns() { return (everyEdge(branchShapes).size() + kBranchRun - 1) / kBranchRun; }

std::vector<Shape> branchRun(std::size_t run) {
    const auto& all = everyEdge(branchShapes);
    const auto first = all.begin() + static_cast<std::ptrdiff_t>(run * kBranchRun);
    return {first, all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), (run + 1) * kBranchRun))};
}

class BranchReplies : public ScreenWalk, public ::testing::WithParamInterface<std::tuple<Screen, std::size_t>> {};

TEST_P(BranchReplies, LeaveTheScreenUsableAndTheStateInRange) {
    const auto& [screen, run] = GetParam();
    ScreenWalk::run(screen, branchRun(run));
}

// The edges at every depth: one case per screen and shape (the bodies are
// megabytes: each meets the requests a screen sends as it opens and the way
// back, once to each path). The main menu sends many requests, each of which
// reads megabytes: its walk is cut in shares of the paths, one case each.
struct DeepCase {
    Screen screen;
    std::size_t shape;
    std::size_t share;
    std::size_t shares;
};

void PrintTo(const DeepCase& deep, std::ostream* os) { *os << deep.screen.name; }

std::vector<DeepCase> deepCases() {
    constexpr std::size_t kMenuShares = 4;
    std::vector<DeepCase> out;
    for (const auto& screen : screens()) {
        const std::size_t shares = screen.state == Q::STATE_MAIN_MENU ? kMenuShares : 1;
        for (std::size_t shape = 0; shape < everyEdge(deepShapes).size(); ++shape)
            for (std::size_t share = 0; share < shares; ++share) out.push_back({screen, shape, share, shares});
    }
    return out;
}

class DeepReplies : public ScreenWalk, public ::testing::WithParamInterface<DeepCase> {
protected:
    DeepReplies() {
        _oncePerPath = true;
        _share = GetParam().share;
        _shares = GetParam().shares;
    }
};

TEST_P(DeepReplies, LeaveTheScreenUsableAndTheStateInRange) {
    run(GetParam().screen, {everyEdge(deepShapes)[GetParam().shape]});
}

// The large replies: one case per screen and quarter of the parts. They meet
// the requests a screen sends as it opens and the way back; its buttons meet
// the light shapes (a tap under a reply of megabytes costs a round of them).
constexpr std::size_t kQuarters = 4;

class LargeReplies : public ScreenWalk, public ::testing::WithParamInterface<std::tuple<Screen, std::size_t>> {
protected:
    LargeReplies() { _oncePerPath = true; }
};

TEST_P(LargeReplies, LeaveTheScreenUsableAndTheStateInRange) {
    const auto& [screen, quarter] = GetParam();
    for (std::size_t part = quarter * kParts / kQuarters; part < (quarter + 1) * kParts / kQuarters; ++part)
        run(screen, largeShapes(part));
}

std::string screenName(const ::testing::TestParamInfo<Screen>& info) { return vtest::identifier(info.param.name); }
std::string screenAndBranchShapes(const ::testing::TestParamInfo<std::tuple<Screen, std::size_t>>& info) {
    const auto shapes = branchRun(std::get<1>(info.param));
    return vtest::identifier(std::get<0>(info.param).name) + "_" + shapes.front().name + "To" + shapes.back().name;
}
std::string screenAndDeepShape(const ::testing::TestParamInfo<DeepCase>& info) {
    const auto& deep = info.param;
    std::string name = vtest::identifier(deep.screen.name) + "_" + everyEdge(deepShapes)[deep.shape].name;
    if (deep.shares > 1) name += "_Paths" + std::to_string(deep.share + 1) + "Of" + std::to_string(deep.shares);
    return name;
}
std::string screenAndQuarter(const ::testing::TestParamInfo<std::tuple<Screen, std::size_t>>& info) {
    const std::size_t quarter = std::get<1>(info.param);
    return vtest::identifier(std::get<0>(info.param).name) + "_Parts" +
           std::to_string(quarter * kParts / kQuarters + 1) + "And" + std::to_string((quarter + 1) * kParts / kQuarters);
}

INSTANTIATE_TEST_SUITE_P(MenuScreens, HostileReplies, ::testing::ValuesIn(screens()), screenName);
INSTANTIATE_TEST_SUITE_P(MenuScreens, BranchReplies,
                         ::testing::Combine(::testing::ValuesIn(screens()),
                                            ::testing::Range<std::size_t>(0, branchRuns())),
                         screenAndBranchShapes);
INSTANTIATE_TEST_SUITE_P(MenuScreens, DeepReplies, ::testing::ValuesIn(deepCases()), screenAndDeepShape);
INSTANTIATE_TEST_SUITE_P(MenuScreens, LargeReplies,
                         ::testing::Combine(::testing::ValuesIn(screens()), ::testing::Range<std::size_t>(0, kQuarters)),
                         screenAndQuarter);

}  // namespace
