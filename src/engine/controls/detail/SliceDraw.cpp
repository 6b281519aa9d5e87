/*
 * Draws a texture as a grid of quads whose source and destination cells are sized independently,
 * so some can stretch while others keep their size. stretchCuts gives four destination cuts for an
 * axis, and drawSlices pairs each source interval with the destination interval of the same index.
 * The destination lists must therefore be at least as long as the source lists.
 */
#include "engine/controls/detail/SliceDraw.h"

#include <array>

#include "engine/display/Image.h"
#include "engine/display/Renderer.h"
#include "engine/display/Texture.h"

namespace engine::detail {

std::vector<double> stretchCuts(double first, double last, double size) {
    // Still four cuts, so the grid can be indexed as usual; every cell is empty and gets skipped.
    if (size <= 0) return {0, 0, 0, 0};
    // Caps of 10 and 30 in a size of 20 give k = 0.5 and the cuts 0, 5, 5, 20: the middle is
    // empty.
    if (first + last > size) {
        const double k = size / (first + last);
        first *= k;
        last *= k;
    }
    return {0, first, size - last, size};
}

void drawSlices(Renderer& renderer, const RenderState& state, const std::shared_ptr<Texture>& texture,
                const std::vector<double>& srcX, const std::vector<double>& srcY, const std::vector<double>& dstX,
                const std::vector<double>& dstY) {
    if (!texture || texture->disposed()) return;
    std::shared_ptr<Texture> tex = texture;
    double pad = 0;
    if (!state.filters.empty()) {
        auto f = texture->filtered(state.filters.toVector());
        if (!f.texture) return;
        tex = f.texture;
        pad = f.padding;
    }
    // The stored part of the texture in the root's pixels; a filtered copy is a root of its own.
    const Rectangle r = state.filters.empty() ? tex->region() : Rectangle(0, 0, tex->width(), tex->height());
    const double rw = tex->data()->width(), rh = tex->data()->height();
    if (rw <= 0 || rh <= 0) return;
    std::array<Color, 4> white;
    for (std::size_t j = 0; j + 1 < srcY.size(); ++j) {
        for (std::size_t i = 0; i + 1 < srcX.size(); ++i) {
            double x0 = dstX[i], x1 = dstX[i + 1], y0 = dstY[j], y1 = dstY[j + 1];
            double u0 = srcX[i], u1 = srcX[i + 1], v0 = srcY[j], v1 = srcY[j + 1];
            // Tested before the padding is added, which would otherwise give an empty outer slice
            // a width.
            if (x1 <= x0 || y1 <= y0 || u1 <= u0 || v1 <= v0) continue;
            // A filter's padding widens the outer slices so the glow around the edges shows.
            if (pad > 0) {
                if (i == 0) x0 -= pad, u0 -= pad;
                if (i + 2 == srcX.size()) x1 += pad, u1 += pad;
                if (j == 0) y0 -= pad, v0 -= pad;
                if (j + 2 == srcY.size()) y1 += pad, v1 += pad;
                // The picture starts pad pixels into the filtered copy. With pad 4, a first slice
                // from 0 to 10 reads from 0 to 14.
                u0 += pad, u1 += pad, v0 += pad, v1 += pad;
            }
            Vertex v[4];
            Image::buildQuad(v, state.matrix, x0, y0, x1 - x0, y1 - y0, (r.x + u0) / rw, (r.y + v0) / rh,
                             (r.x + u1) / rw, (r.y + v1) / rh, white, state.alpha);
            renderer.addQuad(v, tex->data(), state.blend);
        }
    }
}

}  // namespace engine::detail
