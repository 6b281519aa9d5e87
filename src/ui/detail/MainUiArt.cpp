#include "ui/detail/MainUiArt.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"
#include "managers/TextureManager.h"
#include "toolkit/asset/Asset.h"

namespace varnholt::detail {

// The main UI atlas is loaded by the start-up loading of the login screen;
// before that these views go without their pictures, silently.
std::shared_ptr<engine::Texture> MainUiArt::texture(const std::string& name) {
    return TextureManager::getTexture(TextureManager::ATLAS_MAIN_UI, name);
}

std::vector<std::shared_ptr<engine::Texture>> MainUiArt::frames(const std::string& prefix) {
    if (!Asset::getAtlas(TextureManager::ATLAS_MAIN_UI)) return {};
    return TextureManager::getTextures(TextureManager::ATLAS_MAIN_UI, prefix).value_or(
        std::vector<std::shared_ptr<engine::Texture>>{});
}

std::shared_ptr<engine::DisplayObject> MainUiArt::paperFrame(double, double) { return nullptr; }

}  // namespace varnholt::detail
