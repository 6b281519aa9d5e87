#include "engine/display/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <set>

#include "engine/core/Trace.h"
#include "engine/display/Texture.h"
#include "engine/display/detail/BlendCopy.h"
#include "engine/display/detail/SurfacePixels.h"
#include "engine/display/detail/WindowPresenter.h"

namespace engine {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(sizeof(Vertex) == 4 * sizeof(float) + 4, "draw lists compare vertices byte for byte");
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
std::uint64_t g_nextGeneration = 0;
std::set<std::uint64_t>& liveRenderers() {
    static std::set<std::uint64_t> live;
    return live;
}

// SDL's software renderer copies a textured quad as a rectangle when its corners
// are axis-aligned, its colour is uniform and its shared diagonal runs from the
// top-left to the bottom-right on screen. It takes the source rectangle from the
// texture coordinates of those two corners by truncation: x = (int)(u_start · w),
// width = (int)(u_end · w − x), a negative width mirroring. A coordinate a float's
// rounding short of its texel edge (x / w rarely is exact) so loses a texel, or
// starts one early, and a one-texel region gets width 0: SDL then fills the
// rectangle with the vertex colour instead of the texture. Its triangle filler
// truncates the same way. So every corner on a texel edge is moved onto the edge
// from the side truncation needs, and a region SDL would copy as empty is widened
// to the texel it lies in.
constexpr double kEdgeTolerance = 1.0 / 1024;  // texels; far above a float's rounding

// The float closest to edge / size whose exact product with size is on the edge
// or past it in the direction asked (what SDL computes is then never short of it).
float onEdge(double edge, double size, bool up) {
    float u = static_cast<float>(edge / size);
    const float away = up ? 2.0f : -1.0f;
    const float back = up ? -1.0f : 2.0f;
    while (up ? double(u) * size < edge : double(u) * size > edge) u = std::nextafter(u, away);
    for (float prev = std::nextafter(u, back); up ? double(prev) * size >= edge : double(prev) * size <= edge;
         prev = std::nextafter(u, back))
        u = prev;
    return u;
}

// Towards zero, without a library call (std::trunc is one on the baseline instruction set).
double truncated(double t) { return double(static_cast<std::int64_t>(t)); }

// A coordinate moved onto the texel edge it rounds to, from the side asked;
// unchanged when it is not on an edge or already on the right side of it.
float snapped(float u, double size, bool up) {
    const double t = double(u) * size;
    const double edge = t >= 0 ? truncated(t + 0.5) : -truncated(0.5 - t);
    if (up ? t >= edge : t <= edge) return u;
    if (std::abs(t - edge) > kEdgeTolerance) return u;
    return onEdge(edge, size, up);
}

// One axis of a quad: `start` and `end` are the coordinates of the corners SDL
// copies from and to; every corner holding one of them gets the fitted value.
void fitAxis(Vertex* q, float Vertex::*axis, int startCorner, int endCorner, double size, bool blit) {
    const float start = q[startCorner].*axis, end = q[endCorner].*axis;
    // Far outside the texture (or not a number) there is no texel to fit to.
    constexpr float kFar = 1e6f;
    if (start == end || !(std::abs(start) < kFar && std::abs(end) < kFar)) return;
    const bool forward = end > start;
    float s = snapped(start, size, true);
    // A mirrored copy's width is negative and truncated towards zero: its end must
    // lie on its edge or below it.
    float e = snapped(end, size, forward || !blit);
    if (blit && truncated(double(e) * size - truncated(double(s) * size)) == 0) {
        // Less than a texel: copy the whole texel the region lies in.
        const double mid = (double(start) + double(end)) / 2 * size;
        const double k = std::clamp(std::floor(mid), 0.0, std::max(0.0, size - 1));
        s = onEdge(forward ? k : k + 1, size, true);
        e = onEdge(forward ? k + 1 : k, size, forward);
    }
    if (s == start && e == end) return;
    for (int i = 0; i < 4; ++i) {
        float& v = q[i].*axis;
        if (v == start)
            v = s;
        else if (v == end)
            v = e;
    }
}

// Fits the texture coordinates of a quad in the corner order of addQuad (top-left,
// top-right, bottom-left, bottom-right before the transform) to what SDL's
// software renderer does with it.
void fitToSoftwareRenderer(Vertex* q, int texWidth, int texHeight) {
    if (texWidth <= 0 || texHeight <= 0) return;
    const bool aligned = q[0].x == q[2].x && q[1].x == q[3].x && q[0].y == q[1].y && q[2].y == q[3].y;
    const bool transposed = q[0].x == q[1].x && q[2].x == q[3].x && q[0].y == q[2].y && q[1].y == q[3].y;
    int start = 0, end = 3;
    bool blit = false;
    if (aligned || transposed) {
        const auto rgba = [](const Vertex& v) {
            std::uint32_t c;
            std::memcpy(&c, &v.r, sizeof c);
            return c;
        };
        const bool uniform = rgba(q[0]) == rgba(q[1]) && rgba(q[0]) == rgba(q[2]) && rgba(q[0]) == rgba(q[3]);
        if (uniform && q[0].x < q[3].x && q[0].y < q[3].y) {
            blit = true;
        } else if (uniform && q[3].x < q[0].x && q[3].y < q[0].y) {
            blit = true;
            start = 3;
            end = 0;
        }
    }
    fitAxis(q, &Vertex::u, start, end, texWidth, blit);
    fitAxis(q, &Vertex::v, start, end, texHeight, blit);
}

// addQuad's two triangles, sharing the corner 0 to corner 3 diagonal.
constexpr int kQuad[6] = {0, 1, 3, 0, 3, 2};

// A quad SDL's software renderer copies as a rectangle at its own size (see
// above): a uniform colour, corners from the top-left to the bottom-right, and
// a source rectangle, by SDL's truncation, of the size of the target
// rectangle, whose corner and size SDL truncates too. Null for any other quad,
// a mirrored copy among them.
struct OwnCopy {
    detail::BlendCopyRect source;
    int x = 0, y = 0;
    detail::Modulation mod;
};

std::optional<OwnCopy> ownCopyOf(const Vertex* q, int texWidth, int texHeight) {
    if (std::memcmp(&q[0].r, &q[1].r, 4) != 0 || std::memcmp(&q[0].r, &q[2].r, 4) != 0 ||
        std::memcmp(&q[0].r, &q[3].r, 4) != 0)
        return std::nullopt;
    if (!(q[0].x == q[2].x && q[1].x == q[3].x && q[0].y == q[1].y && q[2].y == q[3].y)) return std::nullopt;
    if (!(q[0].x < q[3].x && q[0].y < q[3].y)) return std::nullopt;
    constexpr float kFar = 1e6f;
    const auto within = [](float f) { return std::abs(f) < kFar; };
    if (!within(q[0].x) || !within(q[0].y) || !within(q[3].x) || !within(q[3].y)) return std::nullopt;
    if (!within(q[0].u) || !within(q[0].v) || !within(q[3].u) || !within(q[3].v)) return std::nullopt;
    const int sx = int(q[0].u * float(texWidth)), sy = int(q[0].v * float(texHeight));
    const int sw = int(q[3].u * float(texWidth) - float(sx)), sh = int(q[3].v * float(texHeight) - float(sy));
    // The target rectangle by truncation as well, its corner and its size each.
    const int w = int(q[3].x - q[0].x), h = int(q[3].y - q[0].y);
    if (w <= 0 || h <= 0) return std::nullopt;
    if (sw != w || sh != h) return std::nullopt;
    // A rectangle reaching outside the texture is SDL's to clip.
    if (sx < 0 || sy < 0 || sx + w > texWidth || sy + h > texHeight) return std::nullopt;
    OwnCopy copy;
    copy.source = {sx, sy, w, h};
    copy.x = int(q[0].x);
    copy.y = int(q[0].y);
    copy.mod = {q[0].r, q[0].g, q[0].b, q[0].a};
    return copy;
}

SDL_BlendMode toSdl(BlendMode b) {
    switch (b) {
        case BlendMode::Add:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MOD;
        case BlendMode::None:
            return SDL_BLENDMODE_NONE;
        default:
            return SDL_BLENDMODE_BLEND;
    }
}
}  // namespace

