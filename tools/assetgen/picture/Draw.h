#pragma once
// Draws one placeholder picture: a shape rasterised on the CPU (with smooth
// edges), its label set by the engine's text field in the game's CJK font, both
// drawn by the engine's headless renderer into a transparent picture.
//
// Shapes (see docs/art-manifest.md): panel, button, bar, portrait, icon, circle,
// arrow, tile, frames (one frame of a moving burst, spinner, ball or pulse).
#include "engine/display/Pixels.h"
#include "picture/Sections.h"

namespace assetgen {

// The picture, straight (not premultiplied) alpha.
[[nodiscard]] engine::Pixels draw(const Look& look);

}  // namespace assetgen
