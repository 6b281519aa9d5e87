#pragma once
// Readers of the levels the store kits report: an XML text whose root's child
// elements carry values, a JSON object text, an Android version text.
#include <optional>
#include <string>

namespace varnholt::detail {

struct XmlValue {
    bool parsed = false;  // the level is XML with a root element
    bool found = false;   // the root has the child
    std::string text;     // the child's text
};
[[nodiscard]] XmlValue xmlChild(const std::string& level, const char* name);

// The integer `error` of an XML level: a missing element counts 0; none when
// the level is no XML or the element holds no integer.
[[nodiscard]] std::optional<int> xmlErrorCode(const std::string& level);

// The non-empty text `device_token` of a JSON object level (and, when asked,
// the text or number `uidKey` beside it); none otherwise.
struct JsonLogin {
    std::string deviceToken;
    std::string uid;
};
[[nodiscard]] std::optional<JsonLogin> jsonLogin(const std::string& level, const char* uidKey = nullptr);

// a.b.c → a × 100 + b × 10 + c; a missing or non-numeric part counts 0, each
// term is cut to a whole number ("4.1.2" 412, "5.0" 500, "x.y" 0).
[[nodiscard]] int androidVersion(const std::string& text);

}  // namespace varnholt::detail
