#pragma once
// A picture the renderer draws: either a root texture holding its own pixels, or
// a region of another texture (a sub-texture of an atlas), optionally with a trim
// frame: the atlas stores the picture without its transparent margins, and the
// frame restores its full size and the offset of the stored part within it.
//
// Pixels stay on the CPU (the filters read them); the renderer's copy is made on
// first use and remade for a new renderer. dispose() releases both; a released
// texture and its sub-textures draw nothing.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Result.h"
#include "engine/display/Pixels.h"
#include "engine/display/Rectangle.h"

struct SDL_Texture;

namespace engine {

class FragmentFilter;
class Renderer;

// The pixels of a root texture and its renderer copy. Shared by its sub-textures.
class TextureData {
public:
    explicit TextureData(Pixels pixels);
    ~TextureData();
    TextureData(const TextureData&) = delete;
    TextureData& operator=(const TextureData&) = delete;

    [[nodiscard]] const Pixels& pixels() const { return _pixels; }
    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] bool released() const { return _released; }
    // A number no other TextureData of the run has, even one made where this one
    // lay in memory: the renderer tells pictures apart by it.
    [[nodiscard]] std::uint64_t serial() const { return _serial; }
    // The renderer's copy, made on first use; null once released.
    [[nodiscard]] SDL_Texture* gpu(Renderer& renderer);
    void release();

private:
    void dropGpu();
    Pixels _pixels;
    std::uint64_t _serial;
    int _width = _pixels.width;
    int _height = _pixels.height;
    bool _released = false;
    SDL_Texture* _gpu = nullptr;
    std::uint64_t _gpuRenderer = 0;
};

class Texture {
public:
    struct Filtered;

    // Takes the pixels.
    [[nodiscard]] static std::shared_ptr<Texture> fromPixels(Pixels pixels);
    // A PNG (or any picture SDL_image reads); null with a trace line when unreadable.
    [[nodiscard]] static std::shared_ptr<Texture> fromFile(const std::filesystem::path& path);
    // An encoded picture in memory (PNG, JPEG …), or the decoder's reason.
    [[nodiscard]] static Result<std::shared_ptr<Texture>> fromEncoded(std::span<const std::uint8_t> bytes);
    // Fully transparent.
    [[nodiscard]] static std::shared_ptr<Texture> empty(int width, int height);
    // Filled with 0xAARRGGBB.
    [[nodiscard]] static std::shared_ptr<Texture> fromColor(int width, int height, std::uint32_t argb);
    // `region` in the parent's pixels; `frame` (x, y ≤ 0) places the region inside the full picture.
    [[nodiscard]] static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent,
                                                              const Rectangle& region,
                                                              std::optional<Rectangle> frame = std::nullopt);

    // The size of the full picture (the frame when trimmed).
    [[nodiscard]] double width() const { return _frame ? _frame->width : _region.width; }
    [[nodiscard]] double height() const { return _frame ? _frame->height : _region.height; }
    // The stored part, in the root's pixels.
    [[nodiscard]] const Rectangle& region() const { return _region; }
    [[nodiscard]] const std::optional<Rectangle>& frame() const { return _frame; }
    [[nodiscard]] const std::shared_ptr<TextureData>& data() const { return _data; }
    // The stored part in texture coordinates of the root (0…1), and its offset
    // inside the full picture; kept ready for drawing.
    struct Placement {
        float u0, v0, u1, v1;
        double offsetX, offsetY;
    };
    [[nodiscard]] const Placement& placement() const { return _placement; }

    // The full picture (frame size, trim margins transparent).
    [[nodiscard]] Pixels framePixels() const;

    // The picture through the filters (innermost first), from the cache when the
    // filters have not changed since. `padding` is what the copy adds on each side.
    struct Filtered {
        std::shared_ptr<Texture> texture;
        int padding = 0;
    };
    [[nodiscard]] Filtered filtered(std::span<const FragmentFilter* const> filters) const;

    // A root texture releases its pixels; a sub-texture only its filtered copies
    // (the atlas it belongs to releases the pixels).
    void dispose();
    [[nodiscard]] bool disposed() const { return !_data || _data->released(); }

private:
    Texture(std::shared_ptr<TextureData> data, const Rectangle& region, std::optional<Rectangle> frame, bool owns);

    struct CacheEntry {
        std::vector<std::pair<std::uint64_t, std::uint64_t>> key;  // (filter id, version)
        Filtered result;
    };

    std::shared_ptr<TextureData> _data;
    Rectangle _region;
    std::optional<Rectangle> _frame;
    bool _ownsData;
    Placement _placement{};
    mutable std::vector<CacheEntry> _filterCache;
};

}  // namespace engine
