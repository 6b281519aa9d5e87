#pragma once
// Adler-32 checksums (RFC 1950), the check value that closes a zlib stream.
// zlib's own is a scalar loop; this one sums sixteen bytes at a time with the
// vector unit where the build has one (SSE2 on x86-64), which makes checking a
// freshly inflated text several times cheaper. Results equal zlib's adler32().
#include <cstddef>
#include <cstdint>

namespace engine {

class Adler32 {
public:
    Adler32() = delete;

    // The checksum of `size` bytes continued from `start` (1 for a new one).
    [[nodiscard]] static std::uint32_t of(const void* data, std::size_t size, std::uint32_t start = 1);

    // The two ways of computing it, exposed so that both can be checked on a
    // machine that would only ever take one of them.
    [[nodiscard]] static std::uint32_t portable(const void* data, std::size_t size, std::uint32_t start = 1);
    // Same as portable() where the build has no vector form.
    [[nodiscard]] static std::uint32_t vector(const void* data, std::size_t size, std::uint32_t start = 1);
};

}  // namespace engine
