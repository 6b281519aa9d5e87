/*
 * Draws a rectangle whose four corner colours blend across it. With no filters, or only colour
 * matrices, render() changes the corner colours and sends an untextured quad. Other filters need
 * pixels, so the quad is painted once into _asTexture and drawn from that texture's filtered copy.
 * Whatever changes size, colour or vertex alpha must reset _asTexture, or the filtered path would
 * keep showing the old picture.
 */
#include "engine/display/Quad.h"

#include <algorithm>
#include <cmath>

#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/Image.h"
#include "engine/display/Renderer.h"
#include "engine/display/Texture.h"

namespace engine {

Quad::Quad(double width, double height, std::uint32_t color)
    : _width(std::max(0.0, width)),
      _height(std::max(0.0, height)),
      _colors{Color::rgb(color), Color::rgb(color), Color::rgb(color), Color::rgb(color)} {}

// Replaces the colour but keeps each corner's alpha, which is set separately.
void Quad::setColor(std::uint32_t rgb) {
    for (auto& c : _colors) {
        auto a = c.a;
        c = Color::rgb(rgb);
        c.a = a;
    }
    _asTexture.reset();
    setRequiresRedraw();
}

// Corner numbers out of range are clamped, here and in the other corner methods: -1 means 0 and 7
// means 3.
std::uint32_t Quad::getVertexColor(int corner) const { return _colors[std::size_t(std::clamp(corner, 0, 3))].toRgb(); }

void Quad::setVertexColor(int corner, std::uint32_t rgb) {
    auto& c = _colors[std::size_t(std::clamp(corner, 0, 3))];
    auto a = c.a;
    c = Color::rgb(rgb);
    c.a = a;
    _asTexture.reset();
    setRequiresRedraw();
}

double Quad::getVertexAlpha(int corner) const { return _colors[std::size_t(std::clamp(corner, 0, 3))].a / 255.0; }

void Quad::setVertexAlpha(int corner, double alpha) {
    // Alpha is stored as a byte, so 0.5 becomes 128 and reads back as about 0.502.
    _colors[std::size_t(std::clamp(corner, 0, 3))].a =
        static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    _asTexture.reset();
    setRequiresRedraw();
}

void Quad::setQuadSize(double w, double h) {
    _width = std::max(0.0, w);
    _height = std::max(0.0, h);
    _asTexture.reset();
    setRequiresRedraw();
}

Rectangle Quad::getBounds(const DisplayObject* targetSpace) const {
    // In its own space the quad needs no matrix, so this gives the unscaled size.
    if (targetSpace == this) return {0, 0, _width, _height};
    return getTransformationMatrix(targetSpace).transformBounds({0, 0, _width, _height});
}

void Quad::render(Renderer& renderer, const RenderState& state) const {
    const auto filters = state.filters.toVector();
    // all_of is true for an empty list, so an unfiltered quad takes the cheap path too.
    bool onlyMatrices = std::all_of(filters.begin(), filters.end(), [](const FragmentFilter* f) {
        return dynamic_cast<const ColorMatrixFilter*>(f) != nullptr;
    });
    if (onlyMatrices) {
        std::array<Color, 4> colors = _colors;
        // Filters run in list order on a copy, leaving the quad's own colours unchanged. The cast
        // relies on the check above.
        for (auto* f : filters)
            for (auto& c : colors) c = static_cast<const ColorMatrixFilter*>(f)->applyTo(c);
        Vertex v[4];
        Image::buildQuad(v, state.matrix, 0, 0, _width, _height, 0, 0, 0, 0, colors, state.alpha);
        renderer.addQuad(v, nullptr, state.blend);
    } else {
        // Glow and blur work on pictures: draw the quad as one, through the filters.
        if (!_asTexture) {
            // Rounding up keeps a fractional edge, and the minimum of 1 gives even an empty quad a
            // valid picture.
            const int w = std::max(1, static_cast<int>(std::ceil(_width)));
            const int h = std::max(1, static_cast<int>(std::ceil(_height)));
            Pixels px(w, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Runs from 0 at the first pixel to 1 at the last, so the edges get the exact
                    // corner colours; a single row or column uses 0 to avoid dividing by zero.
                    double fx = w > 1 ? double(x) / (w - 1) : 0, fy = h > 1 ? double(y) / (h - 1) : 0;
                    auto mix = [&](auto get) {
                        // Blends along the top and bottom edges, then between them. With 0 on the
                        // left and 200 on the right, pixel 1 of 5 has fx 0.25 and gets 50.
                        double top = get(_colors[0]) * (1 - fx) + get(_colors[1]) * fx;
                        double bottom = get(_colors[2]) * (1 - fx) + get(_colors[3]) * fx;
                        return static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
                    };
                    px.set(x, y, Color(mix([](Color c) { return double(c.r); }), mix([](Color c) { return double(c.g); }),
                                       mix([](Color c) { return double(c.b); }), mix([](Color c) { return double(c.a); })));
                }
            _asTexture = Texture::fromPixels(std::move(px));
        }
        auto f = _asTexture->filtered(filters);
        if (!f.texture) return;
        // Undoes the rounding up: a width of 10.5 has an 11 pixel picture, so sx is about 0.95.
        const double sx = _width / _asTexture->width(), sy = _height / _asTexture->height();
        std::array<Color, 4> white;
        Vertex v[4];
        // The corner colours are already in the picture, so _colors is not passed again; only the
        // state's alpha is still to be applied.
        Image::buildQuad(v, state.matrix, -f.padding * sx, -f.padding * sy, f.texture->width() * sx,
                         f.texture->height() * sy, 0, 0, 1, 1, white, state.alpha);
        renderer.addQuad(v, f.texture->data(), state.blend);
    }
    renderDebugArea(renderer);
}

}  // namespace engine
