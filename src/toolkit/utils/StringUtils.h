#pragma once
// Text helpers shared by the configuration, the tables and the reward strings.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

class StringUtils {
public:
    StringUtils() = delete;

    // The pieces between the separators, empty pieces kept; an empty text is one
    // empty piece ("a$$b" → "a", "", "b"; "" → "").
    [[nodiscard]] static std::vector<std::string> split(std::string_view text, char separator);
    // Every occurrence of from, left to right, replaced by to (an empty from
    // changes nothing); the replacements are not searched again.
    [[nodiscard]] static std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
    // The length of UTF-8 text in UTF-16 units, as the text fields count it: a
    // character beyond the basic plane counts two. A byte that starts no valid
    // sequence (a stray continuation, 0xF8 and above, a sequence cut off by the
    // end) counts one unit on its own.
    [[nodiscard]] static std::size_t utf16Length(std::string_view text);
    // A gain as the result screens write it: "+" and the number, or the
    // number's own "-" below 0 ("+120", "+0", "-5000000"; never "+-5000000").
    [[nodiscard]] static std::string gainText(long long value);
};

}  // namespace varnholt
