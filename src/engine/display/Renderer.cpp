#include "engine/display/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>

#include "engine/core/Trace.h"
#include "engine/display/Texture.h"
#include "engine/display/detail/SurfacePixels.h"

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

Renderer::Renderer(SDL_Renderer* borrowed) : Renderer(borrowed, nullptr) { _owned = false; }

Renderer::Renderer(SDL_Renderer* sdl, SDL_Surface* surface)
    : _sdl(sdl), _surface(surface), _owned(true), _generation(++g_nextGeneration) {
    liveRenderers().insert(_generation);
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(_sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() {
    liveRenderers().erase(_generation);
    _frame.clear();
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
    if (width > 0 && height > 0) SDL_RenderSetLogicalSize(_sdl, width, height);
}

bool Renderer::outputSizeFixed() const {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(_sdl, &w, &h);
    return w > 0 && h > 0;
}

void Renderer::begin(Color clear) {
    _frame.clear();
    _frame.background = clear;
    _clips.clear();
}

bool Renderer::DrawList::sameAs(const DrawList& other) const {
    const auto same = [](const auto& a, const auto& b) {
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
    };
    return background == other.background && width == other.width && height == other.height &&
           batches == other.batches && same(vertices, other.vertices) && same(indices, other.indices);
}

void Renderer::DrawList::clear() {
    batches.clear();
    textures.clear();
    vertices.clear();
    indices.clear();
}

bool Renderer::end(Present present) {
    _frame.width = width();
    _frame.height = height();
    if (present == Present::IfChanged && _lastValid && _frame.sameAs(_last)) {
        _frame.clear();
        ++_framesSkipped;
        return false;
    }
    draw(_frame);
    ++_framesDrawn;
    // The frame drawn becomes the one to compare with; the old buffers are reused.
    std::swap(_frame, _last);
    _last.textures.clear();
    _lastValid = true;
    _frame.clear();
    return true;
}

void Renderer::draw(DrawList& list) {
    _drawCalls = 0;
    SDL_RenderSetClipRect(_sdl, nullptr);
    SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_sdl, list.background.r, list.background.g, list.background.b, list.background.a);
    SDL_RenderClear(_sdl);
    std::optional<ClipRect> applied;
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        const Batch& b = list.batches[i];
        const auto& texture = list.textures[i];
        SDL_Texture* tex = nullptr;
        if (texture) {
            tex = texture->gpu(*this);
            if (!tex) continue;
            SDL_SetTextureBlendMode(tex, toSdl(b.blend));
        } else {
            SDL_SetRenderDrawBlendMode(_sdl, toSdl(b.blend));
        }
        if (b.clip != applied) {
            if (b.clip) {
                const SDL_Rect rect{b.clip->x, b.clip->y, b.clip->w, b.clip->h};
                SDL_RenderSetClipRect(_sdl, &rect);
            } else {
                SDL_RenderSetClipRect(_sdl, nullptr);
            }
            applied = b.clip;
        }
        SDL_RenderGeometry(_sdl, tex, reinterpret_cast<const SDL_Vertex*>(list.vertices.data() + b.firstVertex),
                           b.vertexCount, list.indices.data() + b.firstIndex, b.indexCount);
        ++_drawCalls;
    }
    list.textures.clear();
    if (_surface)
        SDL_RenderFlush(_sdl);
    else
        SDL_RenderPresent(_sdl);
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
        batches.back().clip != clip) {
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