std::unique_ptr<Renderer> Renderer::createHeadless(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        trace(std::string("cannot create the drawing surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        trace(std::string("cannot create the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(sdl, surface));
}

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    auto renderer = createHeadless(width, height);
    if (renderer) renderer->_presenter = std::make_unique<detail::WindowPresenter>(window);
    return renderer;
}

Renderer::Renderer(SDL_Renderer* borrowed) : Renderer(borrowed, nullptr) { _owned = false; }

Renderer::Renderer(SDL_Renderer* sdl, SDL_Surface* surface)
    : _sdl(sdl), _surface(surface), _owned(true), _generation(++g_nextGeneration) {
    liveRenderers().insert(_generation);
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(_sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool Renderer::windowPointToOutput(int windowX, int windowY, double& x, double& y) const {
    if (!_presenter) return false;
    _presenter->toFrame(windowX, windowY, _surface->w, _surface->h, x, y);
    return true;
}

Renderer::~Renderer() {
    liveRenderers().erase(_generation);
    _frame.clear();
    if (_picture) SDL_DestroyTexture(_picture);
    if (_owned) {
        SDL_DestroyRenderer(_sdl);
        if (_surface) SDL_FreeSurface(_surface);
    }
}

bool Renderer::isAlive(std::uint64_t generation) { return liveRenderers().count(generation) != 0; }

int Renderer::width() const {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(_sdl, &w, &h);
    if (w <= 0) SDL_GetRendererOutputSize(_sdl, &w, &h);
    return w;
}

int Renderer::height() const {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(_sdl, &w, &h);
    if (h <= 0) SDL_GetRendererOutputSize(_sdl, &w, &h);
    return h;
}

void Renderer::fixOutputSize(int width, int height) {
    // Through a window's surface the output is the surface, of a fixed size already.
    if (_presenter) return;
    if (width > 0 && height > 0) SDL_RenderSetLogicalSize(_sdl, width, height);
}

bool Renderer::outputSizeFixed() const {
    if (_presenter) return true;
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(_sdl, &w, &h);
    return w > 0 && h > 0;
}

void Renderer::begin(Color clear) {
    _frame.clear();
    _frame.background = clear;
    _clips.clear();
}

namespace {
// Whether the two ranges hold the same bytes.
template <typename T>
bool sameBytes(const T* a, const T* b, std::size_t count) {
    return count == 0 || std::memcmp(a, b, count * sizeof(T)) == 0;
}
}  // namespace

// Bounds of vertices in pixels.
struct Renderer::Bounds {
    double l = std::numeric_limits<double>::infinity(), t = l, r = -l, b = -l;
    void add(const Vertex& v) {
        l = std::min(l, double(v.x));
        t = std::min(t, double(v.y));
        r = std::max(r, double(v.x));
        b = std::max(b, double(v.y));
    }
    void add(const Bounds& o) {
        l = std::min(l, o.l);
        t = std::min(t, o.t);
        r = std::max(r, o.r);
        b = std::max(b, o.b);
    }
    [[nodiscard]] bool empty() const { return !(l <= r && t <= b); }
};

bool Renderer::DrawList::sameAs(const DrawList& other) const {
    const std::size_t n = pictureBatches();
    if (background != other.background || width != other.width || height != other.height ||
        n != other.pictureBatches())
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (!(batches[i] == other.batches[i])) return false;
    const std::size_t vertexCount = n < batches.size() ? std::size_t(batches[n].firstVertex) : vertices.size();
    const std::size_t indexCount = n < batches.size() ? std::size_t(batches[n].firstIndex) : indices.size();
    const std::size_t otherVertices =
        n < other.batches.size() ? std::size_t(other.batches[n].firstVertex) : other.vertices.size();
    const std::size_t otherIndices =
        n < other.batches.size() ? std::size_t(other.batches[n].firstIndex) : other.indices.size();
    return vertexCount == otherVertices && indexCount == otherIndices &&
           sameBytes(vertices.data(), other.vertices.data(), vertexCount) &&
           sameBytes(indices.data(), other.indices.data(), indexCount);
}

void Renderer::DrawList::clear() {
    batches.clear();
    textures.clear();
    vertices.clear();
    indices.clear();
    overlayBatch = 0;
    hasOverlay = false;
}

void Renderer::beginOverlay() {
    if (_recording || _frame.hasOverlay) return;
    _frame.hasOverlay = true;
    _frame.overlayBatch = _frame.batches.size();
}

std::optional<std::vector<Renderer::ClipRect>> Renderer::changedAreas(const DrawList& now, const DrawList& before) {
    if (now.background != before.background || now.width != before.width || now.height != before.height)
        return std::nullopt;
    const auto sameBatch = [](const DrawList& a, std::size_t i, const DrawList& b, std::size_t j) {
        const Batch &x = a.batches[i], &y = b.batches[j];
        return x.texture == y.texture && x.blend == y.blend && x.clip == y.clip && x.vertexCount == y.vertexCount &&
               x.indexCount == y.indexCount &&
               sameBytes(a.vertices.data() + x.firstVertex, b.vertices.data() + y.firstVertex,
                         std::size_t(x.vertexCount)) &&
               sameBytes(a.indices.data() + x.firstIndex, b.indices.data() + y.firstIndex, std::size_t(x.indexCount));
    };
    std::vector<Bounds> changed;
    const auto batchBounds = [&changed](const DrawList& list, std::size_t i) {
        const Batch& batch = list.batches[i];
        Bounds bounds;
        for (int k = 0; k < batch.vertexCount; ++k) bounds.add(list.vertices[std::size_t(batch.firstVertex + k)]);
        if (!bounds.empty()) changed.push_back(bounds);
    };
    // The pictures: equal batches at the front and at the back, the rest changed.
    const std::size_t nowCount = now.pictureBatches(), beforeCount = before.pictureBatches();
    std::size_t front = 0;
    while (front < nowCount && front < beforeCount && sameBatch(now, front, before, front)) ++front;
    std::size_t back = 0;
    while (back < nowCount - front && back < beforeCount - front &&
           sameBatch(now, nowCount - 1 - back, before, beforeCount - 1 - back))
        ++back;
    const std::size_t nowMiddle = nowCount - front - back, beforeMiddle = beforeCount - front - back;
    for (std::size_t k = 0; k < std::max(nowMiddle, beforeMiddle); ++k) {
        const std::size_t i = front + k;
        const bool pair = k < nowMiddle && k < beforeMiddle;
        if (pair) {
            const Batch &x = now.batches[i], &y = before.batches[i];
            // The same run of triangles with some moved: only those count.
            if (x.texture == y.texture && x.blend == y.blend && x.clip == y.clip &&
                x.vertexCount == y.vertexCount && x.indexCount == y.indexCount &&
                sameBytes(now.indices.data() + x.firstIndex, before.indices.data() + y.firstIndex,
                          std::size_t(x.indexCount))) {
                const Vertex* a = now.vertices.data() + x.firstVertex;
                const Vertex* b = before.vertices.data() + y.firstVertex;
                const int* index = now.indices.data() + x.firstIndex;
                for (int t = 0; t + 3 <= x.indexCount; t += 3) {
                    bool same = true;
                    for (int c = 0; c < 3 && same; ++c) {
                        const int v = index[t + c];
                        same = v >= 0 && v < x.vertexCount && sameBytes(a + v, b + v, 1);
                    }
                    if (same) continue;
                    Bounds was, is;
                    for (int c = 0; c < 3; ++c) {
                        const int v = index[t + c];
                        if (v < 0 || v >= x.vertexCount) return std::nullopt;
                        is.add(a[v]);
                        was.add(b[v]);
                    }
                    changed.push_back(is);
                    changed.push_back(was);
                }
                continue;
            }
        }
        if (k < nowMiddle) batchBounds(now, i);
        if (k < beforeMiddle) batchBounds(before, i);
    }
    // The overlays are drawn again with every frame.
    for (std::size_t i = nowCount; i < now.batches.size(); ++i) batchBounds(now, i);
    for (std::size_t i = beforeCount; i < before.batches.size(); ++i) batchBounds(before, i);
    return areasOf(changed, now.width, now.height);
}

std::optional<std::vector<Renderer::ClipRect>> Renderer::areasOf(const std::vector<Bounds>& changed, int width,
                                                                 int height) {
    std::vector<ClipRect> areas;
    if (changed.empty() || width <= 0 || height <= 0) return areas;
    // Whole pixels, with one to spare on each side for the rasteriser's rounding.
    std::vector<ClipRect> pixels;
    for (const Bounds& c : changed) {
        if (!(std::isfinite(c.l) && std::isfinite(c.t) && std::isfinite(c.r) && std::isfinite(c.b))) return std::nullopt;
        const int l = std::max(0, int(std::floor(std::max(c.l, -2.0))) - 1);
        const int t = std::max(0, int(std::floor(std::max(c.t, -2.0))) - 1);
        const int r = std::min(width, int(std::ceil(std::min(c.r, double(width) + 2))) + 1);
        const int b = std::min(height, int(std::ceil(std::min(c.b, double(height) + 2))) + 1);
        if (r > l && b > t) pixels.push_back(ClipRect{l, t, r - l, b - t});
    }
    if (pixels.empty()) return areas;
    // Tiles of the output touched by a change, gathered into rectangles: runs
    // along each row, joined with the same run of the row above. Scattered
    // changes take coarser tiles, until a few rectangles hold them.
    constexpr std::size_t kMaxAreas = 12;
    for (int tile : {32, 64, 128}) {
        const int columns = (width + tile - 1) / tile, rows = (height + tile - 1) / tile;
        std::vector<char> marked(std::size_t(columns) * std::size_t(rows), 0);
        for (const ClipRect& p : pixels)
            for (int y = p.y / tile; y <= (p.y + p.h - 1) / tile; ++y)
                for (int x = p.x / tile; x <= (p.x + p.w - 1) / tile; ++x) marked[std::size_t(y * columns + x)] = 1;
        areas.clear();
        std::vector<std::size_t> open;  // the rectangles that reach the row above, by index
        for (int y = 0; y < rows; ++y) {
            std::vector<std::size_t> reaching;
            for (int x = 0; x < columns;) {
                if (!marked[std::size_t(y * columns + x)]) {
                    ++x;
                    continue;
                }
                int end = x;
                while (end < columns && marked[std::size_t(y * columns + end)]) ++end;
                const ClipRect run{x * tile, y * tile, std::min(width, end * tile) - x * tile,
                                   std::min(height, (y + 1) * tile) - y * tile};
                bool joined = false;
                for (std::size_t i : open) {
                    ClipRect& above = areas[i];
                    if (above.x == run.x && above.w == run.w && above.y + above.h == run.y) {
                        above.h += run.h;
                        reaching.push_back(i);
                        joined = true;
                        break;
                    }
                }
                if (!joined) {
                    areas.push_back(run);
                    reaching.push_back(areas.size() - 1);
                }
                x = end;
            }
            open = std::move(reaching);
        }
        if (areas.size() <= kMaxAreas) return areas;
    }
    // Changes everywhere: their bounds.
    ClipRect all = pixels.front();
    for (const ClipRect& p : pixels) {
        const int l = std::min(all.x, p.x), t = std::min(all.y, p.y);
        const int r = std::max(all.x + all.w, p.x + p.w), b = std::max(all.y + all.h, p.y + p.h);
        all = ClipRect{l, t, r - l, b - t};
    }
    return std::vector<ClipRect>{all};
}

bool Renderer::end(Present present) {
    _frame.width = width();
    _frame.height = height();
    if (present == Present::IfChanged && _lastValid && _frame.sameAs(_last)) {
        _frame.clear();
        ++_framesSkipped;
        return false;
    }
    std::optional<std::vector<ClipRect>> areas;
    if (present == Present::IfChanged && _lastValid) areas = changedAreas(_frame, _last);
    // Joining two areas makes one larger box that can cut a copy neither cut
    // alone, and an area grown to hold a copy can come to overlap another: on a
    // software renderer the two steps repeat until no area changes.
    while (areas) {
        if (_software)
            for (auto& area : *areas) holdWholeCopies(_frame, area);
        const std::size_t count = areas->size();
        if (joinOverlapping(*areas, _frame.width, _frame.height)) areas.reset();
        if (!_software || !areas || areas->size() == count) break;
    }
    draw(_frame, areas);
    ++_framesDrawn;
    // The frame drawn becomes the one to compare with; the old buffers are reused.
    std::swap(_frame, _last);
    _last.textures.clear();
    _lastValid = true;
    _frame.clear();
    return true;
}

std::vector<Rectangle> Renderer::lastDrawnAreas() const {
    std::vector<Rectangle> out;
    for (const auto& a : _lastAreas) out.emplace_back(double(a.x), double(a.y), double(a.w), double(a.h));
    return out;
}

double Renderer::lastDrawnPixels() const {
    double n = 0;
    for (const auto& a : _lastAreas) n += double(a.w) * double(a.h);
    return n;
}

void Renderer::holdWholeCopies(const DrawList& list, ClipRect& area) {
    // SDL's software renderer copies an axis-aligned textured pair of
    // triangles as a scaled rectangle, and a copy cut by the clip rectangle
    // samples its picture from another origin: a copy that reaches into the
    // area is drawn whole, so the area grows to hold it.
    if (area.w <= 0 || area.h <= 0) return;
    std::vector<Bounds> copies;
    for (std::size_t n = 0; n < list.batches.size(); ++n) {
        const Batch& b = list.batches[n];
        const auto& texture = list.textures[n];
        if (b.texture == 0 || !texture) continue;
        const double texWidth = texture->width(), texHeight = texture->height();
        const Vertex* v = list.vertices.data() + b.firstVertex;
        const int* index = list.indices.data() + b.firstIndex;
        for (int i = 0; i + 6 <= b.indexCount; i += 6) {
            Bounds pair;
            bool valid = true;
            for (int k = 0; k < 6 && valid; ++k) {
                valid = index[i + k] >= 0 && index[i + k] < b.vertexCount;
                if (valid) pair.add(v[index[i + k]]);
            }
            if (!valid || pair.empty()) continue;
            bool rect = true;
            for (int k = 0; k < 6 && rect; ++k) {
                const Vertex& c = v[index[i + k]];
                rect = (double(c.x) == pair.l || double(c.x) == pair.r) && (double(c.y) == pair.t || double(c.y) == pair.b);
            }
            if (!rect) continue;
            // A copy at whole pixels of its picture's own size is cut exactly.
            float u0 = v[index[i]].u, u1 = u0, v0 = v[index[i]].v, v1 = v0;
            for (int k = 1; k < 6; ++k) {
                const Vertex& c = v[index[i + k]];
                u0 = std::min(u0, c.u);
                u1 = std::max(u1, c.u);
                v0 = std::min(v0, c.v);
                v1 = std::max(v1, c.v);
            }
            const auto whole = [](double x) { return std::abs(x - std::round(x)) < 1e-3; };
            if (std::abs((pair.r - pair.l) - double(u1 - u0) * texWidth) < 1e-3 &&
                std::abs((pair.b - pair.t) - double(v1 - v0) * texHeight) < 1e-3 && whole(pair.l) && whole(pair.t))
                continue;
            copies.push_back(pair);
        }
    }
    for (bool grown = true; grown;) {
        grown = false;
        for (const Bounds& c : copies) {
            const double l = std::floor(c.l) - 1, t = std::floor(c.t) - 1, r = std::ceil(c.r) + 1, b = std::ceil(c.b) + 1;
            const bool meets = r > area.x && l < area.x + area.w && b > area.y && t < area.y + area.h;
            const bool inside = l >= area.x && t >= area.y && r <= area.x + area.w && b <= area.y + area.h;
            if (!meets || inside) continue;
            const int nl = std::max(0, std::min(area.x, int(l))), nt = std::max(0, std::min(area.y, int(t)));
            const int nr = std::min(list.width, std::max(area.x + area.w, int(r)));
            const int nb = std::min(list.height, std::max(area.y + area.h, int(b)));
            if (nl == area.x && nt == area.y && nr == area.x + area.w && nb == area.y + area.h) continue;
            area = ClipRect{nl, nt, nr - nl, nb - nt};
            grown = true;
        }
    }
}

bool Renderer::joinOverlapping(std::vector<ClipRect>& areas, int width, int height) {
    // Areas that overlap become one (a pixel is drawn once); areas that cover
    // the output as much as a whole frame make it one.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < areas.size() && !joined; ++j) {
                const ClipRect &a = areas[i], &b = areas[j];
                if (a.x >= b.x + b.w || b.x >= a.x + a.w || a.y >= b.y + b.h || b.y >= a.y + a.h) continue;
                const int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
                const int r = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
                areas[i] = ClipRect{l, t, r - l, bottom - t};
                areas.erase(areas.begin() + std::ptrdiff_t(j));
                joined = true;
            }
    }
    double covered = 0;
    for (const auto& a : areas) covered += double(a.w) * double(a.h);
    return covered >= 0.9 * double(width) * double(height);
}

