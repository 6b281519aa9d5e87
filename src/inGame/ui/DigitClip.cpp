/*
 * Collects ten textures in digit order into a stopped clip, looking each up by its full name so
 * that other pictures with the prefix cannot get in.
 */
#include "inGame/ui/DigitClip.h"

#include <vector>

#include "engine/core/Trace.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Texture.h"
#include "managers/TextureManager.h"

namespace varnholt {

std::shared_ptr<engine::MovieClip> makeDigitClip(const std::string& atlas, const std::string& prefix) {
    std::vector<std::shared_ptr<engine::Texture>> frames;
    for (int d = 0; d <= 9; ++d) {
        auto texture = TextureManager::getTexture(atlas, prefix + std::to_string(d));
        if (!texture) engine::trace(prefix + std::to_string(d) + " in " + atlas + " not found");
        // A missing picture still takes its place in the list; leaving it out would shift the
        // later digits, and frame 7 could show an 8.
        frames.push_back(texture ? texture : engine::Texture::empty(1, 1));
    }
    auto clip = std::make_shared<engine::MovieClip>(std::move(frames), 1);
    clip->stop();
    clip->setCurrentFrame(0);
    clip->setTouchable(false);
    return clip;
}

}  // namespace varnholt
