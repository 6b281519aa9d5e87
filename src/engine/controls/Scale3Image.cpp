/*
 * Draws a texture as three slices along one axis: the outer two scale with the strip's thickness
 * and the middle takes what is left. The constructor fits the region sizes to the texture, and
 * render turns them into source and target cuts for drawSlices.
 */
#include "engine/controls/Scale3Image.h"

#include <algorithm>

#include "engine/controls/detail/SliceDraw.h"
#include "engine/display/Texture.h"

namespace engine {

Scale3Image::Scale3Image(std::shared_ptr<Texture> texture, double firstRegionSize, double secondRegionSize,
                         std::string direction)
    : _texture(std::move(texture)),
      _first(std::max(0.0, firstRegionSize)),
      _second(std::max(0.0, secondRegionSize)),
      _direction(direction == Scale3Direction::VERTICAL ? Scale3Direction::VERTICAL : Scale3Direction::HORIZONTAL) {
    if (_texture) {
        _width = _texture->width();
        _height = _texture->height();
        const double along = _direction == Scale3Direction::VERTICAL ? _height : _width;
        _first = std::min(_first, along);
        // The first cap has priority over the middle: on a 100 px texture, sizes 70 and 50 become
        // 70 and 30, and the second cap is 0.
        _second = std::min(_second, along - _first);
    }
}

void Scale3Image::render(Renderer& renderer, const RenderState& state) const {
    if (!_texture) return;
    const double tw = _texture->width(), th = _texture->height();
    if (tw <= 0 || th <= 0) return;
    const bool horizontal = _direction == Scale3Direction::HORIZONTAL;
    const double along = horizontal ? tw : th;
    // The caps scale with the thickness.
    const double k = horizontal ? _height / th : _width / tw;
    const std::vector<double> cuts{0, _first, _first + _second, along};
    // A 100 x 20 texture cut at 30 and 70 and drawn 10 high has k = 0.5, so each cap becomes 15
    // wide.
    const auto stretched = detail::stretchCuts(_first * k, (along - _first - _second) * k, horizontal ? _width : _height);
    if (horizontal)
        detail::drawSlices(renderer, state, _texture, cuts, {0, th}, stretched, {0, _height});
    else
        detail::drawSlices(renderer, state, _texture, {0, tw}, cuts, {0, _width}, stretched);
    renderDebugArea(renderer);
}

}  // namespace engine