SDL_Texture* Renderer::picture(int width, int height) {
    if (_picture && _pictureWidth == width && _pictureHeight == height) return _picture;
    if (_picture) SDL_DestroyTexture(_picture);
    _picture = SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width, height);
    _pictureWidth = width;
    _pictureHeight = height;
    if (_picture) SDL_SetTextureBlendMode(_picture, SDL_BLENDMODE_NONE);
    return _picture;
}

void Renderer::draw(DrawList& list, const std::optional<std::vector<ClipRect>>& areas) {
    _drawCalls = 0;
    _ownCopiesDrawn = 0;
    const ClipRect whole{0, 0, list.width, list.height};
    // A window's frames go into the kept picture first, a surface holds its own.
    SDL_Texture* target = nullptr;
    if (!_surface) {
        target = picture(list.width, list.height);
        // Without a picture to keep, every frame is drawn whole.
        if (!target || SDL_SetRenderTarget(_sdl, target) != 0) target = nullptr;
    }
    const bool partial = areas && (_surface || target);
    _lastAreas.clear();
    if (partial) {
        for (const auto& a : *areas)
            if (a.w > 0 && a.h > 0) _lastAreas.push_back(a);
    } else {
        _lastAreas.push_back(whole);
    }
    const auto intersect = [](const ClipRect& a, const ClipRect& b) {
        const int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
        const int r = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
        return ClipRect{l, t, std::max(0, r - l), std::max(0, bottom - t)};
    };
    std::vector<Bounds> batchBounds;
    if (partial) {
        batchBounds.resize(list.batches.size());
        for (std::size_t i = 0; i < list.batches.size(); ++i) {
            const Batch& b = list.batches[i];
            for (int k = 0; k < b.vertexCount; ++k) batchBounds[i].add(list.vertices[std::size_t(b.firstVertex + k)]);
        }
    }
    // Textures reach the renderer once a frame, whatever the areas.
    std::vector<SDL_Texture*> textures(list.batches.size(), nullptr);
    for (std::size_t i = 0; i < list.batches.size(); ++i)
        if (list.textures[i]) textures[i] = list.textures[i]->gpu(*this);
    // Into a surface at its own scale, the blended copies are drawn here (the
    // bytes SDL draws, much faster), the rest by SDL in order.
    const bool own = ownCopies();
    bool queued = true;  // whether SDL may hold drawing not yet done
    for (const ClipRect& drawn : _lastAreas) {
        SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_sdl, list.background.r, list.background.g, list.background.b, list.background.a);
        SDL_RenderSetClipRect(_sdl, nullptr);
        if (partial) {
            const SDL_Rect rect{drawn.x, drawn.y, drawn.w, drawn.h};
            SDL_RenderFillRect(_sdl, &rect);
        } else {
            SDL_RenderClear(_sdl);
        }
        queued = true;
        std::optional<ClipRect> applied;
        for (std::size_t i = 0; i < list.batches.size(); ++i) {
            const Batch& b = list.batches[i];
            std::optional<ClipRect> clip = b.clip;
            if (partial) {
                // A batch wholly outside the area draws nothing there.
                const Bounds& bounds = batchBounds[i];
                if (bounds.empty() || bounds.r < drawn.x - 1 || bounds.l > drawn.x + drawn.w + 1 ||
                    bounds.b < drawn.y - 1 || bounds.t > drawn.y + drawn.h + 1)
                    continue;
                clip = intersect(b.clip ? *b.clip : whole, drawn);
                if (clip->w == 0 || clip->h == 0) continue;
            }
            SDL_Texture* tex = textures[i];
            if (list.textures[i]) {
                if (!tex) continue;
                SDL_SetTextureBlendMode(tex, toSdl(b.blend));
            } else {
                SDL_SetRenderDrawBlendMode(_sdl, toSdl(b.blend));
            }
            if (clip != applied) {
                if (clip) {
                    const SDL_Rect rect{clip->x, clip->y, clip->w, clip->h};
                    SDL_RenderSetClipRect(_sdl, &rect);
                } else {
                    SDL_RenderSetClipRect(_sdl, nullptr);
                }
                applied = clip;
            }
            if (own && list.textures[i] && b.blend == BlendMode::Normal)
                drawOwnCopies(list, b, *list.textures[i], tex, clip ? *clip : whole, queued);
            else {
                SDL_RenderGeometry(_sdl, tex, reinterpret_cast<const SDL_Vertex*>(list.vertices.data() + b.firstVertex),
                                   b.vertexCount, list.indices.data() + b.firstIndex, b.indexCount);
                queued = true;
            }
            ++_drawCalls;
        }
    }
    list.textures.clear();
    SDL_RenderSetClipRect(_sdl, nullptr);
    if (_surface) {
        SDL_RenderFlush(_sdl);
        if (_presenter) {
            std::vector<SDL_Rect> shown;
            for (const auto& a : _lastAreas) shown.push_back(SDL_Rect{a.x, a.y, a.w, a.h});
            _presenter->present(_surface, shown, !partial);
        }
        return;
    }
    if (target) {
        // The kept picture onto the window (its bands black), as it is.
        SDL_SetRenderTarget(_sdl, nullptr);
        SDL_SetRenderDrawColor(_sdl, 0, 0, 0, 255);
        SDL_RenderClear(_sdl);
        SDL_RenderCopy(_sdl, target, nullptr, nullptr);
    }
    SDL_RenderPresent(_sdl);
}

