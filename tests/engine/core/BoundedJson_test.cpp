#include "engine/core/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nlohmann::json;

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
