/*
 * Holds the two program-wide random streams and turns text specs such as "0-9,A-Z" into draws. A
 * spec is split at commas, each readable piece becomes a half-open pair of bounds, and the menu
 * stream picks one number among them all. Unreadable pieces are skipped, so a malformed spec
 * narrows the choice rather than throwing.
 */
#include "toolkit/utils/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "toolkit/utils/StringUtils.h"

namespace varnholt {

namespace {
// Decodes the first UTF-8 code point of a text; returns it and its length.
std::pair<std::uint32_t, std::size_t> firstCodePoint(std::string_view s) {
    if (s.empty()) return {0, 0};
    auto c = static_cast<unsigned char>(s[0]);
    // The lead byte's top bits give the length: 110 means 2, 1110 means 3, 11110 means 4. Other
    // bytes from 0x80 up count as one byte, as does a sequence cut off by the end.
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (len > s.size()) return {c, 1};
    // The mask drops the length bits of the lead byte. For 0xC3 0xA9 it is 0x1F: 0xC3 leaves 3,
    // and 3 << 6 joined with 0x29 is 0xE9.
    std::uint32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (std::size_t i = 1; i < len; ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return {cp, len};
}

// The reverse of firstCodePoint: 0xE9 is written as 0xC3 0xA9.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool parseNumber(std::string_view s, double& out) {
    if (s.empty()) return false;
    std::string text(s);
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The number must fill the whole text, so "12px" is refused although strtod reads the 12.
    return end == text.c_str() + text.size();
}
}  // namespace

RandomStream& Random::battle() {
    static RandomStream stream;
    return stream;
}

RandomStream& Random::menu() {
    static RandomStream stream;
    return stream;
}

double Random::drawFromSpec(std::string_view spec, bool characters) {
    std::vector<double> bounds;
    for (const std::string& piece : StringUtils::split(spec, ',')) {
        const std::string_view part = piece;
        if (characters) {
            auto [first, len] = firstCodePoint(part);
            if (len == 0) continue;
            if (len == part.size()) {
                // A lone "A" becomes the bounds 65 and 66, a range of one code; "A-Z" below
                // becomes 65 and 91, so that Z is included.
                bounds.push_back(first);
                bounds.push_back(first + 1.0);
                continue;
            }
            if (part[len] != '-') continue;
            auto [last, len2] = firstCodePoint(part.substr(len + 1));
            if (len2 == 0 || len + 1 + len2 != part.size()) continue;
            bounds.push_back(first);
            bounds.push_back(last + 1.0);
        } else {
            // The search starts at 1 so that a leading minus is read as a sign: "-5-5" splits into
            // -5 and 5, giving the bounds -5 and 6.
            auto dash = part.find('-', 1);
            double lo = 0;
            double hi = 0;
            if (dash == std::string_view::npos) {
                if (!parseNumber(part, lo)) continue;
                hi = lo;
            } else if (!parseNumber(part.substr(0, dash), lo) || !parseNumber(part.substr(dash + 1), hi)) {
                continue;
            }
            bounds.push_back(lo);
            bounds.push_back(hi + 1);
        }
    }
    // ranges() throws on an empty list, so a spec without a readable piece yields 0 here. string()
    // then returns one zero byte, and color() a channel of 0.
    if (bounds.empty()) return 0;
    return ranges(bounds, true);
}

std::string Random::string(std::string_view spec) {
    std::string out;
    appendUtf8(out, static_cast<std::uint32_t>(drawFromSpec(spec, true)));
    return out;
}

std::string Random::bit(int count, std::string_view spec) {
    std::string out;
    for (int i = 0; i < count; ++i) out += string(spec);
    return out;
}

std::uint32_t Random::color(std::string_view red, std::string_view green, std::string_view blue) {
    auto channel = [](std::string_view spec) {
        double v = drawFromSpec(spec, false);
        return static_cast<std::uint32_t>(std::clamp(v, 0.0, 255.0));
    };
    // Separate statements fix the order of the draws, so a seeded menu stream repeats the same
    // colour.
    std::uint32_t r = channel(red);
    std::uint32_t g = channel(green);
    std::uint32_t b = channel(blue);
    return (r << 16) | (g << 8) | b;
}

}  // namespace varnholt
