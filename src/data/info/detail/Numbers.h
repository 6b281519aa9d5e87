#pragma once
// Number helpers of the owned objects and the account state.

// A number as the screens write it: decimal, no exponent, no trailing zeros and
// no trailing point. Six decimals at most, so that the noise of binary fractions
// ((1.1 − 1) × 100 is 10.000000000000009) never reaches the player.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

namespace varnholt::detail {

inline std::string decimalText(double value) {
    if (!std::isfinite(value)) return "0";
    char buf[320];  // the largest double has 309 digits before the point
    std::snprintf(buf, sizeof buf, "%.6f", value);
    std::string text = buf;
    const auto point = text.find('.');
    if (point != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

// Gold and jade as the account keeps them: from 0 up to 2^53, the largest
// whole amount a 64-bit real holds exactly, so that sums of amounts stay exact
// and finite and their views readable; not a number reads as 0. Tower gold
// has no floor and keeps the same bound either side of 0.
inline constexpr double kMaxAmount = 9007199254740992.0;
inline double amountOf(double v) { return v > 0 ? (v < kMaxAmount ? v : kMaxAmount) : 0; }

// A real field of a row that the row may leave out (it then reads as
// not-a-number, which would spoil every sum it enters): multipliers fall back
// to 1, increments to 0.
inline double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

// A product in real numbers truncated toward zero into the int range; a value
// that is not a number gives 0.
inline int truncToInt(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

// Counts, amounts and levels from the server may sit at the edge of the int
// range (a count it wrote as 92233720368547758082 reads as the largest int).
// Their sums and steps are made in 64 bits and clamped where they are stored.
inline int clampToInt(std::int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
inline int addClamped(int a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(std::int64_t{a}, b, &sum)) return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return clampToInt(sum);
}
// The difference of two ints, clamped into the int range (10 − INT_MIN is the
// largest int): the difference itself always fits in 64 bits.
inline int subClamped(int a, int b) { return clampToInt(std::int64_t{a} - b); }

// The 64-bit twins, for amounts and times kept in 64 bits.
inline std::int64_t truncToInt64(double v) {
    if (!(v == v)) return 0;
    if (v >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (v < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}
inline std::int64_t addClamped64(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// The furthest instant, in milliseconds either side of 1970, that the game's
// clock takes (some 285,000 years): the clock adds its steps and counts days
// from it without ever leaving 64 bits.
inline constexpr std::int64_t kMaxEpochMs = std::int64_t{1} << 53;

// A server time in seconds as milliseconds since 1970; none when it is no
// number or lies beyond kMaxEpochMs, which no real clock reads.
inline std::optional<std::int64_t> epochMsOfSeconds(double seconds) {
    const double ms = seconds * 1000.0;
    if (!(ms >= -static_cast<double>(kMaxEpochMs) && ms <= static_cast<double>(kMaxEpochMs))) return std::nullopt;
    return static_cast<std::int64_t>(ms);
}

// The sum of a count over a list, clamped.
template <class List, class Count>
int sumClamped(const List& list, Count count) {
    std::int64_t total = 0;
    for (const auto& item : list) {
        total += count(item);
        total = clampToInt(total);  // each term is an int, so this never overflows
    }
    return static_cast<int>(total);
}

}  // namespace varnholt::detail
