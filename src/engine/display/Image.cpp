/*
 * Draws a texture over the quad by building four corners and handing them to the renderer. Without
 * filters render() uses the texture's stored region, otherwise a filtered copy obtained from the
 * texture; buildQuad() does the corner arithmetic for both and for other classes. Size and texture
 * are separate, so a swapped texture is stretched to the current size until readjustSize() runs.
 */
#include "engine/display/Image.h"

#include <cmath>

#include "engine/display/Renderer.h"
#include "engine/display/Texture.h"

namespace engine {

// The base reads the size before the pointer is moved into the member; a null texture gives an
// empty quad.
Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0), _texture(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    if (_texture == texture) return;
    _texture = std::move(texture);
    setRequiresRedraw();
}

void Image::readjustSize() {
    if (_texture) setQuadSize(_texture->width(), _texture->height());
}

void Image::buildQuad(Vertex (&out)[4], const Matrix& m, double x, double y, double w, double h, double u0, double v0,
                      double u1, double v1, const std::array<Color, 4>& colors, double alpha) {
    // The first corner, then the two edge vectors: the other corners are sums.
    const Point p0 = m.transform(x, y);
    // Edge vectors leave out the translation, which p0 already holds.
    const double ax = m.a * w, ay = m.b * w, bx = m.c * h, by = m.d * h;
    const double px[4] = {p0.x, p0.x + ax, p0.x + bx, p0.x + ax + bx};
    const double py[4] = {p0.y, p0.y + ay, p0.y + by, p0.y + ay + by};
    const float us[4] = {float(u0), float(u1), float(u0), float(u1)};
    const float vs[4] = {float(v0), float(v0), float(v1), float(v1)};
    for (int i = 0; i < 4; ++i) {
        auto& v = out[i];
        const Color& c = colors[std::size_t(i)];
        v.x = static_cast<float>(px[i]);
        v.y = static_cast<float>(py[i]);
        v.r = c.r;
        v.g = c.g;
        v.b = c.b;
        // Adding 0.5 rounds to nearest: 255 at alpha 0.5 becomes 128.
        v.a = alpha >= 1 ? c.a : static_cast<std::uint8_t>(c.a * alpha + 0.5);
        v.u = us[i];
        v.v = vs[i];
    }
}

void Image::render(Renderer& renderer, const RenderState& state) const {
    if (!_texture || _texture->disposed()) return;
    const double tw = _texture->width(), th = _texture->height();
    // An empty texture has nothing to draw and would make the scales below divide by zero.
    if (tw <= 0 || th <= 0) return;
    // The image may be drawn at another size than its texture's (before readjustSize).
    const bool ownSize = quadWidth() == tw && quadHeight() == th;
    // A texture 100 wide shown on a quad 50 wide gives sx 0.5, which also shrinks offsets and
    // padding.
    const double sx = ownSize ? 1 : quadWidth() / tw, sy = ownSize ? 1 : quadHeight() / th;
    Vertex v[4];
    if (state.filters.empty()) {
        const Texture::Placement& p = _texture->placement();
        const Rectangle& r = _texture->region();
        buildQuad(v, state.matrix, p.offsetX * sx, p.offsetY * sy, r.width * sx, r.height * sy, p.u0, p.v0, p.u1, p.v1,
                  vertexColors(), state.alpha);
        renderer.addQuad(v, _texture->data(), state.blend);
    } else {
        auto f = _texture->filtered(state.filters.toVector());
        if (!f.texture) return;
        // Starting one padding before the origin keeps the shape itself in place while the glow or
        // blur spills outside.
        buildQuad(v, state.matrix, -f.padding * sx, -f.padding * sy, f.texture->width() * sx, f.texture->height() * sy,
                  0, 0, 1, 1, vertexColors(), state.alpha);
        renderer.addQuad(v, f.texture->data(), state.blend);
    }
    renderDebugArea(renderer);
}

}  // namespace engine
