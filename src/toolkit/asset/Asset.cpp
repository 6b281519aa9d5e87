/*
 * Answers lookups from one shared registry and starts a fresh AssetLoader for each path request
 * whose key is not registered yet. The image and clip factories build on those lookups: the image
 * factories throw when the picture is missing, while the clip factory returns null. Running
 * loaders hold the registry weakly, so disposeAll can replace it without waiting for them.
 */
#include "toolkit/asset/Asset.h"

#include <stdexcept>

#include "engine/core/Trace.h"
#include "engine/display/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "toolkit/asset/AssetLoader.h"
#include "toolkit/asset/BrokenPictures.h"
#include "toolkit/asset/LocalImage.h"
#include "toolkit/asset/detail/MovieClipRules.h"

namespace varnholt {

// Returns the pointer by reference because disposeAll assigns a new registry through it. The
// static is built on first use, so no set-up call has to come first.
std::shared_ptr<engine::AssetManager>& Asset::registryPtr() {
    static std::shared_ptr<engine::AssetManager> registry = std::make_shared<engine::AssetManager>();
    return registry;
}

engine::AssetManager& Asset::registry() { return *registryPtr(); }

void Asset::addAtlasByPath(const std::string& key, const std::string& atfPath, const std::string& xmlPath,
                           std::function<void()> onComplete, AtlasNeeds needs) {
    if (registry().getTextureAtlas(key)) {
        if (onComplete) onComplete();
        return;
    }
    auto loader = AssetLoader::create();
    // Must come before loadBegin: on an unbound loader the request would run and complete, but its
    // atlas would be registered nowhere.
    loader->init(registryPtr());
    loader->loadBegin(AssetLoader::TYPE_ATLAS_ATF, key, atfPath, xmlPath, std::move(onComplete), false, false,
                      std::move(needs));
}

void Asset::addTextureByPath(const std::string& key, const std::string& atfPath, std::function<void()> onComplete) {
    if (registry().getTexture(key)) {
        if (onComplete) onComplete();
        return;
    }
    auto loader = AssetLoader::create();
    loader->init(registryPtr());
    // The empty description path and the default needs are never read for this kind, since
    // onPicture finishes a texture without a second read.
    loader->loadBegin(AssetLoader::TYPE_TEXTURE_ATF, key, atfPath, "", std::move(onComplete));
}

void Asset::addTexture(const std::string& key, std::shared_ptr<engine::Texture> texture) {
    registry().addTexture(key, std::move(texture));
}

void Asset::addEmbedAtlas(const std::string& key, std::shared_ptr<engine::Texture> texture, const std::string& xml) {
    auto atlas = engine::TextureAtlas::fromXml(std::move(texture), xml);
    // The exception leaves before the registration below, so a bad description leaves the registry
    // as it was. With key "ui" the message begins "ui error ".
    if (!atlas) throw std::runtime_error(key + " error " + atlas.error());
    registry().addTextureAtlas(key, atlas.value());
}

std::shared_ptr<engine::TextureAtlas> Asset::getAtlas(const std::string& key) { return registry().getTextureAtlas(key); }

std::shared_ptr<engine::Texture> Asset::getTextureFromAtlas(const std::string& key, const std::string& name) {
    auto atlas = registry().getTextureAtlas(key);
    return atlas ? atlas->getTexture(name) : nullptr;
}

std::optional<std::vector<std::shared_ptr<engine::Texture>>> Asset::getTextures(const std::string& key,
                                                                                const std::string& prefix) {
    auto atlas = registry().getTextureAtlas(key);
    // A missing atlas gives nullopt, while an existing atlas gives whatever list the prefix
    // matches. createMovieClip tells the two cases apart by this.
    if (!atlas) {
        engine::trace("atlas not found " + key + "  " + prefix);
        return std::nullopt;
    }
    return atlas->getTextures(prefix);
}

std::shared_ptr<engine::Texture> Asset::getTexture(const std::string& key) { return registry().getTexture(key); }

std::shared_ptr<engine::Image> Asset::createImageFromAtals(const std::string& key, const std::string& name,
                                                           bool touchable) {
    auto texture = getTextureFromAtlas(key, name);
    if (!texture) throw std::runtime_error(name + " in " + key + " not found");
    auto image = std::make_shared<engine::Image>(std::move(texture));
    image->setTouchable(touchable);
    return image;
}

std::shared_ptr<engine::Image> Asset::createImage(const std::string& key, bool touchable) {
    auto texture = registry().getTexture(key);
    if (!texture) throw std::runtime_error(key + " not found");
    auto image = std::make_shared<engine::Image>(std::move(texture));
    image->setTouchable(touchable);
    return image;
}

std::shared_ptr<engine::MovieClip> Asset::createMovieClip(const std::string& key, const std::string& prefix, double fps,
                                                          bool touchable) {
    auto frames = getTextures(key, prefix);
    if (!frames) return nullptr;
    return detail::makeMovieClip(std::move(*frames), prefix, fps, touchable, key, key);
}

void Asset::disposeAtlas(const std::string& key) { registry().removeTextureAtlas(key, true); }

void Asset::disposeTexuture(const std::string& key) { registry().removeTexture(key, true); }

void Asset::disposeAll() {
    registry().purge();
    // With the old registry gone, the weak pointers of requests still running expire: they finish
    // and call their completions but register nothing in the new registry. Such a request can
    // still note a failure after forgetAll below.
    registryPtr() = std::make_shared<engine::AssetManager>();
    LocalImage::disposeAll();
    BrokenPictures::forgetAll();
}

}  // namespace varnholt
