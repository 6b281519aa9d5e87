#pragma once
// Wall-clock time and calendar dates in the device's local time zone. Tests fix
// the time and the UTC offset; otherwise the system clock and zone are used.
#include <cstdint>
#include <optional>

namespace engine {

struct LocalDate {
    int year = 1970;
    int month = 1;   // 1 … 12
    int day = 1;     // 1 … 31
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int weekday = 4;  // 0 = Sunday
    friend bool operator==(const LocalDate&, const LocalDate&) = default;
};

class SystemClock {
public:
    SystemClock() = delete;

    // Milliseconds since the Unix epoch.
    [[nodiscard]] static std::int64_t nowEpochMs();
    // The local date of an instant, and of now.
    [[nodiscard]] static LocalDate localDate(std::int64_t epochMs);
    [[nodiscard]] static LocalDate today() { return localDate(nowEpochMs()); }
    // The instant of a local date (the inverse of localDate).
    [[nodiscard]] static std::int64_t epochMsOf(const LocalDate& date);
    // The local zone's offset from UTC at an instant, in minutes.
    [[nodiscard]] static int utcOffsetMinutes(std::int64_t epochMs);

    // For tests: a fixed time (advanced only by advance) and zone offset.
    static void fix(std::int64_t epochMs, int utcOffsetMinutes);
    static void advance(std::int64_t ms);
    static void unfix();

private:
    struct Fixed {
        std::int64_t epochMs;
        int offsetMinutes;
    };
    static std::optional<Fixed>& fixed();
};

}  // namespace engine
