/*
 * Draws a texture cut into three columns and three rows, with the cuts taken from shared
 * Scale9Textures and the target size from the image itself.
 */
#include "engine/controls/Scale9Image.h"

#include <algorithm>

#include "engine/controls/detail/SliceDraw.h"
#include "engine/display/Texture.h"

namespace engine {

Scale9Image::Scale9Image(std::shared_ptr<Scale9Textures> textures) : _textures(std::move(textures)) {
    if (_textures && _textures->texture()) {
        _width = _textures->texture()->width();
        _height = _textures->texture()->height();
    }
}

// The current width and height stay, even when the new texture has another size.
void Scale9Image::setTextures(std::shared_ptr<Scale9Textures> textures) {
    _textures = std::move(textures);
    setRequiresRedraw();
}

void Scale9Image::render(Renderer& renderer, const RenderState& state) const {
    if (!_textures || !_textures->texture()) return;
    const auto& tex = _textures->texture();
    const Rectangle& g = _textures->grid();
    const double tw = tex->width(), th = tex->height();
    // Four cuts bound three slices: a 60 px wide texture with g.x 20 and g.width 10 is cut at 0,
    // 20, 30 and 60, leaving borders of 20 and 30.
    const std::vector<double> srcX{0, g.x, g.x + g.width, tw}, srcY{0, g.y, g.y + g.height, th};
    detail::drawSlices(renderer, state, tex, srcX, srcY, detail::stretchCuts(g.x, tw - g.x - g.width, _width),
                       detail::stretchCuts(g.y, th - g.y - g.height, _height));
    renderDebugArea(renderer);
}

}  // namespace engine
