/*
 * Fills a rectangle with a texture, one quad per tile. The constructor and setSize clamp both
 * sides to zero or more, getBounds reports that rectangle, and render walks it row by row, so a
 * zero width or height draws no tile.
 */
#include "engine/controls/TiledImage.h"

#include <algorithm>
#include <array>

#include "engine/display/Image.h"
#include "engine/display/Renderer.h"
#include "engine/display/Texture.h"

namespace engine {

TiledImage::TiledImage(std::shared_ptr<Texture> texture, double width, double height)
    : _texture(std::move(texture)), _width(std::max(0.0, width)), _height(std::max(0.0, height)) {}

void TiledImage::setTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
    setRequiresRedraw();
}

void TiledImage::setSize(double width, double height) {
    _width = std::max(0.0, width);
    _height = std::max(0.0, height);
    setRequiresRedraw();
}

Rectangle TiledImage::getBounds(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {0, 0, _width, _height};
    return getTransformationMatrix(targetSpace).transformBounds({0, 0, _width, _height});
}

void TiledImage::render(Renderer& renderer, const RenderState& state) const {
    if (!_texture || _texture->disposed()) return;
    std::shared_ptr<Texture> tex = _texture;
    if (!state.filters.empty()) tex = _texture->filtered(state.filters.toVector()).texture;
    if (!tex) return;
    // An unfiltered texture may be a region inside larger data, hence the offset; a filtered
    // result is read whole from its own origin.
    const Rectangle r = state.filters.empty() ? tex->region() : Rectangle(0, 0, tex->width(), tex->height());
    const double tw = r.width, th = r.height;
    // A tile side of zero would never advance the loops below.
    if (tw <= 0 || th <= 0) return;
    const double rw = tex->data()->width(), rh = tex->data()->height();
    std::array<Color, 4> white;
    for (double y = 0; y < _height; y += th) {
        // With _height 100 and th 40 the rows start at 0, 40 and 80, and the last is 20 high.
        const double h = std::min(th, _height - y);
        for (double x = 0; x < _width; x += tw) {
            const double w = std::min(tw, _width - x);
            Vertex v[4];
            // The source rectangle ends at r.x + w and r.y + h, so a cut tile shows part of the
            // texture at its usual scale instead of squeezing in the whole.
            Image::buildQuad(v, state.matrix, x, y, w, h, r.x / rw, r.y / rh, (r.x + w) / rw, (r.y + h) / rh, white,
                             state.alpha);
            renderer.addQuad(v, tex->data(), state.blend);
        }
    }
    renderDebugArea(renderer);
}

}  // namespace engine
