#pragma once
// An image that shows a single picture read from a file path ("URL") of the
// application folder: large pictures outside the atlases (hero portraits, bolt
// pictures, cash-shop banners, support items). Images of one URL share one
// texture through a cache that counts the uses images hold; an image that
// releases on removal reads its picture when it enters the stage and gives its
// use back when it leaves, and the last use to go releases the texture. Until
// its picture is there the image shows a placeholder of its final size (the
// creator's texture, or a shared transparent one per size).
//
// Switching to another URL with load() drops a read of the earlier URL still
// under way (its picture is never shown or cached) and gives back the use of
// the picture shown before, as leaving the stage would.
#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/display/Image.h"
#include "engine/storage/FileStorage.h"
#include "toolkit/ds/HashMap.h"
#include "toolkit/asset/TextureCacheData.h"

namespace varnholt {

class LocalImage : public engine::Image {
public:
    explicit LocalImage(std::string url, double width = 0, double height = 0,
                        std::shared_ptr<engine::Texture> placeholder = nullptr, bool disposeWhenRemove = true,
                        bool useMipMaps = false);
    ~LocalImage() override;

    // Shows the picture of url; nothing for an empty url.
    void load(const std::string& url);
    void dispose() override;

    [[nodiscard]] const std::string& url() const { return _url; }
    [[nodiscard]] bool holdsUse() const { return _holdsUse; }

    // Releases every cached texture and empties the cache.
    static void disposeAll();
    // The cache entry of url, or null.
    [[nodiscard]] static std::shared_ptr<TextureCacheData> getCache(const std::string& url);

private:
    // A read in flight; the image lets go of it to stop listening.
    struct PendingRead {
        LocalImage* image;
        std::string url;
    };

    void onAddedToStage();
    void onRemovedFromStage();
    void read(const std::string& url);
    void arrived(const std::string& url, engine::Result<engine::Bytes> bytes);
    void showCached(const std::shared_ptr<TextureCacheData>& entry);
    void showFailed();
    void showPlaceholder();
    // Whether the entry was released with it.
    bool giveBackUse();
    void showAtSize();

    std::string _url;
    double _width;
    double _height;
    std::shared_ptr<engine::Texture> _placeholder;
    bool _ownPlaceholder;
    bool _disposeWhenRemove;
    bool _useMipMaps;
    bool _isAtf;
    // Built from the cache: holds its use for its whole life.
    bool _keepsUse = false;
    bool _holdsUse = false;
    std::shared_ptr<PendingRead> _pending;
    // The white picture of a failed read, released when it is no longer shown.
    std::shared_ptr<engine::Texture> _failed;
    bool _disposed = false;
};

}  // namespace varnholt
