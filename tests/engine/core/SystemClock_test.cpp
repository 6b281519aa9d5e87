/*
 * Checks the conversion between epoch milliseconds and local calendar dates by pinning the
 * process-wide clock to chosen instants and zone offsets. A scoped helper sets the clock before
 * the checks and releases it on leaving the scope, so one case's instant cannot leak into the
 * next.
 */
#include "engine/core/SystemClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using engine::LocalDate;
using engine::SystemClock;

namespace {
struct FixedClock {
    FixedClock(std::int64_t ms, int offset) { SystemClock::fix(ms, offset); }
    ~FixedClock() { SystemClock::unfix(); }
};
}  // namespace

TEST(SystemClock, LocalDatesFollowTheZoneOffset) {
    struct Case {
        const char* name;
        std::int64_t epochMs;
        int offsetMinutes;
        LocalDate expected;
    };
    // The last number is the weekday, with Sunday as 0. Beijing's instant is 2015-02-17 16:01 UTC,
    // and 480 minutes more make 00:01 on the 18th.
    const Case cases[] = {
        {"epoch in UTC", 0, 0, {1970, 1, 1, 0, 0, 0, 4}},
        {"Beijing crosses midnight", 1424217600000 - 8 * 3600000 + 60000, 480, {2015, 2, 18, 0, 1, 0, 3}},
        {"west of UTC the day before", 1424217600000, -300, {2015, 2, 17, 19, 0, 0, 2}},
        {"leap day", 951782400000, 0, {2000, 2, 29, 0, 0, 0, 2}},
        {"before the epoch", -1000, 0, {1969, 12, 31, 23, 59, 59, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixedClock fixed(c.epochMs, c.offsetMinutes);
        EXPECT_EQ(SystemClock::today(), c.expected);
        // Back to the instant, whole seconds (floored).
        const std::int64_t wholeSeconds = c.epochMs >= 0 ? c.epochMs / 1000 : (c.epochMs - 999) / 1000;
        // The 999 is taken off because integer division truncates toward zero: -1000 gives -1999 /
        // 1000 = -1, so -1000 ms again.
        EXPECT_EQ(SystemClock::epochMsOf(c.expected), wholeSeconds * 1000);
    }
}

TEST(SystemClock, AFixedClockMovesOnlyWhenAdvanced) {
    FixedClock fixed(1000, 0);
    EXPECT_EQ(SystemClock::nowEpochMs(), 1000);
    SystemClock::advance(86400000);
    // 1000 ms plus one day is 2 January, 00:00:01.
    EXPECT_EQ(SystemClock::today().day, 2);
}

// Whatever instant a caller hands over (a server time that was clamped to the
// 64-bit limits), the date is computed without an overflow.
TEST(SystemClock, TheExtremeInstantsGiveADate) {
    for (const std::int64_t ms : {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                                  std::int64_t{-1}, std::int64_t{-999}}) {
        SCOPED_TRACE(ms);
        FixedClock fixed(ms, 0);
        const auto date = SystemClock::today();
        EXPECT_GE(date.month, 1);
        EXPECT_LE(date.month, 12);
        EXPECT_GE(date.day, 1);
        EXPECT_LE(date.day, 31);
        // -1 and -999 ms floor to second -1, which is 23:59:59 on 31 December 1969.
        EXPECT_EQ(date.seconds, ms == -1 || ms == -999 ? 59 : date.seconds);
    }
}
