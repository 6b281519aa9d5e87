/*
 * Keeps the failures in one map that is created on first use and shared by atlases and skeleton
 * sets. The public calls turn a key into a prefixed entry name first, so a name used by both
 * kinds, say "x", is held apart as "atlas:x" and "skeleton:x".
 */
#include "toolkit/asset/BrokenPictures.h"

#include <utility>

namespace varnholt {

namespace {
// Atlas keys are file paths, skeleton sets short names: each kind has its own
// part of the one map.
std::string atlasEntry(const std::string& key) { return "atlas:" + key; }
std::string skeletonEntry(const std::string& name) { return "skeleton:" + name; }
}  // namespace

std::map<std::string, BrokenPictures::Broken>& BrokenPictures::entries() {
    static std::map<std::string, Broken> all;
    return all;
}

std::optional<BrokenPictures::Broken> BrokenPictures::find(const std::string& entry) {
    auto it = entries().find(entry);
    if (it == entries().end()) return std::nullopt;
    // A copy, so the answer stays valid after the entry is forgotten.
    return it->second;
}

// A later failure of the same key replaces the earlier one.
void BrokenPictures::noteAtlas(const std::string& key, Broken broken) { entries()[atlasEntry(key)] = std::move(broken); }
// Erasing an absent key does nothing, so a loader may call this after any success.
void BrokenPictures::forgetAtlas(const std::string& key) { entries().erase(atlasEntry(key)); }
std::optional<BrokenPictures::Broken> BrokenPictures::atlas(const std::string& key) { return find(atlasEntry(key)); }

void BrokenPictures::noteSkeleton(const std::string& name, Broken broken) {
    entries()[skeletonEntry(name)] = std::move(broken);
}
void BrokenPictures::forgetSkeleton(const std::string& name) { entries().erase(skeletonEntry(name)); }
std::optional<BrokenPictures::Broken> BrokenPictures::skeleton(const std::string& name) {
    return find(skeletonEntry(name));
}

void BrokenPictures::forgetAll() { entries().clear(); }

std::string BrokenPictures::describe(const Broken& broken) {
    return broken.file + " cannot be used (" + broken.reason + ")";
}

}  // namespace varnholt
