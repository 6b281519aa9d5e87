#include "engine/core/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>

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
