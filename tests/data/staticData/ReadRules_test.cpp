/*
 * Feeds literal inputs to small parsing helpers for stored table values and compares the results.
 * The activity times go through a case list, the others through direct expectations. The tests
 * share no data with each other.
 */
#include "data/staticData/sds/detail/ReadRules.h"

#include <gtest/gtest.h>

namespace varnholt::sds_detail {
namespace {

TEST(ReadRules, ActivityTimesReadAsChineseDatesOrAsStored) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    // A stored value is rewritten when it has three date parts and a time, with dashes before a T
    // or slashes before a space. Other values come back unchanged, so "2015-2-18 0:00", which
    // mixes the forms, stays. Leading zeros go from month and day but not from the hour, and
    // seconds are dropped.
    const Case cases[] = {
        {"2015-4-24T00:00:00", "2015年4月24日00:00"},
        {"2015-4-24T0:00", "2015年4月24日0:00"},
        {"2015-04-05T12:30", "2015年4月5日12:30"},
        {"2015/2/18 0:00", "2015年2月18日0:00"},
        {"2026/12/18 0:00", "2026年12月18日0:00"},
        {"2015/02/08 10:30:00", "2015年2月8日10:30"},
        {"2015/2/18", "2015/2/18"},
        {"2015/2 0:00", "2015/2 0:00"},
        {"2015-2-18 0:00", "2015-2-18 0:00"},
        {"2015-4T00:00", "2015-4T00:00"},
        {"2015-4-24T", "2015-4-24T"},
        {"T", "T"},
        {"", ""},
        {"x-y-zT1:2", "x-y-zT1:2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(activityTimeText(c.stored), c.shown);
    }
}

TEST(ReadRules, TextureNamesKeepTheStemBeforeTheFirstDot) {
    EXPECT_EQ(textureName(std::string("1001.png"), true), "1001.atf");
    EXPECT_EQ(textureName(std::string("a.b.c"), true), "a.atf");
    EXPECT_EQ(textureName(std::string("1001.atf"), false), "1001");
    EXPECT_EQ(textureName(std::string("0"), true), "0.atf");
    // A missing name reads as null and gets .atf even when the flag is false.
    EXPECT_EQ(textureName(std::nullopt, true), "null.atf");
    EXPECT_EQ(textureName(std::nullopt, false), "null.atf");
}

TEST(ReadRules, GraphicsAlwaysHaveThreeParts) {
    using L = std::vector<std::string>;
    L empty;
    EXPECT_EQ(readGraphic(empty), (L{"", "0", "0"}));
    EXPECT_TRUE(empty.empty());
    // A one-entry list is padded in place, while the empty list above stays empty.
    L single{"fx"};
    EXPECT_EQ(readGraphic(single), (L{"fx", "0", "0"}));
    EXPECT_EQ(single, (L{"fx", "0", "0"}));
    L full{"fx", "56"};
    EXPECT_EQ(readGraphic(full), (L{"fx", "56"}));
    EXPECT_EQ(firstAsInt({"80", "1"}), 80);
    EXPECT_EQ(firstAsInt({}), 0);
    EXPECT_EQ(splitText("200021|210009", '|'), (L{"200021", "210009"}));
    EXPECT_EQ(splitText("", '|'), L{});
    EXPECT_EQ(splitText("|", '|'), (L{"", ""}));
}

}  // namespace
}  // namespace varnholt::sds_detail
