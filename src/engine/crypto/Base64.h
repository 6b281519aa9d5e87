#pragma once
// Base64 (RFC 4648, standard alphabet, with padding).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
public:
    Base64() = delete;
    [[nodiscard]] static std::string encode(std::string_view bytes);
    [[nodiscard]] static std::string encode(const std::vector<std::uint8_t>& bytes);
    // The decoded bytes, or nothing when the text is not valid Base64.
    [[nodiscard]] static std::optional<std::string> decode(std::string_view text);
};

}  // namespace engine
