#pragma once
// A keyed store of texture atlases and, separately, of single textures. Removing
// an entry releases its texture (unless asked not to); purge() releases them all.
// The store owns what it holds: lookups hand out shared references, which keep
// drawing nothing once the entry is released.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace engine {

class AssetManager {
public:
    AssetManager() = default;
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // A second entry under a name replaces (and releases) the first.
    void addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas);
    void addTexture(const std::string& name, std::shared_ptr<Texture> texture);

    [[nodiscard]] std::shared_ptr<TextureAtlas> getTextureAtlas(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<Texture> getTexture(std::string_view name) const;

    // Nothing when the name is not there.
    void removeTextureAtlas(std::string_view name, bool dispose = true);
    void removeTexture(std::string_view name, bool dispose = true);

    // Releases and forgets everything.
    void purge();

private:
    std::map<std::string, std::shared_ptr<TextureAtlas>, std::less<>> _atlases;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
};

}  // namespace engine
