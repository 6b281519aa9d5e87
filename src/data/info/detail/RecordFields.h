#pragma once
// Reading the fields of the game server's JSON records and replies: every
// screen and the player state read reply fields through these, never through
// nlohmann's get<> on a number. The server writes numbers as JSON numbers, as
// decimal text ("12", "12.5", " +12 ") or as booleans (true is 1); all read
// alike. Anything else — a missing key, null, an object, text that is not a
// number — reads as 0, false or empty, so a reader never throws on a strange
// value. Integers are truncated toward zero and clamped to their type: a count
// of 3e9 reads as the largest int, never as a negative one.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/info/detail/Numbers.h"
#include "engine/core/Trace.h"

namespace varnholt::detail {

// What may stand around a number written as text.
inline constexpr std::string_view kNumberBlanks = " \t\r\n";

// The value as a number: a JSON number, a boolean (1 or 0) or the whole of a
// decimal text, blanks around it and a leading "+" allowed; none for anything
// else (empty or blank text included).
// The text of a value written as a number: blanks around it and a leading "+"
// taken off; none for a value that is no text or holds no such number.
inline std::optional<std::string_view> numberText(const nlohmann::json& v) {
    if (!v.is_string()) return std::nullopt;
    std::string_view text = v.get_ref<const std::string&>();
    const auto first = text.find_first_not_of(kNumberBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kNumberBlanks) + 1 - first);
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    }
    return text;
}

inline std::optional<double> numberOf(const nlohmann::json& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
    const auto found = numberText(v);
    if (!found) return std::nullopt;
    const std::string_view text = *found;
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

// The value as a 64-bit integer (server ids, amounts, times): exact for JSON
// integers and integer text beyond 2^53 as well, otherwise as intOf, clamped to
// the 64-bit range.
inline std::int64_t int64Of(const nlohmann::json& v) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (const auto text = numberText(v)) {
        std::int64_t whole = 0;
        const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), whole);
        if (end == text->data() + text->size()) {
            if (ec == std::errc()) return whole;
            if (ec == std::errc::result_out_of_range)
                return text->front() == '-' ? std::numeric_limits<std::int64_t>::min() : kMax;
        }
    }
    return truncToInt64(numberOf(v).value_or(0));
}

// The value as a code compared exactly (a status, a flag of the envelope): a
// whole number well inside the 64-bit range, written as a number or as text;
// none for a fraction, a boolean or anything else.
inline std::optional<std::int64_t> exactIntOf(const nlohmann::json& v) {
    if (v.is_boolean()) return std::nullopt;
    const auto n = numberOf(v);
    if (!n || *n != std::floor(*n) || !(std::abs(*n) < 1e15)) return std::nullopt;
    return int64Of(v);
}

inline std::int64_t recordInt64(const nlohmann::json& record, const char* key) {
    return int64Of(recordField(record, key));
}

inline double recordNumber(const nlohmann::json& record, const char* key) {
    return numberOf(recordField(record, key)).value_or(0);
}

// A flag is set exactly when its value reads as the integer 1.
inline bool flagOf(const nlohmann::json& v) { return intOf(v) == 1; }
inline bool recordFlag(const nlohmann::json& record, const char* key) { return flagOf(recordField(record, key)); }

// Whether a value reads as text where the record holds one: text, or a number
// (written as the screens write it).
inline bool readsAsText(const nlohmann::json& v) { return v.is_string() || v.is_number(); }

// Text as it is; a whole number exactly, another number as the screens write
// it; anything else empty.
inline std::string textOf(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_unsigned()) return std::to_string(v.get<std::uint64_t>());
    if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
    if (v.is_number()) return decimalText(v.get<double>());
    return {};
}
inline std::string recordText(const nlohmann::json& record, const char* key) { return textOf(recordField(record, key)); }

// A figure the player reads whole (a fighting capacity): text as it is, a
// number truncated to a whole one; anything else empty.
inline std::string wholeTextOf(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number()) return std::to_string(int64Of(v));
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

// The one trace line of a reply's list cut to what a screen shows.
inline void traceShownCut(std::string_view what, std::size_t size, std::size_t most) {
    engine::trace(std::string(what) + ": " + std::to_string(size) + " entries; the first " + std::to_string(most) +
                  " are shown");
}

// The entries of a reply's list that a screen builds a view for, at most
// `most` of them (none for a value that is no list): a list of 100,000 entries
// would hold the screen for minutes and its memory. A longer list is cut with
// one trace line, `what` (say "[tower shop] the goods") + ": N entries; the
// first M are shown".
inline std::span<const nlohmann::json> shownEntries(const nlohmann::json& list, std::size_t most,
                                                    std::string_view what) {
    if (!list.is_array()) return {};
    const auto& entries = list.get_ref<const nlohmann::json::array_t&>();
    if (entries.size() <= most) return entries;
    traceShownCut(what, entries.size(), most);
    return {entries.data(), most};
}

// shownEntries for a screen that shows a reply's list in its own order, by
// ascending key(entry) (equal keys keep the reply's order): the whole list is
// put in that order before it is cut, so a long list shows the first entries
// of the screen's order, not of the reply's.
template <class Key>
std::vector<const nlohmann::json*> shownEntriesBy(const nlohmann::json& list, std::size_t most, std::string_view what,
                                                 Key key) {
    using K = std::decay_t<decltype(key(list))>;
    std::vector<std::pair<K, const nlohmann::json*>> keyed;
    if (list.is_array())
        for (const auto& entry : list) keyed.emplace_back(key(entry), &entry);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (keyed.size() > most) {
        traceShownCut(what, keyed.size(), most);
        keyed.resize(most);
    }
    std::vector<const nlohmann::json*> entries;
    for (const auto& entry : keyed) entries.push_back(entry.second);
    return entries;
}

// The one trace line for the entries of a reply's list a screen left out
// because their ids name no row of the tables: `where` (say "[instance]") +
// " N entries of the list name no instance row; they are left out"; none for 0.
inline void traceLeftOut(std::string_view where, int count, std::string_view entries, std::string_view row) {
    if (count <= 0) return;
    engine::trace(std::string(where) + " " + std::to_string(count) + " " + std::string(entries) +
                  " of the list name no " + std::string(row) + " row; they are left out");
}

}  // namespace varnholt::detail
