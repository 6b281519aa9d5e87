#pragma once
// Draws one placeholder picture: a shape rasterised on the CPU (with smooth
// edges), its label set by the engine's text field in the game's CJK font, both
// drawn by the engine's headless renderer into a transparent picture.
//
// Shapes (see docs/art-manifest.md): panel, button, bar, portrait, icon, circle,
// arrow, tile, frames (one frame of a moving burst, spinner, ball or pulse).
#include <cstdint>
#include <string>

#include "engine/display/Pixels.h"

namespace assetgen {

struct Look {
    std::string shape;
    int width = 0;
    int height = 0;
    std::uint32_t color = 0x808080;  // 0xRRGGBB
    std::uint32_t color2 = 0;        // second colour of tiles and bars' troughs
    std::string label;               // empty: none
    std::string motion = "burst";    // frames only
    int frame = 0;                   // frames only: this frame, of `frames`
    int frames = 1;
};

// Whether the shape is one of the known ones.
[[nodiscard]] bool knownShape(const std::string& shape);
[[nodiscard]] bool knownMotion(const std::string& motion);

// The picture, straight (not premultiplied) alpha.
[[nodiscard]] engine::Pixels draw(const Look& look);

}  // namespace assetgen
