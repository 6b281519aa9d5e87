/*
 * Checks the bounds, spread and repeatability of the random helpers. The static calls draw from
 * one generator shared by the whole program, so a test that needs fixed numbers seeds it and
 * unseeds it before it ends. Battle draws come from a stream of their own with its own seed, and
 * the last tests show that other draws do not move it. Several tests seed twice with one number to
 * replay the same draws and compare.
 */
#include "toolkit/utils/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

using varnholt::Random;

namespace {
// Seeds for one test and returns to unseeded numbers after it.
struct Seeded {
    explicit Seeded(std::uint64_t s) { Random::seed(s); }
    // A failed ASSERT leaves the test early, but the destructor still runs, so a fixed sequence
    // cannot carry over into the next test.
    ~Seeded() { Random::unseed(); }
};
// Enough for the widest whole range below, 200 to 499: its 300 numbers get about 13 draws each, so
// one that never turns up points to a wrong bound.
constexpr int kDraws = 4000;
}  // namespace

TEST(Random, BoundsAreHalfOpen) {
    Seeded seeded(1);
    struct Case {
        const char* name;
        // The lambdas in the table capture nothing, which is what lets them turn into plain
        // function pointers.
        double (*draw)();
        double lo;
        double hi;  // exclusive
        bool whole;
    };
    const Case cases[] = {
        {"range(5, 6) is always 5", [] { return Random::range(5, 6); }, 5, 5.5, true},
        {"integer(1) is always 0", [] { return double(Random::integer(1)); }, 0, 0.5, true},
        {"range(30, 61) gives 30 to 60", [] { return Random::range(30, 61); }, 30, 61, true},
        {"range(0.4, 1, false) gives reals", [] { return Random::range(0.4, 1, false); }, 0.4, 1, false},
        {"number(3)", [] { return Random::number(3); }, 0, 3, false},
        {"ranges(200, 500)", [] { return Random::ranges({200, 500}); }, 200, 500, true},
        {"ranges(1, 3, false)", [] { return Random::ranges({1, 3}, false); }, 1, 3, false},
        {"swapped pair ranges(9, 7)", [] { return Random::ranges({9, 7}); }, 7, 9, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<double> seen;
        for (int i = 0; i < kDraws; ++i) {
            double v = c.draw();
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            if (c.whole) { ASSERT_EQ(v, static_cast<long>(v)); }
            seen.insert(v);
        }
        // For whole draws the width of the range is the count of values, so 30 up to 61 must show
        // all 31. Rows with a single possible value use a bound such as 5.5, whose width is no
        // count, and are left out.
        if (c.whole && c.hi - c.lo > 1) { EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.hi - c.lo)); }
    }
}

TEST(Random, RangesDrawEachNumberOfEveryRangeAlike) {
    Seeded seeded(2);
    std::map<int, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<int>(Random::ranges({1, 3, 10, 12}))];
    ASSERT_EQ(counts.size(), 4u);
    // The bounds pair up as 1 to 3 and 10 to 12, giving 1, 2, 10 and 11. Each is due 1000 of the
    // 4000 draws, and 400 either way is allowed.
    for (int k : {1, 2, 10, 11}) EXPECT_NEAR(counts[k], kDraws / 4, kDraws / 10) << k;
}

TEST(Random, RangesRefusesAnOddOrEmptyListOfBounds) {
    for (const auto& bounds : {std::vector<double>{}, std::vector<double>{1, 2, 3}}) {
        try {
            (void)Random::ranges(bounds);
            FAIL();
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "参数错误！无法获取指定范围！");
        }
    }
}

TEST(Random, CharactersAndColoursComeFromTheirSpecs) {
    Seeded seeded(3);
    for (int i = 0; i < 500; ++i) {
        auto c = Random::string();
        ASSERT_EQ(c.size(), 1u);
        ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(c[0]))) << c;
        EXPECT_EQ(Random::string("x"), "x");
        // A spec may list several ranges parted by commas; one character is drawn from all of
        // them.
        auto hex = Random::string("a-f,0-9");
        ASSERT_TRUE(std::isxdigit(static_cast<unsigned char>(hex[0])));
        auto colour = Random::color("255", "0-0", "16-31");
        // The three specs fill red, green and blue in that order, and their ends are inclusive.
        // Shifting without a mask also proves that no bit is set above the red byte.
        ASSERT_EQ(colour >> 16, 0xFFu);
        ASSERT_EQ((colour >> 8) & 0xFF, 0u);
        ASSERT_GE(colour & 0xFF, 16u);
        ASSERT_LE(colour & 0xFF, 31u);
    }
    EXPECT_EQ(Random::bit(8).size(), 8u);
    auto han = Random::string("甲-乙");  // 甲 U+7532 and 乙 U+4E59: a swapped range
    EXPECT_FALSE(han.empty());
}

TEST(Random, TheShuffleSwapsEachIndexWithOneDrawnFromTheWholeArray) {
    // Replaying the draws by hand gives the same order as the shuffle.
    std::vector<int> arr{0, 1, 2, 3, 4, 5};
    Random::seed(7);
    Random::randomArray(arr);
    Random::seed(7);
    std::vector<int> expected{0, 1, 2, 3, 4, 5};
    // The replay matches only while the shuffle makes exactly one integer draw per index, in index
    // order, over the full length; an extra or reordered draw shifts everything after it.
    for (std::size_t i = 0; i < expected.size(); ++i) std::swap(expected[i], expected[Random::integer(6)]);
    EXPECT_EQ(arr, expected);
    std::sort(arr.begin(), arr.end());
    // Sorting back to 0 to 5 shows that the swaps lost and doubled nothing.
    EXPECT_EQ(arr, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    Random::unseed();
}

TEST(Random, SeededRunsRepeatAndUnseededRunsDiffer) {
    Random::seed(42);
    auto a = Random::uniform();
    Random::seed(42);
    EXPECT_EQ(Random::uniform(), a);
    Random::unseed();
    std::set<double> draws;
    for (int i = 0; i < 10; ++i) draws.insert(Random::uniform());
    EXPECT_GT(draws.size(), 1u);
}

TEST(RandomBattleStream, OneSeedGivesTheSameDrawsWhateverTheMenusDrew) {
    using varnholt::Random;
    auto draws = [](int menuDraws) {
        Random::battle().seed(7);
        std::vector<double> out;
        for (int i = 0; i < 5; ++i) {
            // These draws use the shared generator between battle draws: 3 a turn makes 15 of
            // them, 17 makes 85. The battle numbers must stay the same for each count.
            for (int m = 0; m < menuDraws; ++m) (void)Random::integer(100);
            out.push_back(Random::battle().range(0, 1000));
        }
        return out;
    };
    EXPECT_EQ(draws(0), draws(3));
    EXPECT_EQ(draws(0), draws(17));
    Random::battle().unseed();
}

TEST(RandomBattleStream, AnEmptyListDrawsNothing) {
    using varnholt::Random;
    const std::vector<int> empty;
    Random::battle().seed(7);
    const int first = Random::battle().integer(1000);
    Random::battle().seed(7);
    EXPECT_THROW((void)Random::battle().randomValueInArr(empty), std::out_of_range);
    // Had the refused call used up a draw, this would be the second number after the seed and not
    // the first.
    EXPECT_EQ(Random::battle().integer(1000), first);
    Random::battle().unseed();
}
