#include "engine/controls/Scale9Textures.h"

#include <algorithm>

#include "engine/display/Texture.h"

namespace engine {

Scale9Textures::Scale9Textures(std::shared_ptr<Texture> texture, const Rectangle& grid)
    : _texture(std::move(texture)), _grid(grid) {
    // A centre that reaches past the texture is cut back to it, so every border stays ≥ 0.
    if (!_texture) return;
    const double tw = _texture->width(), th = _texture->height();
    _grid.x = std::clamp(_grid.x, 0.0, tw);
    _grid.y = std::clamp(_grid.y, 0.0, th);
    _grid.width = std::clamp(_grid.width, 0.0, tw - _grid.x);
    _grid.height = std::clamp(_grid.height, 0.0, th - _grid.y);
}

}  // namespace engine
