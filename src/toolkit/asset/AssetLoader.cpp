/*
 * Carries one request through a chain of callbacks: loadBegin reads the picture, onPicture builds
 * the texture or goes on to read the description, and onDescription builds the atlas. A finished
 * request passes through uploaded() or fail(), which update BrokenPictures under the key and lead
 * to finish(), where the completion is called. After a success that happens on a later turn, after
 * a failure directly inside the read's callback. What a later step needs is kept in members
 * between the callbacks.
 */
#include "toolkit/asset/AssetLoader.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/AssetManager.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "toolkit/asset/BrokenPictures.h"

namespace varnholt {

using engine::Root;
using engine::trace;

void AssetLoader::init(const std::shared_ptr<engine::AssetManager>& registry) {
    // A flag is tested and not the weak pointer, because a pointer whose registry has gone looks
    // the same as one never bound.
    if (_bound) return;
    _registry = registry;
    _bound = true;
}

std::string AssetLoader::pictureFileOf(const std::string& path) {
    constexpr std::string_view atf = ".atf";
    // "res/a.atf" becomes "res/a.png"; "res/a.png" and "res/a.ATF" stay as they are. The length
    // test comes first because for a shorter path the subtraction would wrap and compare would
    // throw.
    if (path.size() >= atf.size() && path.compare(path.size() - atf.size(), atf.size(), atf) == 0)
        return path.substr(0, path.size() - atf.size()) + ".png";
    return path;
}

// The kind only decides whether a description is read; the ATF and PNG kinds are otherwise handled
// alike.
bool AssetLoader::isAtlas() const { return _kind == TYPE_ATLAS_ATF || _kind == TYPE_ATLAS_PNG; }

void AssetLoader::loadBegin(const std::string& kind, const std::string& key, const std::string& atfPath,
                            const std::string& xmlPath, std::function<void()> onComplete, bool /*isReload*/,
                            bool /*useMipMaps*/, AtlasNeeds needs) {
    // Checked before anything starts, so that a wrong kind cannot leave a
    // request half done with its completion never called.
    if (kind != TYPE_ATLAS_ATF && kind != TYPE_TEXTURE_ATF && kind != TYPE_ATLAS_PNG && kind != TYPE_TEXTURE_PNG)
        throw std::invalid_argument("undefined asset loader type");
    _kind = kind;
    _key = key;
    _atfPath = atfPath;
    _xmlPath = xmlPath;
    _onComplete = std::move(onComplete);
    _needs = std::move(needs);
    engine::FileStorage::readBytesAsync(Root::Application, pictureFileOf(atfPath),
                                        [self = shared_from_this()](engine::Result<engine::Bytes> r) {
                                            self->onPicture(std::move(r));
                                        });
}

void AssetLoader::onPicture(engine::Result<engine::Bytes> bytes) {
    if (!bytes) {
        fail(pictureFileOf(_atfPath), bytes.error(), bytes.error());
        return;
    }
    _bytes = std::move(bytes.value());
    if (isAtlas()) {
        engine::FileStorage::readTextAsync(Root::Application, _xmlPath,
                                           [self = shared_from_this()](engine::Result<std::string> r) {
                                               self->onDescription(std::move(r));
                                           });
        return;
    }
    // The trace line names the path as requested, while the noted entry names the file really
    // read: "a.atf" in the log, "a.png" in BrokenPictures.
    auto texture = decode(_atfPath);
    // Null means that decode has already gone through fail(), so the request is over and its
    // completion has been called.
    if (!texture) return;
    if (auto registry = _registry.lock()) {
        // Two requests read the key at once: the first registration stays, so
        // that images made from it keep their picture.
        if (registry->getTexture(_key)) texture->dispose();
        else registry->addTexture(_key, texture);
    }
    uploaded();
}

void AssetLoader::onDescription(engine::Result<std::string> text) {
    if (!text) {
        fail(_xmlPath, text.error(), text.error());
        return;
    }
    auto texture = decode(_xmlPath);
    if (!texture) return;
    auto atlas = engine::TextureAtlas::fromXml(texture, text.value());
    if (!atlas) {
        // No atlas took the texture over, so it is released here.
        texture->dispose();
        fail(_xmlPath, atlas.error(), _xmlPath + " error " + atlas.error());
        return;
    }
    // Asked before registration, so that an atlas lacking a needed picture is never found under
    // the key by a later request.
    if (auto unusable = _needs.unusable(*atlas.value(), pictureFileOf(_atfPath), _xmlPath)) {
        atlas.value()->dispose();
        fail(unusable->file, unusable->reason, _xmlPath + " error " + unusable->reason);
        return;
    }
    // Registered before the upload ends: a request for the key made meanwhile
    // completes at once.
    if (auto registry = _registry.lock()) {
        if (registry->getTextureAtlas(_key)) atlas.value()->dispose();
        else registry->addTextureAtlas(_key, atlas.value());
    }
    uploaded();
}

std::shared_ptr<engine::Texture> AssetLoader::decode(const std::string& reportedPath) {
    auto texture = engine::Texture::fromEncoded(_bytes);
    if (texture) return texture.value();
    fail(pictureFileOf(_atfPath), texture.error(), reportedPath + " error " + texture.error());
    return nullptr;
}

void AssetLoader::uploaded() {
    // The picture reaches the renderer on a following turn.
    BrokenPictures::forgetAtlas(_key);
    engine::Runtime::instance().callLater([self = shared_from_this()] {
        trace("[atlas load complete] " + self->_atfPath);
        self->finish();
    });
}

void AssetLoader::fail(const std::string& file, const std::string& reason, const std::string& line) {
    trace(line);
    // Noted before finish(), so that the completion can already ask BrokenPictures why the load
    // failed.
    BrokenPictures::noteAtlas(_key, {file, reason});
    finish();
}

void AssetLoader::finish() {
    _bytes = {};
    // Moved out and cleared before the call, so the completion cannot be called twice and whatever
    // it captured is released when this function ends.
    auto done = std::move(_onComplete);
    _onComplete = nullptr;
    // The pending step that called this holds the loader across the call.
    if (done) done();
}

}  // namespace varnholt
