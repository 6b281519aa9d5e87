/*
 * Checks that bounded random draws refuse a bound of zero, stay below other bounds and spread over
 * the range.
 */
#include "engine/crypto/SecureRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>

using engine::SecureRandom;

TEST(SecureRandom, DrawsStayBelowTheBoundAndSpreadOverIt) {
    EXPECT_FALSE(SecureRandom::below(0).has_value());
    EXPECT_EQ(SecureRandom::below(1).value_or(99), 0u);

    std::array<int, 4> counts{};
    for (int i = 0; i < 4000; ++i) {
        auto v = SecureRandom::below(4);
        ASSERT_TRUE(v.has_value());
        ASSERT_LT(*v, 4u);
        ++counts[*v];
    }
    // The standard deviation is about 27, so 800 lies some seven deviations below the mean.
    for (int c : counts) EXPECT_GT(c, 800);  // about 1000 each

    std::set<std::uint32_t> large;
    for (int i = 0; i < 64; ++i) {
        auto v = SecureRandom::below(INT32_MAX);
        ASSERT_TRUE(v.has_value());
        EXPECT_LT(*v, static_cast<std::uint32_t>(INT32_MAX));
        large.insert(*v);
    }
    // Up to three repeats among the 64 draws are tolerated.
    EXPECT_GT(large.size(), 60u);
}
