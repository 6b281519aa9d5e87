#pragma once
// Helpers over byte arrays.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

using ByteArray = std::vector<std::uint8_t>;

class ByteArrayUtils {
public:
    ByteArrayUtils() = delete;

    [[nodiscard]] static bool equals(const ByteArray& a, const ByteArray& b);
    // Each byte as two upper-case hex digits, separated (none after the last).
    [[nodiscard]] static std::string toHex(const ByteArray& bytes, std::string_view separator = " ");
    // Appends each array to the output in turn; returns the output.
    static ByteArray& concat(ByteArray& output, std::initializer_list<const ByteArray*> arrays);
    // The bytes from start to end inclusive; negative positions count from the
    // length (−1 is the last byte). Positions outside the array are clamped to it.
    [[nodiscard]] static ByteArray slice(const ByteArray& bytes, long start = 0, long end = -1);
    static ByteArray& slice(const ByteArray& bytes, ByteArray& output, long start = 0, long end = -1);

    [[nodiscard]] static std::uint32_t rol(std::uint32_t x, int n);
    [[nodiscard]] static std::uint32_t ror(std::uint32_t x, int n);
    // Eight lower-case hex digits, least significant byte first unless bigEndian.
    [[nodiscard]] static std::string inttoHex(std::uint32_t x, bool bigEndian = false);
};

}  // namespace varnholt
