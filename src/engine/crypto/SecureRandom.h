#pragma once
// Random numbers from the operating system's cryptographically secure source
// (getrandom, else /dev/urandom), for values that act as credentials. Unlike
// the game's Random they cannot be seeded; a source that fails reports it.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace engine {

class SecureRandom {
public:
    SecureRandom() = delete;

    // Fills the buffer; false when the source fails.
    [[nodiscard]] static bool fill(void* buffer, std::size_t size);
    // A uniformly drawn integer of at least 0 and below `bound` (bound > 0),
    // none when the source fails.
    [[nodiscard]] static std::optional<std::uint32_t> below(std::uint32_t bound);
};

}  // namespace engine
