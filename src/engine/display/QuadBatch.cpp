/*
 * Keeps finished corners of quads and images and replays them on each render. Adding applies the
 * object's own transform, colours and alpha, so later changes to that object do not reach the
 * batch. Stored corners are in batch space; getBounds() and render() apply the batch's placement
 * on top. Entries are drawn in the order they were added, until reset() drops them.
 */
#include "engine/display/QuadBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Texture.h"

namespace engine {

void QuadBatch::addQuad(const Quad& quad) {
    Entry e;
    std::array<Color, 4> colors;
    for (int i = 0; i < 4; ++i) {
        colors[std::size_t(i)] = Color::rgb(quad.getVertexColor(i));
        // Vertex alpha comes back as a byte over 255, so scaling and rounding restores the stored
        // byte exactly.
        colors[std::size_t(i)].a = static_cast<std::uint8_t>(std::lround(quad.getVertexAlpha(i) * 255));
    }
    // Bounds in the quad's own space are its unscaled size; its transform is applied once, by
    // buildQuad().
    Rectangle b = quad.getBounds(&quad);
    Image::buildQuad(e.corners, quad.transformationMatrix(), 0, 0, b.width, b.height, 0, 0, 0, 0, colors, quad.alpha());
    _quads.push_back(std::move(e));
    setRequiresRedraw();
}

void QuadBatch::addImage(const Image& image) {
    const auto& tex = image.texture();
    // Without a usable texture the image is added as a plain coloured rectangle.
    if (!tex || tex->disposed()) return addQuad(image);
    Entry e;
    std::array<Color, 4> colors;
    for (int i = 0; i < 4; ++i) {
        colors[std::size_t(i)] = Color::rgb(image.getVertexColor(i));
        colors[std::size_t(i)].a = static_cast<std::uint8_t>(std::lround(image.getVertexAlpha(i) * 255));
    }
    const Rectangle size = image.getBounds(&image);
    const double sx = size.width / tex->width(), sy = size.height / tex->height();
    const Rectangle& r = tex->region();
    double ox = 0, oy = 0;
    if (const auto& f = tex->frame()) {
        // The frame's position is negated to get the offset of the stored part: a frame x of -5
        // moves it 5 to the right.
        ox = -f->x;
        oy = -f->y;
    }
    const double rw = tex->data()->width(), rh = tex->data()->height();
    // Texture coordinates are fractions of the whole texture data: a region starting at 64 in a
    // width of 256 begins at 0.25.
    Image::buildQuad(e.corners, image.transformationMatrix(), ox * sx, oy * sy, r.width * sx, r.height * sy, r.x / rw,
                     r.y / rh, r.right() / rw, r.bottom() / rh, colors, image.alpha());
    // The entry shares ownership of the data, so it can outlive the image.
    e.texture = tex->data();
    _quads.push_back(std::move(e));
    setRequiresRedraw();
}

void QuadBatch::reset() {
    _quads.clear();
    setRequiresRedraw();
}

Rectangle QuadBatch::getBounds(const DisplayObject* targetSpace) const {
    Matrix m = getTransformationMatrix(targetSpace);
    // Without corners the loop below would leave infinities, so an empty batch is a point at its
    // origin.
    if (_quads.empty()) {
        Point p = m.transform(0, 0);
        return {p.x, p.y, 0, 0};
    }
    double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
    for (auto& q : _quads)
        for (auto& v : q.corners) {
            Point p = m.transform(v.x, v.y);
            l = std::min(l, p.x);
            t = std::min(t, p.y);
            r = std::max(r, p.x);
            b = std::max(b, p.y);
        }
    return {l, t, r - l, b - t};
}

void QuadBatch::render(Renderer& renderer, const RenderState& state) const {
    for (auto& q : _quads) {
        Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            // Works on a copy, because writing back would apply the matrix and alpha again on the
            // next render.
            v[i] = q.corners[i];
            Point p = state.matrix.transform(v[i].x, v[i].y);
            v[i].x = static_cast<float>(p.x);
            v[i].y = static_cast<float>(p.y);
            // The batch's alpha multiplies the one stored at adding time: 200 at 0.5 is drawn as
            // 100.
            v[i].a = static_cast<std::uint8_t>(std::lround(v[i].a * state.alpha));
        }
        renderer.addQuad(v, q.texture, state.blend);
    }
    renderDebugArea(renderer);
}

}  // namespace engine
