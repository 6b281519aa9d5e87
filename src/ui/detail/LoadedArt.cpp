/*
 * Looks a texture up in two stages, the atlas first and then the name in it, so the trace tells
 * which one was absent. Either way the result is null, and the caller must test for it.
 */
#include "ui/detail/LoadedArt.h"

#include "engine/core/Trace.h"
#include "managers/TextureManager.h"
#include "toolkit/asset/Asset.h"

namespace varnholt::detail {

bool atlasLoaded(const std::string& atlas) { return Asset::getAtlas(atlas) != nullptr; }

std::shared_ptr<engine::Texture> loadedTexture(const std::string& atlas, const std::string& name,
                                               const std::string& who) {
    if (!atlasLoaded(atlas)) {
        engine::trace(who + ": the atlas " + atlas + " is not loaded yet, " + name + " is left out");
        return nullptr;
    }
    auto texture = TextureManager::getTexture(atlas, name);
    if (!texture) engine::trace(who + ": " + name + " in " + atlas + " not found, it is left out");
    return texture;
}

}  // namespace varnholt::detail