bool Renderer::ownCopies() const {
    if (!_surface || !_ownCopies || SDL_MUSTLOCK(_surface) || _surface->format->format != SDL_PIXELFORMAT_RGBA32)
        return false;
    float sx = 0, sy = 0;
    SDL_RenderGetScale(_sdl, &sx, &sy);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(_sdl, &viewport);
    return sx == 1.0f && sy == 1.0f && viewport.x == 0 && viewport.y == 0 && viewport.w == _surface->w &&
           viewport.h == _surface->h;
}

void Renderer::drawOwnCopies(const DrawList& list, const Batch& b, const TextureData& texture, SDL_Texture* tex,
                             const ClipRect& clip, bool& queued) {
    const Vertex* vertices = list.vertices.data() + b.firstVertex;
    const int* indices = list.indices.data() + b.firstIndex;
    detail::CopyPixels from{texture.pixels().rgba.data(), texture.width(), texture.height(), texture.width() * 4};
    if (texture.pixels().rgba.size() < std::size_t(from.pitch) * std::size_t(from.height)) from = {};
    detail::TargetPixels to{static_cast<std::uint8_t*>(_surface->pixels), _surface->w, _surface->h, _surface->pitch};
    const detail::BlendCopyRect cut{clip.x, clip.y, clip.w, clip.h};
    int given = 0;  // the indices up to here are SDL's or drawn
    const auto giveSdl = [&](int end) {
        if (end <= given) return;
        SDL_RenderGeometry(_sdl, tex, reinterpret_cast<const SDL_Vertex*>(vertices), b.vertexCount, indices + given,
                           end - given);
        queued = true;
    };
    for (int k = 0; from.pixels && k + 6 <= b.indexCount; k += 6) {
        const int corner0 = indices[k];
        if (corner0 < 0 || corner0 + 3 >= b.vertexCount) continue;
        bool quad = true;
        for (int m = 1; m < 6 && quad; ++m) quad = indices[k + m] == corner0 + kQuad[m];
        if (!quad) continue;
        const auto copy = ownCopyOf(vertices + corner0, texture.width(), texture.height());
        if (!copy) continue;
        giveSdl(k);
        given = k + 6;
        if (queued) {
            SDL_RenderFlush(_sdl);
            queued = false;
        }
        detail::blendCopy(from, copy->source, to, copy->x, copy->y, cut, copy->mod);
        ++_ownCopiesDrawn;
    }
    giveSdl(b.indexCount);
}

