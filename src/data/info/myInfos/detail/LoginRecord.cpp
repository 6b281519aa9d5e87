#include "data/info/myInfos/detail/LoginRecord.h"

#include <charconv>
#include <span>

#include <nlohmann/json.hpp>

#include "data/info/detail/RecordFields.h"

namespace varnholt::detail {

namespace {

using nlohmann::json;

// What the fill reads is the rule: every value its readers convert passes (a
// number as number, text or boolean, an empty slot as ""), and only what no
// reader can take is refused. The server's empty collections come as [] or {}
// whichever the field holds, so each reads as the other when it is empty.
enum class Kind {
    Number,      // a value that reads as a number (readsAsNumber)
    Text,        // text (a number is taken as its text)
    Object,      // an object with the given fields
    NumberList,  // an array of numbers
    ObjectList,  // an array of objects with the given fields
    NumberMap,   // an object of numbers under integer keys
};

struct Rule {
    const char* key;
    Kind kind;
    bool required = false;
    std::span<const Rule> fields = {};
};

constexpr Rule kRecruit[] = {{"cntDown1", Kind::Number},    {"cntDown2", Kind::Number},
                             {"cntDown3", Kind::Number},    {"leftChance1", Kind::Number},
                             {"leftChance2", Kind::Number}, {"leftChance3", Kind::Number}};
constexpr Rule kBow[] = {{"level", Kind::Number}, {"atkLv", Kind::Number}, {"speedLv", Kind::Number}};
constexpr Rule kTalent[] = {{"talentId", Kind::Number}, {"level", Kind::Number}};
constexpr Rule kEquip[] = {{"equipId", Kind::Number}, {"equipSid", Kind::Number}, {"strenLv", Kind::Number}};
constexpr Rule kItem[] = {{"itemId", Kind::Number}, {"num", Kind::Number}};
constexpr Rule kBag[] = {{"equip", Kind::ObjectList, false, kEquip}, {"item", Kind::ObjectList, false, kItem}};
constexpr Rule kHero[] = {{"heroSid", Kind::Number}, {"heroId", Kind::Number}, {"exp", Kind::Number},
                          {"grade", Kind::Number},   {"mSkillId", Kind::Number}, {"skillExp", Kind::Number},
                          {"equip1", Kind::Number},  {"equip2", Kind::Number},   {"equip3", Kind::Number},
                          {"equip4", Kind::Number}};
constexpr Rule kBtHero[] = {{"heroSid", Kind::Number}, {"loc", Kind::Number}};
constexpr Rule kMission[] = {{"groupId", Kind::Number}, {"missionId", Kind::Number}};
constexpr Rule kLevel[] = {{"missionId", Kind::Number}, {"grade", Kind::Number}, {"num", Kind::Number}};
constexpr Rule kSupport[] = {{"id", Kind::Number}, {"num", Kind::Number}};
constexpr Rule kEndless[] = {{"maxRank", Kind::Number},     {"maxLevel", Kind::Number},
                             {"limit", Kind::Number},       {"level", Kind::Number},
                             {"supportItem", Kind::ObjectList, false, kSupport},
                             {"buyFightNum", Kind::Number}, {"isGetReward", Kind::Number},
                             {"lastLevel", Kind::Number},   {"fightMode", Kind::Number}};
constexpr Rule kTimeLimitPay[] = {{"left", Kind::Number}, {"isGet", Kind::Number}};
constexpr Rule kMonthCard[] = {{"leftDays", Kind::Number}, {"freeQbNum", Kind::Number}};

constexpr Rule kRecord[] = {
    {"isShowCode", Kind::Number},
    {"totalLogin", Kind::Number},
    {"newTutorial", Kind::Number},
    {"monsterList", Kind::NumberList},
    {"sceneReward", Kind::NumberList},
    {"hSceneReward", Kind::NumberList},
    {"recruit", Kind::Object, true, kRecruit},
    {"bow", Kind::Object, true, kBow},
    {"name", Kind::Text},
    {"exp", Kind::Number},
    {"pvpExp", Kind::Number},
    {"money", Kind::Number, true},
    {"tgold", Kind::Number, true},
    {"jade", Kind::Number, true},
    {"ap", Kind::Number},
    {"apTs", Kind::Number},
    {"isFirstPay", Kind::Number},
    {"wallTalent", Kind::ObjectList, false, kTalent},
    {"bag", Kind::Object, true, kBag},
    {"heroList", Kind::ObjectList, false, kHero},
    {"heroSoulList", Kind::NumberMap},
    {"btHeroList", Kind::ObjectList, false, kBtHero},
    {"currMission", Kind::Object, true, kMission},
    {"currHMission", Kind::Object, true, kMission},
    {"allMission", Kind::ObjectList, false, kLevel},
    {"endless", Kind::Object, true, kEndless},
    {"timeLimitPay", Kind::Object, true, kTimeLimitPay},
    {"monthCard", Kind::Object, true, kMonthCard},
};

bool isNumber(const json& v) { return readsAsNumber(v); }

// An empty list or object, which the server writes for either.
bool isEmptyCollection(const json& v) { return (v.is_array() || v.is_object()) && v.empty(); }

bool isIntegerKey(const std::string& key) {
    int value = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    return !key.empty() && ec == std::errc() && end == key.data() + key.size();
}

std::optional<std::string> checkFields(const json& object, std::span<const Rule> rules, const std::string& path);

std::optional<std::string> checkValue(const json& v, const Rule& rule, const std::string& path) {
    switch (rule.kind) {
        case Kind::Number:
            if (!isNumber(v)) return path + " is not a number";
            return std::nullopt;
        case Kind::Text:
            if (!v.is_string() && !v.is_number()) return path + " is not a text";
            return std::nullopt;
        case Kind::Object:
            if (isEmptyCollection(v)) return checkFields(json::object(), rule.fields, path + ".");
            if (!v.is_object()) return path + " is not an object";
            return checkFields(v, rule.fields, path + ".");
        case Kind::NumberList:
        case Kind::ObjectList: {
            if (isEmptyCollection(v)) return std::nullopt;
            if (!v.is_array()) return path + " is not a list";
            for (std::size_t i = 0; i < v.size(); ++i) {
                const std::string at = path + "[" + std::to_string(i) + "]";
                if (rule.kind == Kind::NumberList) {
                    if (!isNumber(v[i])) return at + " is not a number";
                } else {
                    if (!v[i].is_object()) return at + " is not an object";
                    if (auto fault = checkFields(v[i], rule.fields, at + ".")) return fault;
                }
            }
            return std::nullopt;
        }
        case Kind::NumberMap:
            if (isEmptyCollection(v)) return std::nullopt;
            if (!v.is_object()) return path + " is not an object";
            for (auto it = v.begin(); it != v.end(); ++it) {
                // The key goes into a trace line: a short piece of it is enough.
                if (!isIntegerKey(it.key())) return path + " has the key \"" + it.key().substr(0, 16) + "\", not an id";
                if (!isNumber(it.value())) return path + "." + it.key() + " is not a number";
            }
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> checkFields(const json& object, std::span<const Rule> rules, const std::string& path) {
    for (const auto& rule : rules) {
        const auto& v = recordField(object, rule.key);
        if (v.is_null()) {
            if (rule.required) return path + rule.key + " is missing";
            continue;
        }
        if (auto fault = checkValue(v, rule, path + rule.key)) return fault;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findLoginRecordFault(const json& record) {
    if (!record.is_object()) return std::string("the record is not an object");
    return checkFields(record, kRecord, "");
}

}  // namespace varnholt::detail
