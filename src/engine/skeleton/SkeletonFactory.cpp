/*
 * Keeps skeleton data and atlases in two separate lists of names and shared pointers, and joins
 * them only when an armature is built. Adding under a name already held swaps the pointer in
 * place, so the entry keeps its rank in the search. Taking out data only drops this list's share
 * of it, while disposing an atlas reaches everyone who shares it.
 */
#include "engine/skeleton/SkeletonFactory.h"

#include <algorithm>

#include "engine/display/TextureAtlas.h"

namespace engine {

namespace {
template <class V>
auto find(V& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first == name; });
}
}  // namespace

void SkeletonFactory::addSkeletonData(std::shared_ptr<const SkeletonData> data, std::string name) {
    if (!data) return;
    if (name.empty()) name = data->name;
    if (auto it = find(_data, name); it != _data.end())
        it->second = std::move(data);
    else
        _data.emplace_back(std::move(name), std::move(data));
}

std::shared_ptr<const SkeletonData> SkeletonFactory::getSkeletonData(std::string_view name) const {
    auto it = find(_data, name);
    return it == _data.end() ? nullptr : it->second;
}

void SkeletonFactory::removeSkeletonData(std::string_view name) {
    if (auto it = find(_data, name); it != _data.end()) _data.erase(it);
}

void SkeletonFactory::addTextureAtlas(std::shared_ptr<TextureAtlas> atlas, std::string name) {
    if (!atlas) return;
    if (auto it = find(_atlases, name); it != _atlases.end())
        it->second = std::move(atlas);
    else
        _atlases.emplace_back(std::move(name), std::move(atlas));
}

std::shared_ptr<TextureAtlas> SkeletonFactory::getTextureAtlas(std::string_view name) const {
    auto it = find(_atlases, name);
    return it == _atlases.end() ? nullptr : it->second;
}

void SkeletonFactory::removeTextureAtlas(std::string_view name, bool dispose) {
    auto it = find(_atlases, name);
    if (it == _atlases.end()) return;
    // Moved out first because the erase destroys the entry, and with it perhaps the last share of
    // the atlas, before dispose() could be called.
    auto atlas = std::move(it->second);
    _atlases.erase(it);
    if (dispose) atlas->dispose();
}

std::shared_ptr<Armature> SkeletonFactory::buildArmature(const std::string& armatureName,
                                                         std::string_view skeletonName,
                                                         std::string_view atlasName) const {
    for (const auto& [setName, data] : _data) {
        if (!skeletonName.empty() && setName != skeletonName) continue;
        if (!data->getArmature(armatureName)) continue;
        // The atlas name falls back to the name the set was registered under, not the one inside
        // the data: data named "a" but added as "b" takes the atlas "b".
        return Armature::create(data, armatureName, getTextureAtlas(atlasName.empty() ? setName : atlasName));
    }
    return nullptr;
}

void SkeletonFactory::clear(bool disposeAtlases) {
    _data.clear();
    if (disposeAtlases)
        for (auto& [name, atlas] : _atlases) atlas->dispose();
    _atlases.clear();
}

}  // namespace engine
