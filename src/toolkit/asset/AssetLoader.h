#pragma once
// Reads the files of one atlas (its picture and its XML description) or of one
// single texture, builds it and registers it under its key. One loader per
// request. Each pending step (a file read, the end of the upload) holds the
// loader; nothing else does, so a request whose step is dropped unrun (the
// loop's queue going with the game's teardown) goes with it.
//
// Order of a request: the picture is read; for an atlas the description is read
// next; the atlas (or texture) is registered at once and its upload to the
// renderer ends on a following turn, when the completion is called. A request
// that fails (a file unreadable, a description or picture unusable) logs, calls
// the completion once and registers nothing. When two requests read one key at
// the same time, both complete and the first to register keeps its entry.
//
// An atlas must hold at least one picture, and every picture its request
// names (AtlasNeeds): one that holds none (a description without entries,
// or one whose every entry lies outside a picture of another edition) or
// lacks a name asked for fails like an unusable description, naming the
// file and what is missing.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/storage/FileStorage.h"
#include "toolkit/asset/AtlasNeeds.h"

namespace engine {
class AssetManager;
class Texture;
}  // namespace engine

namespace varnholt {

class AssetLoader : public std::enable_shared_from_this<AssetLoader> {
public:
    static constexpr const char* TYPE_ATLAS_ATF = "atlas_atf";
    static constexpr const char* TYPE_TEXTURE_ATF = "texture_atf";
    static constexpr const char* TYPE_ATLAS_PNG = "atlas_png";
    static constexpr const char* TYPE_TEXTURE_PNG = "texture_png";

    [[nodiscard]] static std::shared_ptr<AssetLoader> create() { return std::shared_ptr<AssetLoader>(new AssetLoader()); }

    // Binds the loader to the registry it fills; a second binding is ignored.
    void init(const std::shared_ptr<engine::AssetManager>& registry);
    // Starts the request. `xmlPath` is ignored for a texture; `isReload` changes
    // nothing. A kind other than the four raises "undefined asset loader type".
    // `needs` are the pictures an atlas must hold (nothing for a texture).
    void loadBegin(const std::string& kind, const std::string& key, const std::string& atfPath,
                   const std::string& xmlPath, std::function<void()> onComplete, bool isReload = false,
                   bool useMipMaps = false, AtlasNeeds needs = {});

    // The file read for a texture path of the game: ".atf" textures are PNG
    // pictures of the same path in our build.
    [[nodiscard]] static std::string pictureFileOf(const std::string& path);

private:
    AssetLoader() = default;
    [[nodiscard]] bool isAtlas() const;
    void onPicture(engine::Result<engine::Bytes> bytes);
    void onDescription(engine::Result<std::string> text);
    // The texture of the bytes read, or null after logging the path and the
    // reason and ending the request.
    std::shared_ptr<engine::Texture> decode(const std::string& reportedPath);
    void uploaded();
    // Ends a request that failed: its trace line, and the file and reason noted
    // under the key (BrokenPictures).
    void fail(const std::string& file, const std::string& reason, const std::string& line);
    void finish();

    std::weak_ptr<engine::AssetManager> _registry;
    bool _bound = false;
    std::string _kind, _key, _atfPath, _xmlPath;
    std::function<void()> _onComplete;
    AtlasNeeds _needs;
    engine::Bytes _bytes;
};

}  // namespace varnholt
