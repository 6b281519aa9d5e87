#pragma once
// The reads of a skeleton set, shared by SkeletonLoader and InGameObjPool:
// the texture, then the atlas description, then the skeleton description, one
// after another on later turns of the loop; then the atlas is built and, for a
// compressed texture, the load waits one more turn for the upload before the
// skeleton is parsed. Every failure writes its trace line ("io error …" for a
// file that cannot be read, "<file> error …" for one that cannot be used),
// notes the file and the reason under the set's name (BrokenPictures) and ends
// the read without a set; a set read whole is forgotten there. `done` is
// called exactly once either way.
//
// A ".atf" texture path reads the ".png" of the same path (AssetLoader::pictureFileOf).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/TextureAtlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace varnholt::detail {

struct SkeletonSetFiles {
    std::string texture;   // "….atf" or "….png"
    std::string atlas;     // "….xml" or "….json"
    std::string skeleton;  // "….xml" or "….json"
    bool json = false;        // both descriptions are JSON
    bool compressed = true;   // the texture needs an upload before it is usable
    std::string name;         // the set's name in the skeleton factory
};

struct SkeletonSet {
    std::shared_ptr<engine::TextureAtlas> atlas;
    std::shared_ptr<const engine::SkeletonData> skeleton;
};

void readSkeletonSet(SkeletonSetFiles files, std::function<void(std::optional<SkeletonSet>)> done);

}  // namespace varnholt::detail
