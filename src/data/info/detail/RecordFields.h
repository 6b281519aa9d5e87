#pragma once
// Reading the fields of the game server's JSON records. The server writes
// numbers as JSON numbers, as decimal text ("12", "12.5", " +12 ") or as
// booleans (true is 1); all read alike. Anything else — a missing key, null,
// an object, text that is not a number — reads as 0, false or empty, so a
// reader never throws on a strange value.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/info/detail/Numbers.h"

namespace varnholt::detail {

// What may stand around a number written as text.
inline constexpr std::string_view kNumberBlanks = " \t\r\n";

// The value as a number: a JSON number, a boolean (1 or 0) or the whole of a
// decimal text, blanks around it and a leading "+" allowed; none for anything
// else (empty or blank text included).
inline std::optional<double> numberOf(const nlohmann::json& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
    if (!v.is_string()) return std::nullopt;
    std::string_view text = v.get_ref<const std::string&>();
    const auto first = text.find_first_not_of(kNumberBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kNumberBlanks) + 1 - first);
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Whether a value reads as a number where the record holds one: any number, a
// boolean, numeric text, and empty or blank text (which reads as 0, as an empty
// slot does). Lists, objects and words do not.
inline bool readsAsNumber(const nlohmann::json& v) {
    if (numberOf(v)) return true;
    return v.is_string() && v.get_ref<const std::string&>().find_first_not_of(kNumberBlanks) == std::string::npos;
}

// The field of an object, or null when the object lacks it (or is no object).
inline const nlohmann::json& recordField(const nlohmann::json& record, const char* key) {
    static const nlohmann::json none;
    if (!record.is_object()) return none;
    auto it = record.find(key);
    return it == record.end() ? none : *it;
}

// The value as an integer: truncated toward zero, clamped to the int range.
inline int intOf(const nlohmann::json& v) { return truncToInt(numberOf(v).value_or(0)); }

inline int recordInt(const nlohmann::json& record, const char* key) { return intOf(recordField(record, key)); }

inline double recordNumber(const nlohmann::json& record, const char* key) {
    return numberOf(recordField(record, key)).value_or(0);
}

// A flag is set exactly when its value reads as the integer 1.
inline bool recordFlag(const nlohmann::json& record, const char* key) { return recordInt(record, key) == 1; }

// Text as it is; a number as the screens write it.
inline std::string recordText(const nlohmann::json& record, const char* key) {
    const auto& v = recordField(record, key);
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number()) return decimalText(v.get<double>());
    return {};
}

// Whether a list holds the number, written as a number or as decimal text; a
// value that is no list holds nothing.
inline bool listHoldsNumber(const nlohmann::json& list, double value) {
    if (!list.is_array()) return false;
    for (const auto& v : list)
        if (const auto n = numberOf(v); n && *n == value) return true;
    return false;
}

}  // namespace varnholt::detail
