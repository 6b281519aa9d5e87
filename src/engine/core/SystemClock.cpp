/*
 * Converts between epoch milliseconds and local calendar dates by integer arithmetic, asking the C
 * library only for the zone offset. A fixed time replaces both the system clock and that offset,
 * so the conversions follow it too.
 */
#include "engine/core/SystemClock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years run from March here, which puts the leap day last; January and February belong to the
    // year before.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March: 1 January gives (153 * 10 + 2) / 5 + 1 - 1 = 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

LocalDate dateFromSeconds(std::int64_t secs) {
    // Rounds down, so second -1 is day -1 with remainder 86399, or 23:59:59.
    std::int64_t days = secs >= 0 ? secs / 86400 : (secs - 86399) / 86400;
    std::int64_t rem = secs - days * 86400;
    LocalDate d;
    d.hours = static_cast<int>(rem / 3600);
    d.minutes = static_cast<int>(rem % 3600 / 60);
    d.seconds = static_cast<int>(rem % 60);
    // Adding 11 keeps the sum positive for days before 1970: day 0 gives 4, day -1 gives 3.
    d.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out leap days, so the era's last day, 146096, still gives year 399 and
    // not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    d.year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (d.month <= 2));
    return d;
}

// Division rounding toward minus infinity, for every a (INT64_MIN included) and b > 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    // Plain division truncates toward zero: -1 / 1000 is 0, corrected here to -1.
    return a % b != 0 && a < 0 ? q - 1 : q;
}
}  // namespace

std::optional<SystemClock::Fixed>& SystemClock::fixed() {
    static std::optional<Fixed> f;
    return f;
}

std::int64_t SystemClock::nowEpochMs() {
    if (fixed()) return fixed()->epochMs;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::utcOffsetMinutes(std::int64_t epochMs) {
    if (fixed()) return fixed()->offsetMinutes;
    std::time_t t = static_cast<std::time_t>(floorDiv(epochMs, 1000));
    std::tm tm{};
    localtime_r(&t, &tm);
    return static_cast<int>(tm.tm_gmtoff / 60);
}

LocalDate SystemClock::localDate(std::int64_t epochMs) {
    std::int64_t secs = floorDiv(epochMs, 1000) + std::int64_t{utcOffsetMinutes(epochMs)} * 60;
    return dateFromSeconds(secs);
}

// Ignores the weekday and yields whole seconds: at offset 0, instant 1999 comes back from its
// local date as 1000.
std::int64_t SystemClock::epochMsOf(const LocalDate& date) {
    std::int64_t local = daysFromCivil(date.year, static_cast<unsigned>(date.month), static_cast<unsigned>(date.day)) * 86400 +
                         date.hours * 3600 + date.minutes * 60 + date.seconds;
    // Two passes settle the offset that applies at the resulting instant.
    std::int64_t guess = (local - std::int64_t{utcOffsetMinutes(local * 1000)} * 60) * 1000;
    return (local - std::int64_t{utcOffsetMinutes(guess)} * 60) * 1000;
}

void SystemClock::fix(std::int64_t epochMs, int offsetMinutes) { fixed() = Fixed{epochMs, offsetMinutes}; }

// Does nothing unless a time is fixed.
void SystemClock::advance(std::int64_t ms) {
    if (fixed()) fixed()->epochMs += ms;
}

void SystemClock::unfix() { fixed().reset(); }

}  // namespace engine
