#pragma once
// Text helpers shared by the configuration, the tables and the reward strings.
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
};

}  // namespace varnholt
