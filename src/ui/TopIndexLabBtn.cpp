/*
 * Passes its arguments on to the left tab with the default font filled in, and gives the reminder
 * dot its own place.
 */
#include "ui/TopIndexLabBtn.h"

#include <utility>

#include "managers/TextureManager.h"

namespace varnholt {

TopIndexLabBtn::TopIndexLabBtn(std::string text, int size, std::uint32_t colour, int width, int height,
                               std::shared_ptr<engine::Scale9Textures> upTextures,
                               std::shared_ptr<engine::Scale9Textures> downTextures, bool glow, int downWidth,
                               int downHeight, std::uint32_t glowColour, int offsetY, int offsetX, bool flag)
    : LeftIndexLabBtn(TextureManager::DEFAULT_FONT, std::move(text), size, colour, width, height,
                      std::move(upTextures), std::move(downTextures), glow, downWidth, downHeight, glowColour, offsetY,
                      offsetX, flag) {}

// The dot goes 30 right of the button's middle: at x 80, y 3 on a button 100 wide.
void TopIndexLabBtn::showTip(bool show) { showTipAt(show, btnWidth() / 2.0 + 30, 3); }

}  // namespace varnholt
