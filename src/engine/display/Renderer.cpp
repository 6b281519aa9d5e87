#include "engine/display/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <set>

#include "engine/core/Trace.h"
#include "engine/display/Texture.h"
#include "engine/display/detail/SurfacePixels.h"

namespace engine {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
std::uint64_t g_nextGeneration = 0;
std::set<std::uint64_t>& liveRenderers() {
    static std::set<std::uint64_t> live;
    return live;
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

Renderer::Renderer(SDL_Renderer* borrowed) : Renderer(borrowed, nullptr) { _owned = false; }

Renderer::Renderer(SDL_Renderer* sdl, SDL_Surface* surface)
    : _sdl(sdl), _surface(surface), _owned(true), _generation(++g_nextGeneration) {
    liveRenderers().insert(_generation);
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(_sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() {
    liveRenderers().erase(_generation);
    _batchTexture.reset();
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
    _drawCalls = 0;
    _clips.clear();
    SDL_RenderSetClipRect(_sdl, nullptr);
    SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_sdl, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(_sdl);
}

void Renderer::end() {
    flush();
    _batchTexture.reset();
    if (_surface)
        SDL_RenderFlush(_sdl);
    else
        SDL_RenderPresent(_sdl);
}

void Renderer::addQuad(const Vertex (&corners)[4], const std::shared_ptr<TextureData>& texture, BlendMode blend) {
    // Both triangles share the top-left to bottom-right diagonal: SDL's software
    // renderer recognises that pair as a rectangle and blits it texel-exact.
    static constexpr int kQuad[6] = {0, 1, 3, 0, 3, 2};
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
    if (_batchTexture != texture || _batchBlend != blend) {
        flush();
        _batchTexture = texture;
        _batchBlend = blend;
    }
    const int base = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices, vertices + vertexCount);
    const std::size_t first = _indices.size();
    _indices.resize(first + std::size_t(indexCount));
    int* out = _indices.data() + first;
    for (int i = 0; i < indexCount; ++i) out[i] = base + indices[i];
}

void Renderer::flush() {
    if (_vertices.empty()) return;
    SDL_Texture* tex = nullptr;
    if (_batchTexture) {
        tex = _batchTexture->gpu(*this);
        if (tex) SDL_SetTextureBlendMode(tex, toSdl(_batchBlend));
    } else {
        SDL_SetRenderDrawBlendMode(_sdl, toSdl(_batchBlend));
    }
    if (!_batchTexture || tex) {
        SDL_RenderGeometry(_sdl, tex, reinterpret_cast<const SDL_Vertex*>(_vertices.data()),
                           static_cast<int>(_vertices.size()), _indices.data(), static_cast<int>(_indices.size()));
        ++_drawCalls;
    }
    _vertices.clear();
    _indices.clear();
}

void Renderer::pushClip(const Rectangle& rect) {
    if (_recording) {
        _recordClips.push_back(_recordClips.empty() ? rect : _recordClips.back().intersection(rect));
        return;
    }
    flush();
    _clips.push_back(_clips.empty() ? rect : _clips.back().intersection(rect));
    applyClip();
}

void Renderer::popClip() {
    if (_recording) {
        if (!_recordClips.empty()) _recordClips.pop_back();
        return;
    }
    flush();
    if (!_clips.empty()) _clips.pop_back();
    applyClip();
}

std::optional<Rectangle> Renderer::currentClip() const {
    const auto& stack = _recording ? _recordClips : _clips;
    if (stack.empty()) return std::nullopt;
    return stack.back();
}

void Renderer::applyClip() {
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_sdl, nullptr);
        return;
    }
    const Rectangle& c = _clips.back();
    // Whole pixels whose centres lie inside the rectangle.
    int l = static_cast<int>(std::lround(c.x)), t = static_cast<int>(std::lround(c.y));
    int r = static_cast<int>(std::lround(c.right())), b = static_cast<int>(std::lround(c.bottom()));
    SDL_Rect rect{l, t, std::max(0, r - l), std::max(0, b - t)};
    if (rect.w == 0 || rect.h == 0) {
        // SDL treats an empty clip as no clip: clip to a pixel outside the output instead.
        rect = SDL_Rect{-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(_sdl, &rect);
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
    flush();
    SDL_RenderFlush(_sdl);
    return detail::copyRgbaSurface(_surface);
}

Color Renderer::pixelAt(int x, int y) {
    if (!_surface || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return Color(0, 0, 0, 0);
    flush();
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
        flush();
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
