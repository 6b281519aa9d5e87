/*
 * Keeps atlases and textures in two separate maps, so one name may stand in both. Disposing acts
 * on the shared object itself, so it also affects holders of references handed out by the lookups.
 */
#include "engine/display/AssetManager.h"

namespace engine {

void AssetManager::addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas) {
    auto& slot = _atlases[name];
    // Adding the object already stored under this name must not dispose it, since it stays in use.
    if (slot && slot != atlas) slot->dispose();
    slot = std::move(atlas);
}

void AssetManager::addTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    auto& slot = _textures[name];
    if (slot && slot != texture) slot->dispose();
    slot = std::move(texture);
}

std::shared_ptr<TextureAtlas> AssetManager::getTextureAtlas(std::string_view name) const {
    auto it = _atlases.find(name);
    return it == _atlases.end() ? nullptr : it->second;
}

std::shared_ptr<Texture> AssetManager::getTexture(std::string_view name) const {
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second;
}

void AssetManager::removeTextureAtlas(std::string_view name, bool dispose) {
    auto it = _atlases.find(name);
    if (it == _atlases.end()) return;
    // Taken out before the erase, so the atlas outlives its entry and the lookup no longer finds
    // it when dispose() runs.
    auto atlas = std::move(it->second);
    _atlases.erase(it);
    if (dispose && atlas) atlas->dispose();
}

void AssetManager::removeTexture(std::string_view name, bool dispose) {
    auto it = _textures.find(name);
    if (it == _textures.end()) return;
    auto texture = std::move(it->second);
    _textures.erase(it);
    if (dispose && texture) texture->dispose();
}

void AssetManager::purge() {
    // Both maps are emptied before the first dispose() call; clear() makes that certain, as a
    // moved-from map has no specified content.
    auto atlases = std::move(_atlases);
    auto textures = std::move(_textures);
    _atlases.clear();
    _textures.clear();
    for (auto& [name, atlas] : atlases)
        if (atlas) atlas->dispose();
    for (auto& [name, texture] : textures)
        if (texture) texture->dispose();
}

}  // namespace engine
