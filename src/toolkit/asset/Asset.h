#pragma once
// The one registry of loaded atlases and single textures of the game, keyed by
// strings (the path of their ".atf" file, as the game names them), with the
// lookups and image factories over it. Static; the registry lives for the run,
// disposeAll() swaps it for an empty one.
//
// Completion timing, which the loading code relies on: a request for a key that
// is registered completes inside the request call; any other request completes
// on a later turn of the loop, also when its files cannot be read.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/asset/AtlasNeeds.h"

namespace engine {
class AssetManager;
class Image;
class MovieClip;
class Texture;
class TextureAtlas;
}  // namespace engine

namespace varnholt {

class Asset {
public:
    Asset() = delete;

    // `needs`: the pictures the atlas must hold for its load to count (see
    // AssetLoader); an atlas registered already is not checked again.
    static void addAtlasByPath(const std::string& key, const std::string& atfPath, const std::string& xmlPath,
                               std::function<void()> onComplete, AtlasNeeds needs = {});
    static void addTextureByPath(const std::string& key, const std::string& atfPath, std::function<void()> onComplete);

    // Registration of pictures the program makes itself.
    static void addTexture(const std::string& key, std::shared_ptr<engine::Texture> texture);
    // A description that is not an atlas description raises an error.
    static void addEmbedAtlas(const std::string& key, std::shared_ptr<engine::Texture> texture, const std::string& xml);

    [[nodiscard]] static std::shared_ptr<engine::TextureAtlas> getAtlas(const std::string& key);
    // The sub-texture, or null when the atlas or the name is missing.
    [[nodiscard]] static std::shared_ptr<engine::Texture> getTextureFromAtlas(const std::string& key,
                                                                              const std::string& name);
    // The frames of the prefix in name order; nothing (and the "atlas not found"
    // line) when the atlas is missing.
    [[nodiscard]] static std::optional<std::vector<std::shared_ptr<engine::Texture>>> getTextures(
        const std::string& key, const std::string& prefix);
    // The single texture registered under the key, or null.
    [[nodiscard]] static std::shared_ptr<engine::Texture> getTexture(const std::string& key);

    // A new image of the sub-texture; raises "<name> in <key> not found" when
    // the atlas or the name is missing.
    [[nodiscard]] static std::shared_ptr<engine::Image> createImageFromAtals(const std::string& key,
                                                                            const std::string& name,
                                                                            bool touchable = false);
    // A new image of the single texture; raises "<key> not found" when missing.
    [[nodiscard]] static std::shared_ptr<engine::Image> createImage(const std::string& key, bool touchable = false);
    // A clip of the prefix's frames, or null when the atlas is missing or holds
    // no frame of the prefix (both logged).
    [[nodiscard]] static std::shared_ptr<engine::MovieClip> createMovieClip(const std::string& key,
                                                                           const std::string& prefix, double fps = 24,
                                                                           bool touchable = false);

    // Remove and release one entry; nothing when absent.
    static void disposeAtlas(const std::string& key);
    static void disposeTexuture(const std::string& key);
    // Releases every atlas and texture, starts an empty registry, empties the
    // cache of images by URL and forgets the broken pictures (BrokenPictures).
    static void disposeAll();

private:
    static engine::AssetManager& registry();
    static std::shared_ptr<engine::AssetManager>& registryPtr();
};

}  // namespace varnholt
