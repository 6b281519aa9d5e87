#pragma once
// Reading the fields of the game server's JSON records. The server writes
// numbers as JSON numbers or as decimal text ("12", "12.5"); both read alike.
// Anything else — a missing key, null, an object, text that is not a number —
// reads as 0, false or empty, so a reader never throws on a strange value.
#include <charconv>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/info/detail/Numbers.h"

namespace varnholt::detail {

// The value as a number: a JSON number (booleans are not numbers) or the whole
// of a decimal text; none for anything else.
inline std::optional<double> numberOf(const nlohmann::json& v) {
    if (v.is_number()) return v.get<double>();
    if (!v.is_string()) return std::nullopt;
    const auto& text = v.get_ref<const std::string&>();
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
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

}  // namespace varnholt::detail
