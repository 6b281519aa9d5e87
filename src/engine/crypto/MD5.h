#pragma once
// MD5 digests (RFC 1321) as 32 lower-case hexadecimal digits.
#include <string>
#include <string_view>

namespace engine {

class MD5 {
public:
    MD5() = delete;
    [[nodiscard]] static std::string hash(std::string_view text);
};

}  // namespace engine
