#include "engine/core/BoundedJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpClient.h"

using nlohmann::json;

// The program that measures a reply's peak (tests/probe/JsonPeak.cpp); the
// build names it, in the folder the tests run in.
#ifndef VARNHOLT_JSON_PEAK
#define VARNHOLT_JSON_PEAK "./json_peak"
#endif

TEST(BoundedJson, TextsWithinTheLimitReadAsTheyDo) {
    for (const char* text : {
             R"({"status":200,"data":{"a":[1,-2,3.5,"x",true,false,null],"b":{}}})",
             R"([[],[[]],{"k":[{"n":1}]}])",
             R"({"dup":1,"dup":2})",
             R"("text")",
             R"(18446744073709551615)",
             " [ 1 , 2 ] ",
         }) {
        SCOPED_TRACE(text);
        bool deep = true;
        EXPECT_EQ(engine::parseBoundedJson(text, 8, &deep), json::parse(text));
        EXPECT_FALSE(deep);
    }
}

TEST(BoundedJson, BrokenOrTooDeepTextsAreDiscarded) {
    auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    struct Case {
        const char* name;
        std::string text;
        bool tooDeep;
    } cases[] = {
        {"empty", "", false},
        {"cut off", R"({"a":[1,2)", false},
        {"trailing bytes", "[1] x", false},
        {"not JSON", "{broken", false},
        {"one level past the limit", nested(9), true},
        {"an object past the limit", "[[[[[[[[{\"a\":1}]]]]]]]]", true},
        {"opened and never closed", std::string(1 << 20, '['), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool deep = false;
        EXPECT_TRUE(engine::parseBoundedJson(c.text, 8, &deep).is_discarded());
        EXPECT_EQ(deep, c.tooDeep);
    }
    EXPECT_FALSE(engine::parseBoundedJson(nested(8), 8).is_discarded());
}

TEST(BoundedJson, ACutListKeepsItsFirstEntriesAndItsLength) {
    struct Case {
        const char* name;
        std::vector<std::string> path;
        const char* text;
        const char* expected;
    } cases[] = {
        {"a list under keys: scalars, lists and objects past the cut stand as nulls", {"data", "list"},
         R"({"status":200,"data":{"list":[{"a":[1]},2,[3,{"b":4}],{"c":{"d":[5]}},"e",null],"n":7}})",
         R"({"status":200,"data":{"list":[{"a":[1]},2,null,null,null,null],"n":7}})"},
        {"the outermost value", {}, R"([1,[2],{"a":3},4])", R"([1,[2],null,null])"},
        {"a list as long as the cut", {}, R"([1,2])", R"([1,2])"},
        {"the same key elsewhere is not the path", {"data", "list"},
         R"({"list":[1,2,3],"data":[{"list":[1,2,3]}],"x":{"data":{"list":[1,2,3]}}})",
         R"({"list":[1,2,3],"data":[{"list":[1,2,3]}],"x":{"data":{"list":[1,2,3]}}})"},
        {"the path naming an object", {"data"}, R"({"data":{"a":1,"b":2,"c":3}})", R"({"data":{"a":1,"b":2,"c":3}})"},
        {"the path naming a number", {"data"}, R"({"data":5})", R"({"data":5})"},
        {"a later key of the path's object", {"data"}, R"({"data":[1,2,3],"more":[1,2,3]})",
         R"({"data":[1,2,null],"more":[1,2,3]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::ListCut cut{c.path, 2};
        bool deep = true;
        EXPECT_EQ(engine::parseBoundedJson(c.text, 8, &deep, &cut), json::parse(c.expected));
        EXPECT_FALSE(deep);
    }
    // The entries left unbuilt are still read: a broken or too deep one
    // refuses the text as it would without the cut.
    const engine::ListCut cut{{}, 1};
    EXPECT_TRUE(engine::parseBoundedJson("[1,{\"a\":]", 8, nullptr, &cut).is_discarded());
    bool deep = false;
    EXPECT_TRUE(engine::parseBoundedJson("[1,[[[[[[[[]]]]]]]]]", 8, &deep, &cut).is_discarded());
    EXPECT_TRUE(deep);
    EXPECT_EQ(engine::parseBoundedJson("[1,[[[[[[[]]]]]]]]", 8, nullptr, &cut), json::parse("[1,null]"));
}

namespace {

// The least budget that decodes the text (none above `most`: 0).
std::size_t leastBudget(const std::string& text, const engine::ListCut* cut = nullptr, std::size_t most = 1 << 24) {
    std::size_t low = 0, high = most;
    if (engine::parseBoundedJson(text, 8, cut, {high}).is_discarded()) return 0;
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (engine::parseBoundedJson(text, 8, cut, {mid}).is_discarded()) low = mid + 1;
        else high = mid;
    }
    return low;
}

std::string repeated(const std::string& entry, int count) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) (text += i ? "," : "") += entry;
    return text + "]";
}

}  // namespace

