/*
 * Lays a label over a texture button and ties a darkening filter to the selected state, on top of
 * what the base button does.
 */
#include "panelModules/instance/DifficultyBtn.h"

#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/Texture.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"

namespace varnholt {

DifficultyBtn::DifficultyBtn(std::shared_ptr<engine::Texture> texture, const std::string& text, std::uint32_t color,
                             std::uint32_t glowColor)
    : GameBtn(std::move(texture)) {
    // The label takes the button's whole size, with fractions cut off, so its text is centred on
    // the picture.
    const int w = static_cast<int>(width());
    const int h = static_cast<int>(height());
    _lab = std::make_shared<GameLab>(w, h, text, TextureManager::DEFAULT_FONT, 24, color, true, 0, glowColor);
    addChild(_lab);
}

void DifficultyBtn::setSelected(bool selected) {
    // Runs before the branch because the chosen path returns early.
    GameBtn::setSelected(selected);
    if (selected) {
        setFilter(nullptr);
        return;
    }
    auto darken = std::make_shared<engine::ColorMatrixFilter>();
    darken->adjustBrightness(DARKEN);
    setFilter(darken);
}

}  // namespace varnholt