void Renderer::addQuad(const Vertex (&corners)[4], const std::shared_ptr<TextureData>& texture, BlendMode blend) {
    // Both triangles share the top-left to bottom-right diagonal: SDL's software
    // renderer recognises that pair as a rectangle and copies it.
    append(corners, 4, kQuad, 6, texture, blend);
}

void Renderer::addTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                            const std::shared_ptr<TextureData>& texture, BlendMode blend) {
    append(vertices, vertexCount, indices, indexCount, texture, blend);
}

void Renderer::append(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                      const std::shared_ptr<TextureData>& texture, BlendMode blend) {
    if (blend == BlendMode::Auto) blend = BlendMode::Normal;
    if (texture && texture->released()) return;
    if (_recording) {
        std::optional<Rectangle> clip;
        if (!_recordClips.empty()) clip = _recordClips.back();
        if (_recording->empty() || _recording->back().texture != texture || _recording->back().blend != blend ||
            _recording->back().clip != clip)
            _recording->push_back(RecordedBatch{texture, blend, clip, {}, {}});
        auto& batch = _recording->back();
        const int base = static_cast<int>(batch.vertices.size());
        batch.vertices.insert(batch.vertices.end(), vertices, vertices + vertexCount);
        for (int i = 0; i < indexCount; ++i) batch.indices.push_back(base + indices[i]);
        return;
    }
    const auto clip = clipRect();
    const std::uint64_t serial = texture ? texture->serial() : 0;
    auto& batches = _frame.batches;
    if (batches.empty() || batches.back().texture != serial || batches.back().blend != blend ||
        batches.back().clip != clip || (_frame.hasOverlay && batches.size() == _frame.overlayBatch)) {
        batches.push_back(Batch{serial, blend, clip, static_cast<int>(_frame.vertices.size()), 0,
                                static_cast<int>(_frame.indices.size()), 0});
        _frame.textures.push_back(texture);
    }
    Batch& batch = batches.back();
    const int base = batch.vertexCount;
    const int firstVertex = static_cast<int>(_frame.vertices.size());
    _frame.vertices.insert(_frame.vertices.end(), vertices, vertices + vertexCount);
    const std::size_t first = _frame.indices.size();
    _frame.indices.resize(first + std::size_t(indexCount));
    int* out = _frame.indices.data() + first;
    for (int i = 0; i < indexCount; ++i) out[i] = base + indices[i];
    batch.vertexCount += vertexCount;
    batch.indexCount += indexCount;
    // Quads are fitted where they reach the screen: a recording is replayed under
    // transforms that change which corner SDL copies from.
    if (_software && texture)
        fitQuads(firstVertex, vertexCount, indices, indexCount, texture->width(), texture->height());
}

