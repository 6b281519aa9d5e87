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
};

}  // namespace varnholt
