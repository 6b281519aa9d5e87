/*
 * Checks the readers that turn a JSON value of whatever shape into an int, a 64-bit integer, a
 * flag or text, together with the saturating arithmetic for such numbers. One table drives the
 * number and flag readers: a row's value is read bare and again as field "f" of a record, and both
 * routes must agree. Text is tested apart because it has to keep digits that a double would lose.
 * The last cases push sums, differences and server times to their limits, where the result must be
 * clamped or refused and never wrap.
 */
#include "data/info/detail/RecordFields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace varnholt::detail {
namespace {

using nlohmann::json;

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kI64Min = std::numeric_limits<std::int64_t>::min();

// One input with the result expected from each kind of reader. The two integer columns differ
// where a value fits 64 bits but not an int: 3000000000 is clamped to kIntMax in one and kept
// exactly in the other.
struct NumberCase {
    const char* what;
    json value;
    int asInt;
    std::int64_t asInt64;
    bool asFlag;
};

// Every shape a reply field comes in, read by each reader of the family. The
// sanitizer tree runs this with float-cast-overflow: a double beyond the range
// must never reach a cast.
TEST(RecordFields, EveryShapeReadsClampedAndNeverThrows) {
    // Fractions are cut toward zero, so "12.9" gives 12 and -2.7 gives -2. A flag is set by the
    // value 1 alone, in number, text or boolean form; 20 is false although it is not zero.
    const NumberCase cases[] = {
        {"missing", json(), 0, 0, false},
        {"small integer", 20, 20, 20, false},
        {"one", 1, 1, 1, true},
        {"numeric text", "20", 20, 20, false},
        {"text one", " +1 ", 1, 1, true},
        {"text with a fraction", "12.9", 12, 12, false},
        {"negative fraction", -2.7, -2, -2, false},
        {"beyond int", 3000000000LL, kIntMax, 3000000000LL, false},
        {"below int", -3000000000LL, kIntMin, -3000000000LL, false},
        {"int max", kIntMax, kIntMax, kIntMax, false},
        {"int min", kIntMin, kIntMin, kIntMin, false},
        {"int64 max", kI64Max, kIntMax, kI64Max, false},
        {"int64 min", kI64Min, kIntMin, kI64Min, false},
        {"beyond int64 unsigned", std::numeric_limits<std::uint64_t>::max(), kIntMax, kI64Max, false},
        {"int64 max as text", "9223372036854775807", kIntMax, kI64Max, false},
        {"beyond int64 as text", "92233720368547758082", kIntMax, kI64Max, false},
        {"below int64 as text", "-92233720368547758082", kIntMin, kI64Min, false},
        {"2^63 as a double", 9223372036854775808.0, kIntMax, kI64Max, false},
        {"-2^63 as a double", -9223372036854775808.0, kIntMin, kI64Min, false},
        {"huge double", 1e300, kIntMax, kI64Max, false},
        {"huge negative double", -1e300, kIntMin, kI64Min, false},
        {"huge text", "1e300", kIntMax, kI64Max, false},
        {"true", true, 1, 1, true},
        {"false", false, 0, 0, false},
        {"word", "abc", 0, 0, false},
        {"empty text", "", 0, 0, false},
        {"list", json::array({1, 2}), 0, 0, false},
        {"object", json::object({{"a", 1}}), 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The inner pair of a string and a value makes nlohmann build an object, not a list. In
        // the "missing" row the field therefore exists and holds null.
        const json record = {{"f", c.value}};
        EXPECT_EQ(intOf(c.value), c.asInt);
        EXPECT_EQ(recordInt(record, "f"), c.asInt);
        EXPECT_EQ(int64Of(c.value), c.asInt64);
        EXPECT_EQ(recordInt64(record, "f"), c.asInt64);
        EXPECT_EQ(recordFlag(record, "f"), c.asFlag);
        EXPECT_EQ(flagOf(c.value), c.asFlag);
    }
    // A record that is no object reads as empty.
    for (const json& notObject : {json(), json(5), json("x"), json::array({1})}) {
        // Indexing a number, a text or a list by key throws in nlohmann, so the record's own shape
        // matters before the field's does.
        EXPECT_EQ(recordInt(notObject, "f"), 0);
        EXPECT_EQ(recordInt64(notObject, "f"), 0);
        EXPECT_EQ(recordText(notObject, "f"), "");
    }
}

TEST(RecordFields, TextKeepsWholeNumbersExactAndDropsOtherShapes) {
    EXPECT_EQ(textOf(json("名")), "名");
    // This is 2^53 + 1, which a double cannot hold: a detour through double would print
    // 9007199254740992.
    EXPECT_EQ(textOf(json(9007199254740993LL)), "9007199254740993");
    // The unsigned maximum does not fit a signed 64-bit integer either, so unsigned values need
    // their own path to text.
    EXPECT_EQ(textOf(json(std::numeric_limits<std::uint64_t>::max())), "18446744073709551615");
    EXPECT_EQ(textOf(json(2.5)), "2.5");
    EXPECT_EQ(textOf(json(-7)), "-7");
    for (const json& other : {json(), json(true), json::array({"a"}), json::object()}) EXPECT_EQ(textOf(other), "");
}

TEST(Numbers, SaturatingAddersStopAtTheLimits) {
    EXPECT_EQ(addClamped(kIntMax, 5), kIntMax);
    EXPECT_EQ(addClamped(kIntMin, -5), kIntMin);
    // Widening to 64 bits is not enough here, since 10 plus the int64 maximum overflows that type
    // too.
    EXPECT_EQ(addClamped(10, kI64Max), kIntMax);
    EXPECT_EQ(addClamped(-10, kI64Min), kIntMin);
    EXPECT_EQ(addClamped(7, -3), 4);
    EXPECT_EQ(subClamped(7, 3), 4);
    EXPECT_EQ(subClamped(10, kIntMin), kIntMax);
    EXPECT_EQ(subClamped(-10, kIntMax), kIntMin);
    // The exact result is 0. Subtracting by adding a clamped negation would give kIntMin + kIntMax
    // = -1, because -kIntMin does not fit an int.
    EXPECT_EQ(subClamped(kIntMin, kIntMin), 0);
    EXPECT_EQ(subClamped(kIntMax, -1), kIntMax);
    EXPECT_EQ(addClamped64(kI64Max, 1000), kI64Max);
    EXPECT_EQ(addClamped64(kI64Min, -1000), kI64Min);
    // Opposite limits cannot overflow, so the sum stays exact and nothing is clamped.
    EXPECT_EQ(addClamped64(kI64Max, kI64Min), -1);
    // Comparisons with NaN are false, so a plain range check may let it through to the cast; it
    // needs an answer of its own.
    EXPECT_EQ(truncToInt64(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(truncToInt64(-1e300), kI64Min);
}

TEST(Numbers, ServerTimesBeyondAnyClockAreRefused) {
    EXPECT_EQ(epochMsOfSeconds(1700000000.5), 1700000000500);
    // A time before 1970 is valid; being negative is no ground for refusal.
    EXPECT_EQ(epochMsOfSeconds(-86400), -86400000);
    // 1e16 seconds still fits an int64, but as milliseconds it is 1e19, beyond the maximum of
    // about 9.22e18. The limit has to hold for the converted value.
    for (double bad : {1e300, -1e300, 1e16, std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(epochMsOfSeconds(bad)) << bad;
}

}  // namespace
}  // namespace varnholt::detail