void Renderer::fitQuads(int base, int vertexCount, const int* indices, int indexCount, int texWidth,
                         int texHeight) {
    // Every run of six indices in addQuad's layout over four consecutive vertices is a quad.
    for (int i = 0; i + 6 <= indexCount; i += 6) {
        const int corner0 = indices[i];
        if (corner0 < 0 || corner0 + 3 >= vertexCount) continue;
        bool quad = true;
        for (int k = 1; k < 6 && quad; ++k) quad = indices[i + k] == corner0 + kQuad[k];
        if (quad) fitToSoftwareRenderer(&_frame.vertices[std::size_t(base + corner0)], texWidth, texHeight);
    }
}

void Renderer::pushClip(const Rectangle& rect) {
    if (_recording) {
        _recordClips.push_back(_recordClips.empty() ? rect : _recordClips.back().intersection(rect));
        return;
    }
    _clips.push_back(_clips.empty() ? rect : _clips.back().intersection(rect));
}

void Renderer::popClip() {
    if (_recording) {
        if (!_recordClips.empty()) _recordClips.pop_back();
        return;
    }
    if (!_clips.empty()) _clips.pop_back();
}

std::optional<Rectangle> Renderer::currentClip() const {
    const auto& stack = _recording ? _recordClips : _clips;
    if (stack.empty()) return std::nullopt;
    return stack.back();
}

