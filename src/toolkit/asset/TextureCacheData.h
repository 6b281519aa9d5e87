#pragma once
// One picture of the cache of images by URL: its texture and the number of uses
// that images hold of it.
#include <memory>

namespace engine {
class Texture;
}

namespace varnholt {

class TextureCacheData {
public:
    explicit TextureCacheData(std::shared_ptr<engine::Texture> texture, int useCount = 1)
        : texture(std::move(texture)), useCount(useCount) {}

    // Releases the texture and forgets it.
    void dispose();

    std::shared_ptr<engine::Texture> texture;
    int useCount;
};

}  // namespace varnholt