// Every part a value is built of is paid for: a list of n entries of any shape
// costs n times its entry's heap more than no entry, and a text that the
// budget does not pay for is refused as over the budget, however few bytes it
// is.
TEST(BoundedJson, EveryShapeOfValuePaysItsHeapFromTheBudget) {
    struct Case {
        const char* name;
        std::string entry;
        std::size_t atLeast;  // heap bytes an entry holds built
    } cases[] = {
        {"numbers", "0", sizeof(json)},
        {"empty objects", "{}", sizeof(json) + sizeof(json::object_t)},
        {"empty lists", "[]", sizeof(json) + sizeof(json::array_t)},
        {"empty texts", R"("")", sizeof(json) + sizeof(std::string)},
        {"long texts", '"' + std::string(100, 'x') + '"', sizeof(json) + sizeof(std::string) + 100},
        {"a member each", R"({"a":0})", sizeof(json) + sizeof(json::object_t) + sizeof(json::object_t::value_type)},
        {"a long key each", R"({")" + std::string(100, 'k') + R"(":0})",
         sizeof(json) + sizeof(json::object_t) + sizeof(json::object_t::value_type) + 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string few = repeated(c.entry, 100), many = repeated(c.entry, 200);
        const std::size_t least = leastBudget(few);
        ASSERT_GT(least, 0u);
        EXPECT_GE(leastBudget(many) - least, 100 * c.atLeast);
        EXPECT_EQ(engine::parseBoundedJson(few, 8, nullptr, {least}), json::parse(few));
        auto why = engine::JsonRefusal::None;
        EXPECT_TRUE(engine::parseBoundedJson(few, 8, nullptr, {least - 1}, &why).is_discarded());
        EXPECT_EQ(why, engine::JsonRefusal::OverBudget);
    }
    // Distinct keys of one object, each a member of its own.
    std::string keys = "{";
    for (int i = 0; i < 200; ++i) keys += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    keys += "}";
    EXPECT_GE(leastBudget(keys), 200 * sizeof(json::object_t::value_type));
    // The entries a cut leaves unbuilt hold their place alone.
    const std::string rows = repeated(R"({"name":"a player's name, long enough","level":[1,2,3]})", 200);
    const engine::ListCut cut{{}, 10};
    EXPECT_LT(leastBudget(rows, &cut) * 5, leastBudget(rows));
    EXPECT_GE(leastBudget(rows, &cut), 190 * sizeof(json));
    // The other refusals keep their names.
    auto why = engine::JsonRefusal::None;
    EXPECT_TRUE(engine::parseBoundedJson("[[[[[[[[[]]]]]]]]]", 8, nullptr, {1 << 20}, &why).is_discarded());
    EXPECT_EQ(why, engine::JsonRefusal::TooDeep);
    EXPECT_TRUE(engine::parseBoundedJson("[1,", 8, nullptr, {1 << 20}, &why).is_discarded());
    EXPECT_EQ(why, engine::JsonRefusal::NotJson);
}

// A reply of each shape just under the HTTP client's byte limit, decoded as
// the request layer decodes it, in a process of its own without the
// sanitizers: each is decoded within the budget or refused, and the process
// holding the body and the value never holds more than the byte limit's
// promise.
TEST(BoundedJson, RepliesOfEveryShapeAtTheByteLimitPeakUnderThePromisedFigure) {
    constexpr long kPromisedPeak = 280'000'000;
    struct Case {
        const char* shape;
        const char* outcome;
    } cases[] = {
        {"objects", "over-budget"}, {"texts", "over-budget"}, {"members", "over-budget"},
        {"lists", "over-budget"},   {"numbers", "over-budget"}, {"keys", "over-budget"},
        {"text", "decoded"},        {"friends", "decoded"},
    };
    // Four at a time: each takes a second, and up to a quarter of a gigabyte.
    constexpr std::size_t kAtOnce = 4;
    for (std::size_t first = 0; first < std::size(cases); first += kAtOnce) {
        std::vector<std::pair<const Case*, FILE*>> runs;
        for (std::size_t i = first; i < std::min(first + kAtOnce, std::size(cases)); ++i)
            runs.emplace_back(&cases[i], popen((std::string(VARNHOLT_JSON_PEAK) + " " + cases[i].shape).c_str(), "r"));
        for (const auto& [c, run] : runs) {
            SCOPED_TRACE(c->shape);
            ASSERT_NE(run, nullptr);
            char outcome[32] = {};
            long peak = 0;
            std::size_t body = 0;
            const int read = std::fscanf(run, "%31s %ld %zu", outcome, &peak, &body);
            EXPECT_EQ(pclose(run), 0);
            ASSERT_EQ(read, 3);
            EXPECT_STREQ(outcome, c->outcome);
            EXPECT_GT(body, engine::HttpSettings{}.maxReplyBytes - 1000) << "just under the byte limit";
            EXPECT_LE(body, engine::HttpSettings{}.maxReplyBytes);
            EXPECT_LT(peak, kPromisedPeak);
            RecordProperty(std::string(c->shape) + "_peak_bytes", std::to_string(peak));
        }
    }
}
