#pragma once
// Colours: 24-bit 0xRRGGBB values as the game writes them, and helpers.
#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color() = default;
    constexpr Color(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb, std::uint8_t pa = 255)
        : r(pr), g(pg), b(pb), a(pa) {}
    // From 0xRRGGBB (alpha opaque).
    [[nodiscard]] static constexpr Color rgb(std::uint32_t c) {
        return {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c)};
    }
    // From 0xAARRGGBB.
    [[nodiscard]] static constexpr Color argb(std::uint32_t c) {
        return {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c),
                static_cast<std::uint8_t>(c >> 24)};
    }
    [[nodiscard]] constexpr std::uint32_t toRgb() const {
        return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
    }
    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace engine
