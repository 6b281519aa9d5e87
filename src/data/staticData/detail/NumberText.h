#pragma once
// Reading numbers from the texts of the design tables, shared by the conversion
// of StaticData and the field tables of the rows, which fill thousands of
// numbers at each start and so read the common forms without a library call.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace varnholt::detail {

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Whole numbers and plain decimals of at most 15 digits, the bulk of the
// tables: the digits as an integer divided by a power of ten, both exact, so
// the one rounding of the division gives the correctly rounded value. Returns
// false for any other form, which then takes the general path. With no end the
// text ends at its NUL.
inline bool readPlainDecimal(const char* p, const char* end, double& out) {
    auto more = [&] { return end ? p != end : *p != '\0'; };
    static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    bool negative = false;
    if (more() && (*p == '-' || *p == '+')) negative = *p++ == '-';
    std::int64_t mantissa = 0;
    int digits = 0;
    int fraction = -1;
    for (; more(); ++p) {
        char c = *p;
        if (c >= '0' && c <= '9') {
            if (++digits > 15) return false;
            mantissa = mantissa * 10 + (c - '0');
            if (fraction >= 0) ++fraction;
        } else if (c == '.' && fraction < 0) {
            fraction = 0;
        } else {
            return false;
        }
    }
    if (digits == 0) return false;
    double v = static_cast<double>(mantissa);
    if (fraction > 0) v /= kPow10[fraction];
    out = negative ? -v : v;
    return true;
}

// A whole number of at most 9 digits with an optional sign, ending at the NUL:
// the common integer field, read without floating point. False for anything else.
inline bool readPlainInt(const char* p, int& out) {
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    int v = 0;
    int digits = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (++digits > 9) return false;
        v = v * 10 + (*p - '0');
    }
    if (*p != '\0' || digits == 0) return false;
    out = negative ? -v : v;
    return true;
}

// The text read as a decimal number: optional sign, digits with an optional
// fraction, an optional exponent, white space around it allowed; an empty text
// is 0. Anything else (letters, hex, "Infinity", junk after the number) is not a
// number and gives NaN.
inline double readNumber(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    if (s.empty()) return 0;
    double v = 0;
    if (readPlainDecimal(s.data(), s.data() + s.size(), v)) return v;

    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return std::numeric_limits<double>::quiet_NaN();
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++expDigits;
        if (expDigits == 0) return std::numeric_limits<double>::quiet_NaN();
    }
    if (i != s.size()) return std::numeric_limits<double>::quiet_NaN();

    std::string_view body = s[0] == '+' ? s.substr(1) : s;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
    if (end != body.data() + body.size()) return std::numeric_limits<double>::quiet_NaN();
    if (ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: strtod gives the infinity or zero.
        std::string copy(body);
        v = std::strtod(copy.c_str(), nullptr);
    }
    return v;
}

// A number as a 32-bit integer: cut toward zero, wrapped modulo 2^32; NaN and
// infinities give 0.
inline int toInt32(double v) {
    if (!std::isfinite(v)) return 0;
    double t = std::trunc(v);
    if (t >= -2147483648.0 && t <= 2147483647.0) return static_cast<int>(t);
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<int>(static_cast<std::uint32_t>(m));
}

}  // namespace varnholt::detail
