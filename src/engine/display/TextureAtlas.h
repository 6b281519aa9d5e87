#pragma once
// Named regions of one texture, from the XML atlas description:
//   <TextureAtlas imagePath="…">
//     <SubTexture name="…" x="…" y="…" width="…" height="…"
//                 [frameX="…" frameY="…" frameWidth="…" frameHeight="…"]/>
//   </TextureAtlas>
// The frame attributes describe a trimmed picture (see Texture). Skeleton sets
// may give the same description as JSON:
//   {"name": "…", "imagePath": "…", "SubTexture": [{"name": "…", "x": …, "y": …,
//    "width": …, "height": …[, "frameX": …, …]}, …]}
// dispose() releases the atlas texture and with it every sub-texture.
//
// A sub-texture that is not a part of the texture (outside it, or without a
// finite, non-negative size) is left out with a trace line; a trim frame that
// does not hold its stored part, or is larger than MAX_FRAME_SIZE, is dropped
// with a trace line and the picture drawn untrimmed.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/display/Texture.h"

namespace engine {

class TextureAtlas {
public:
    // The largest full picture (trim frame) a sub-texture may have, in pixels per side.
    static constexpr double MAX_FRAME_SIZE = 4096;

    // Reads the description; a document that is not an atlas description is an error.
    [[nodiscard]] static Result<std::shared_ptr<TextureAtlas>> fromXml(std::shared_ptr<Texture> texture,
                                                                      std::string_view xml);
    [[nodiscard]] static Result<std::shared_ptr<TextureAtlas>> fromJson(std::shared_ptr<Texture> texture,
                                                                       std::string_view json);
    explicit TextureAtlas(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}

    void addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame = std::nullopt);
    void removeRegion(const std::string& name);

    // The sub-texture of that name, or null.
    [[nodiscard]] std::shared_ptr<Texture> getTexture(std::string_view name) const;
    // Every sub-texture whose name begins with the prefix, in name order.
    [[nodiscard]] std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix = "") const;
    [[nodiscard]] std::vector<std::string> getNames(std::string_view prefix = "") const;
    // No sub-texture at all.
    [[nodiscard]] bool empty() const;
    // How many sub-textures of the description were left out for not being a
    // part of the texture.
    [[nodiscard]] std::size_t leftOut() const { return _leftOut; }
    void noteLeftOut() { ++_leftOut; }

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return _texture; }
    void dispose();

private:
    std::shared_ptr<Texture> _texture;
    // Sorted by name: prefix lookups return frame sequences in order.
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
    std::size_t _leftOut = 0;
};

}  // namespace engine
