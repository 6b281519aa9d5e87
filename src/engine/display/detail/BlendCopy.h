#pragma once
// A blended copy of a texture rectangle at its own size onto an RGBA32
// picture, writing the bytes SDL's software renderer writes for the same
// copy (SDL_BLENDMODE_BLEND, straight alpha), so the headless renderer can
// draw its most common quads itself and keep every frame's pixels.
//
// SDL takes two ways, and so does this copy:
// - without colour or alpha modulation, each channel is
//   ((s * a) >> 8) + ((d * (255 - a)) >> 8), the alpha channel with s = 255;
//   a source alpha of 0 leaves the pixel, one of 255 copies the source;
// - with a modulation, the source alpha is a * m / 255, the source colour
//   s * c / 255 * a' / 255, and each channel s' + (255 - a') * d / 255.
// tests/engine/display/BlendCopy_test.cpp compares both with SDL over every
// source, alpha and destination value.
#include <cstdint>

namespace engine::detail {

struct CopyPixels {
    const std::uint8_t* pixels = nullptr;  // RGBA32
    int width = 0, height = 0;
    int pitch = 0;  // bytes per row
};

struct TargetPixels {
    std::uint8_t* pixels = nullptr;  // RGBA32
    int width = 0, height = 0;
    int pitch = 0;
};

struct BlendCopyRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Modulation {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    [[nodiscard]] bool none() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

// Copies `source` (inside `from`) to `at` (the same size, cut to `clip` and
// the target) blended over what is there. A source rectangle outside its
// picture copies nothing.
void blendCopy(const CopyPixels& from, const BlendCopyRect& source, TargetPixels& to, int atX, int atY,
               const BlendCopyRect& clip, Modulation mod);

}  // namespace engine::detail
