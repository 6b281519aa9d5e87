/*
 * Checks the GameUtils helpers that need no files: number, time and text formats, the boss glow,
 * activity dates, delayed calls and the about text. The date tests fix the global SystemClock and
 * release it at the end, so that later tests see real time again. The activity test also uses the
 * shared player info, which it resets before and after.
 */
#include <gtest/gtest.h>

#include "data/info/myInfos/MyInfo.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Runtime.h"
#include "engine/core/SystemClock.h"
#include "engine/display/GlowFilter.h"
#include "utils/GameUtils.h"

using namespace varnholt;

TEST(GameUtilsFormats, ExpViewsTimesAndLines) {
    struct Exp {
        double n;
        const char* text;
    };
    // Rounded to one decimal, with a zero decimal dropped: 0.96 becomes 1.0 and shows "1", while
    // 12.05 becomes "12.1".
    for (const Exp& c : {Exp{0, "0"}, Exp{0.96, "1"}, Exp{12, "12"}, Exp{12.5, "12.5"}, Exp{12.04, "12"},
                         Exp{12.05, "12.1"}, Exp{3.14159, "3.1"}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(GameUtils::getExpView(c.n), c.text);
    }
    EXPECT_EQ(GameUtils::formatTs(59), "00:00:59");
    EXPECT_EQ(GameUtils::formatTs(3600), "01:00:00");
    // Hours do not wrap at 24 and may take three digits.
    EXPECT_EQ(GameUtils::formatTs(100 * 3600 + 61), "100:01:01");
    EXPECT_EQ(GameUtils::toNNNNTxt("abc"), "abc\n");
    // A backslash followed by n, two characters in the input, becomes a real line end, and one
    // more is added at the end.
    EXPECT_EQ(GameUtils::toNNNNTxt("a\\nb\\n"), "a\nb\n\n");
    auto boss = GameUtils::getBossFilter();
    EXPECT_EQ(boss->color(), 0xBC0000u);
    EXPECT_EQ(boss->blurX(), 2);  // alpha 2 is held as the filter's full 1
}

TEST(GameUtilsFormats, ActivityTimesAreReadOnTheEngineClocksZone) {
    // 2015-03-14 00:00:00 UTC is 1,426,291,200 s after the epoch; the zone's
    // offset moves the same wall-clock time the other way.
    struct Case {
        const char* text;
        // Minutes ahead of UTC. At -300, 08:30:15 local is 13:30:15 UTC, so five hours are added;
        // at 480, eight are taken off.
        int offsetMinutes;
        // Milliseconds, or -1 for text that is no date or has a month or hour out of range.
        double expected;
    } cases[] = {
        {"2015-03-14T00:00:00", 0, 1426291200000.0},
        {"2015-03-14T00:00:00", 480, 1426291200000.0 - 8 * 3600000.0},
        {"2015-03-14T08:30:15", -300, 1426291200000.0 + (13 * 3600 + 30 * 60 + 15) * 1000.0},
        {"2016-02-29T23:59:59", 60, 1456790399000.0 - 3600000.0},
        {"soon", 0, -1},
        {"2015-13-01T00:00:00", 0, -1},
        {"2015-03-14T25:00:00", 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.offsetMinutes));
        engine::SystemClock::fix(1426291200000, c.offsetMinutes);
        EXPECT_EQ(GameUtils::getTsFromStr(c.text), c.expected);
    }
    engine::SystemClock::unfix();
}

TEST(GameUtilsFormats, AnActivityStartingAtMidnightStartsWithTheDayChange) {
    engine::Runtime runtime;
    engine::SystemClock::fix(0, 480);
    GameUtils::resetMyInfo();
    auto& me = GameUtils::myInfo();
    const double start = GameUtils::getTsFromStr("2015-03-15T00:00:00");
    // The start is in milliseconds and checkDayChange() takes seconds. One second before midnight
    // sets the current day; the call at midnight itself must then clear the two fights.
    me.checkDayChange(start / 1000 - 1);
    me.addLevelFightNumInfo(1001, 2);
    me.checkDayChange(start / 1000);
    EXPECT_EQ(me.getLevelFightNumInfo(1001), 0);
    engine::SystemClock::unfix();
    GameUtils::resetMyInfo();
}

TEST(GameUtilsDelay, ANegativeDelayRunsOnTheNextAdvance) {
    engine::Runtime runtime;
    engine::Juggler clock;
    int calls = 0;
    GameUtils::addSimpleDelayCall([&] { ++calls; }, -3, &clock);
    // Even a delay below zero does not run inside the call that adds it.
    EXPECT_EQ(calls, 0);
    clock.advanceTime(0.001);
    EXPECT_EQ(calls, 1);
    auto cancelled = GameUtils::addSimpleDelayCall([&] { ++calls; }, 1, &clock);
    clock.remove(cancelled);
    clock.advanceTime(2);
    EXPECT_EQ(calls, 1);
}

TEST(GameUtilsAbout, TheAboutTextTakesItsContactsFromTheSettings) {
    auto lines = GameUtils::aboutUsLines();
    // An assertion, since the fixed index below needs the lines to exist.
    ASSERT_GT(lines.size(), 12u);
    EXPECT_EQ(lines[3], "【关于我们】");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "客服QQ：" + GameUtils::SUPPORT_QQ), lines.end());
    EXPECT_EQ(lines.back(), GameUtils::ABOUT_RUNTIME_LINE);
}

