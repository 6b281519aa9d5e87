/*
 * Reads the raw texts that kits attach to their statuses. Each function works on its argument
 * alone, and malformed input comes back as an unset result or as 0, not as a parser exception.
 * xmlErrorCode() builds on xmlChild(), whose separate flags let it tell broken XML from a missing
 * element.
 */
#include "platform/detail/StatusLevel.h"

#include <charconv>
#include <cmath>
#include <cctype>
#include <cstdlib>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "data/info/detail/RecordFields.h"

namespace varnholt::detail {

XmlValue xmlChild(const std::string& level, const char* name) {
    XmlValue out;
    pugi::xml_document doc;
    if (!doc.load_buffer(level.data(), level.size())) return out;
    auto root = doc.document_element();
    if (!root) return out;
    out.parsed = true;
    auto child = root.child(name);
    if (!child) return out;
    // Also true for an empty element, so a caller that needs content has to check the text as
    // well.
    out.found = true;
    out.text = child.text().as_string();
    return out;
}

std::optional<int> xmlErrorCode(const std::string& level) {
    auto v = xmlChild(level, "error");
    if (!v.parsed) return std::nullopt;
    if (!v.found) return 0;
    std::string_view text = v.text;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    int code = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return code;
}

std::optional<JsonLogin> jsonLogin(const std::string& level, const char* uidKey) {
    auto j = nlohmann::json::parse(level, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto token = j.find("device_token");
    if (token == j.end() || !token->is_string() || token->get_ref<const std::string&>().empty()) return std::nullopt;
    JsonLogin out;
    out.deviceToken = token->get<std::string>();
    if (uidKey) {
        auto uid = j.find(uidKey);
        if (uid != j.end()) {
            // A user id of another kind leaves the field empty; the login still counts, as only
            // the token is required.
            if (readsAsText(*uid)) out.uid = textOf(*uid);
        }
    }
    return out;
}

int androidVersion(const std::string& text) {
    static constexpr int kWeights[3] = {100, 10, 1};
    double total = 0;
    std::size_t start = 0;
    for (int i = 0; i < 3 && start <= text.size(); ++i) {
        auto dot = text.find('.', start);
        std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        char* end = nullptr;
        double value = part.empty() ? 0 : std::strtod(part.c_str(), &end);
        // A part counts in full or not at all: in "4b.1" the "4b" becomes 0 and the result is 10.
        if (part.empty() || end != part.c_str() + part.size() || !std::isfinite(value)) value = 0;
        total += std::trunc(value) * kWeights[i];
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // Checked before the cast, because converting a double that does not fit into an int is
    // undefined.
    if (total > 1e9 || total < -1e9) return 0;
    return static_cast<int>(total);
}

}  // namespace varnholt::detail
