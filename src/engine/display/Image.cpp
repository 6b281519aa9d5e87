#include "engine/display/Image.h"

#include <cmath>

#include "engine/display/Renderer.h"
#include "engine/display/Texture.h"

namespace engine {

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
    const double xs[4] = {x, x + w, x, x + w};
    const double ys[4] = {y, y, y + h, y + h};
    const double us[4] = {u0, u1, u0, u1};
    const double vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        Point p = m.transform(xs[i], ys[i]);
        auto& v = out[i];
        v.x = static_cast<float>(p.x);
        v.y = static_cast<float>(p.y);
        v.r = colors[std::size_t(i)].r;
        v.g = colors[std::size_t(i)].g;
        v.b = colors[std::size_t(i)].b;
        v.a = static_cast<std::uint8_t>(std::lround(colors[std::size_t(i)].a * alpha));
        v.u = static_cast<float>(us[i]);
        v.v = static_cast<float>(vs[i]);
    }
}

void Image::render(Renderer& renderer, const RenderState& state) const {
    if (!_texture || _texture->disposed()) return;
    const double tw = _texture->width(), th = _texture->height();
    if (tw <= 0 || th <= 0) return;
    // The image may be drawn at another size than its texture's (before readjustSize).
    const double sx = quadWidth() / tw, sy = quadHeight() / th;
    Vertex v[4];
    if (state.filters.empty()) {
        const auto& data = _texture->data();
        const Rectangle& r = _texture->region();
        double ox = 0, oy = 0;
        if (const auto& f = _texture->frame()) {
            ox = -f->x;
            oy = -f->y;
        }
        const double rw = data->width(), rh = data->height();
        buildQuad(v, state.matrix, ox * sx, oy * sy, r.width * sx, r.height * sy, r.x / rw, r.y / rh, r.right() / rw,
                  r.bottom() / rh, vertexColors(), state.alpha);
        renderer.addQuad(v, data, state.blend);
    } else {
        auto f = _texture->filtered(state.filters);
        if (!f.texture) return;
        buildQuad(v, state.matrix, -f.padding * sx, -f.padding * sy, f.texture->width() * sx, f.texture->height() * sy,
                  0, 0, 1, 1, vertexColors(), state.alpha);
        renderer.addQuad(v, f.texture->data(), state.blend);
    }
    renderDebugArea(renderer);
}

}  // namespace engine
