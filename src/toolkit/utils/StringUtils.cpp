/*
 * Splits, replaces and measures text and writes signed gains. split() and replaceAll() walk a view
 * forward, shortening it past each match, so the caller's text is not changed.
 */
#include "toolkit/utils/StringUtils.h"

#include <algorithm>

namespace varnholt {

std::vector<std::string> StringUtils::split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Each separator adds one piece to the first, so the vector never has to grow in the loop.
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
    // An empty from would match at 0 without moving on, and the loop below would not end.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (;;) {
        const auto at = text.find(from);
        // Without a further match, substr takes everything left, so the tail is added before the
        // loop ends.
        out.append(text.substr(0, at));
        if (at == std::string_view::npos) break;
        out.append(to);
        text.remove_prefix(at + from.size());
    }
    return out;
}

std::size_t StringUtils::utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        if (i + n > text.size()) n = 1;
        // Four bytes encode a code point that UTF-16 writes as a surrogate pair. Characters of 1,
        // 2 and 4 bytes, 7 in all, count 1 + 1 + 2 = 4 units.
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return units;
}

std::string StringUtils::gainText(long long value) { return (value < 0 ? "" : "+") + std::to_string(value); }

}  // namespace varnholt