std::optional<Renderer::ClipRect> Renderer::clipRect() const {
    if (_clips.empty()) return std::nullopt;
    const Rectangle& c = _clips.back();
    // Whole pixels whose centres lie inside the rectangle.
    int l = static_cast<int>(std::lround(c.x)), t = static_cast<int>(std::lround(c.y));
    int r = static_cast<int>(std::lround(c.right())), b = static_cast<int>(std::lround(c.bottom()));
    ClipRect rect{l, t, std::max(0, r - l), std::max(0, b - t)};
    // SDL treats an empty clip as no clip: clip to a pixel outside the output instead.
    if (rect.w == 0 || rect.h == 0) rect = ClipRect{-2, -2, 1, 1};
    return rect;
}

void Renderer::beginRecording(std::vector<RecordedBatch>* out) {
    _recording = out;
    _recordClips.clear();
}

void Renderer::endRecording() {
    _recording = nullptr;
    _recordClips.clear();
}

Pixels Renderer::readPixels() {
    if (!_surface) return Pixels();
    SDL_RenderFlush(_sdl);
    return detail::copyRgbaSurface(_surface);
}

Color Renderer::pixelAt(int x, int y) {
    if (!_surface || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return Color(0, 0, 0, 0);
    SDL_RenderFlush(_sdl);
    SDL_LockSurface(_surface);
    const auto* p = static_cast<const std::uint8_t*>(_surface->pixels) + std::ptrdiff_t(y) * _surface->pitch + x * 4;
    Color c(p[0], p[1], p[2], p[3]);
    SDL_UnlockSurface(_surface);
    return c;
}

bool Renderer::savePng(const std::filesystem::path& path) {
    SDL_Surface* shot = nullptr;
    bool borrowedShot = false;
    if (_surface) {
        SDL_RenderFlush(_sdl);
        shot = _surface;
        borrowedShot = true;
    } else {
        int w = width(), h = height();  // the stage's frame, without the window's bands
        shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (shot && SDL_RenderReadPixels(_sdl, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
            SDL_FreeSurface(shot);
            shot = nullptr;
        }
    }
    if (!shot) {
        trace(std::string("cannot read the frame: ") + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(shot, path.string().c_str()) == 0;
    if (!ok) trace("cannot save the frame to " + path.string() + ": " + IMG_GetError());
    if (!borrowedShot) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
