#include "toolkit/utils/StringUtils.h"

#include <algorithm>

namespace varnholt {

std::vector<std::string> StringUtils::split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    pieces.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    for (;;) {
        const auto cut = text.find(separator);
        pieces.emplace_back(text.substr(0, cut));
        if (cut == std::string_view::npos) break;
        text.remove_prefix(cut + 1);
    }
    return pieces;
}

std::string StringUtils::replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (;;) {
        const auto at = text.find(from);
        out.append(text.substr(0, at));
        if (at == std::string_view::npos) break;
        out.append(to);
        text.remove_prefix(at + from.size());
    }
    return out;
}

}  // namespace varnholt
