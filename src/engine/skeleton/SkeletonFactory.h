#pragma once
// Keeps skeleton data and texture atlases by set name and builds armatures
// from them. Sets are searched in the order they were added.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class TextureAtlas;

class SkeletonFactory {
public:
    SkeletonFactory() = default;
    SkeletonFactory(const SkeletonFactory&) = delete;
    SkeletonFactory& operator=(const SkeletonFactory&) = delete;

    // Registers under the name (empty: the data's own name); replaces what the
    // name held.
    void addSkeletonData(std::shared_ptr<const SkeletonData> data, std::string name = "");
    [[nodiscard]] std::shared_ptr<const SkeletonData> getSkeletonData(std::string_view name) const;
    [[nodiscard]] bool hasSkeletonData(std::string_view name) const { return getSkeletonData(name) != nullptr; }
    // Nothing when the name holds none.
    void removeSkeletonData(std::string_view name);

    void addTextureAtlas(std::shared_ptr<TextureAtlas> atlas, std::string name);
    [[nodiscard]] std::shared_ptr<TextureAtlas> getTextureAtlas(std::string_view name) const;
    // Disposing releases the atlas texture (armatures still showing it draw
    // nothing of it from then on).
    void removeTextureAtlas(std::string_view name, bool dispose = true);

    // The armature of that name from the set named (empty: the first set that
    // holds one) with the atlas named (empty: the atlas of the set's name); null
    // when no registered set holds it. A missing atlas leaves the slots empty.
    [[nodiscard]] std::shared_ptr<Armature> buildArmature(const std::string& armatureName,
                                                          std::string_view skeletonName = "",
                                                          std::string_view atlasName = "") const;

    // Drops every set and atlas (atlases disposed when asked).
    void clear(bool disposeAtlases = true);

private:
    std::vector<std::pair<std::string, std::shared_ptr<const SkeletonData>>> _data;
    std::vector<std::pair<std::string, std::shared_ptr<TextureAtlas>>> _atlases;
};

}  // namespace engine
