/*
 * Makes textures from files, encoded bytes, plain colours or ready pixels, and manages how long
 * their pixels live. Every factory but fromTexture ends in fromPixels, which creates a new
 * TextureData; fromTexture shares the parent's, so one release reaches a root and its regions
 * together. The SDL copy is made only when gpu() is called and belongs to one renderer generation.
 * Filtered copies are computed on the CPU from framePixels() and kept in a small cache on each
 * texture.
 */
#include "engine/display/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Trace.h"
#include "engine/display/FragmentFilter.h"
#include "engine/display/Renderer.h"
#include "engine/display/detail/SurfacePixels.h"

namespace engine {

namespace {
// A label or button rarely carries more than a couple of filters over its life.
constexpr std::size_t kMaxCachedCopies = 4;
}  // namespace

TextureData::TextureData(Pixels pixels) : _pixels(std::move(pixels)) {
    // Counting starts at 1, so no picture gets the serial 0.
    static std::uint64_t nextSerial = 0;
    _serial = ++nextSerial;
}

TextureData::~TextureData() { dropGpu(); }

void TextureData::dropGpu() {
    // A renderer that is gone took its textures with it.
    if (_gpu && Renderer::isAlive(_gpuRenderer)) SDL_DestroyTexture(_gpu);
    _gpu = nullptr;
    _gpuRenderer = 0;
}

void TextureData::release() {
    dropGpu();
    // Only the pixels go: _width and _height keep their values, so _released is what tells gpu()
    // and disposed() that nothing is left.
    _pixels = Pixels();
    _released = true;
}

SDL_Texture* TextureData::gpu(Renderer& renderer) {
    if (_released || _width == 0 || _height == 0) return nullptr;
    if (_gpu && _gpuRenderer == renderer.generation()) return _gpu;
    // A copy made for another renderer generation cannot be used here. If creation fails below,
    // _gpu stays null and the next call tries again.
    dropGpu();
    _gpu = SDL_CreateTexture(renderer.sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, _width, _height);
    if (!_gpu) {
        trace(std::string("texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(_gpu, nullptr, _pixels.rgba.data(), _width * 4);
    SDL_SetTextureBlendMode(_gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(_gpu, SDL_ScaleModeLinear);
    _gpuRenderer = renderer.generation();
    return _gpu;
}

Texture::Texture(std::shared_ptr<TextureData> data, const Rectangle& region, std::optional<Rectangle> frame, bool owns)
    : _data(std::move(data)), _region(region), _frame(frame), _ownsData(owns) {
    // The floor of 1 avoids dividing by zero for an empty picture. Example: a region at x 64,
    // width 32, in a root 256 wide gets u0 = 0.25 and u1 = 0.375; a frame x of -5 becomes an
    // offset of 5.
    const double rw = std::max(1, _data->width()), rh = std::max(1, _data->height());
    _placement = {float(_region.x / rw), float(_region.y / rh), float(_region.right() / rw), float(_region.bottom() / rh),
                  _frame ? -_frame->x : 0.0, _frame ? -_frame->y : 0.0};
}

std::shared_ptr<Texture> Texture::fromPixels(Pixels pixels) {
    // The size must be read before the pixels are moved away below.
    Rectangle region(0, 0, pixels.width, pixels.height);
    return std::shared_ptr<Texture>(new Texture(std::make_shared<TextureData>(std::move(pixels)), region, {}, true));
}

std::shared_ptr<Texture> Texture::fromFile(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        trace("cannot read the picture " + path.string() + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        trace("cannot convert the picture " + path.string() + ": " + SDL_GetError());
        return nullptr;
    }
    Pixels px = detail::copyRgbaSurface(rgba);
    SDL_FreeSurface(rgba);
    return fromPixels(std::move(px));
}

Result<std::shared_ptr<Texture>> Texture::fromEncoded(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Error{"no picture data"};
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes IMG_Load_RW close rw even when decoding fails. The stream refers to the caller's
    // bytes, which are needed only during this call.
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) return Error{std::string("cannot decode the picture: ") + IMG_GetError()};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return Error{std::string("cannot convert the picture: ") + SDL_GetError()};
    Pixels px = detail::copyRgbaSurface(rgba);
    SDL_FreeSurface(rgba);
    return fromPixels(std::move(px));
}

std::shared_ptr<Texture> Texture::empty(int width, int height) { return fromPixels(Pixels(width, height)); }

std::shared_ptr<Texture> Texture::fromColor(int width, int height, std::uint32_t argb) {
    Pixels px(width, height);
    px.fill(Color::argb(argb));
    return fromPixels(std::move(px));
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region,
                                              std::optional<Rectangle> frame) {
    if (!parent) return nullptr;
    // A region of a trimmed parent counts from the parent's frame origin.
    double ox = parent->_region.x, oy = parent->_region.y;
    if (parent->_frame) {
        ox += parent->_frame->x;
        oy += parent->_frame->y;
    }
    // Example: a parent stored at x 100 with frame x -10, and a region x of 15, give the root x
    // 100 - 10 + 15 = 105.
    Rectangle root(ox + region.x, oy + region.y, region.width, region.height);
    return std::shared_ptr<Texture>(new Texture(parent->_data, root, frame, false));
}

Pixels Texture::framePixels() const {
    if (disposed()) return Pixels();
    Pixels stored = _data->pixels().crop(static_cast<int>(_region.x), static_cast<int>(_region.y),
                                         static_cast<int>(_region.width), static_cast<int>(_region.height));
    if (!_frame) return stored;
    Pixels full(static_cast<int>(_frame->width), static_cast<int>(_frame->height));
    // Negating the frame origin gives the margin: frame x -3 puts stored column 0 in column 3 of
    // the full picture.
    const int dx = static_cast<int>(-_frame->x), dy = static_cast<int>(-_frame->y);
    for (int y = 0; y < stored.height; ++y)
        for (int x = 0; x < stored.width; ++x) {
            int tx = x + dx, ty = y + dy;
            if (tx >= 0 && ty >= 0 && tx < full.width && ty < full.height) full.set(tx, ty, stored.color(x, y));
        }
    return full;
}

Texture::Filtered Texture::filtered(std::span<const FragmentFilter* const> filters) const {
    // The key keeps the filters' order, so the same filters in another order miss the cache. Null
    // and disposed filters do not count.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> key;
    for (auto* f : filters)
        if (f && !f->disposed()) key.emplace_back(f->id(), f->version());
    for (auto& e : _filterCache)
        if (e.key == key) return e.result;

    Pixels px = framePixels();
    int padding = 0;
    for (auto* f : filters) {
        if (!f || f->disposed()) continue;
        px = f->apply(px);
        padding += f->padding();
    }
    Filtered result{fromPixels(std::move(px)), padding};
    // Settings of a filter changed: its older copies are stale.
    std::erase_if(_filterCache, [&](const CacheEntry& e) {
        // An exact match has already returned above, so the same ids in the same order mean other
        // versions. With key (7,2), the entry (7,1) goes, while (7,1),(9,1) stays.
        if (e.key.size() != key.size()) return false;
        for (std::size_t i = 0; i < key.size(); ++i)
            if (e.key[i].first != key[i].first) return false;
        return true;
    });
    // The front is the oldest entry made, not the least recently used: a cache hit does not move
    // an entry.
    if (_filterCache.size() >= kMaxCachedCopies) _filterCache.erase(_filterCache.begin());
    _filterCache.push_back({std::move(key), result});
    return result;
}

void Texture::dispose() {
    // Filtered copies handed out earlier own their pixels, so they outlive both this and the
    // release below.
    _filterCache.clear();
    if (_data && _ownsData) _data->release();
}

}  // namespace engine
