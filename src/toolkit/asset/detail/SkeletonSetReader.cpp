/*
 * Reads a skeleton set as a chain of callbacks that share one Reading, which their pointers keep
 * alive. readSkeletonSet() decodes the picture, readAtlas() and readSkeleton() fetch the texts,
 * build() makes and checks the atlas, and finish() parses the skeleton. A step starts the next one
 * only on success, so a bad file stops the reads after it. The chain ends either in fail() or with
 * the set handed over by finish().
 */
#include "toolkit/asset/detail/SkeletonSetReader.h"

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/TextureAtlas.h"
#include "engine/skeleton/SkeletonParser.h"
#include "engine/storage/FileStorage.h"
#include "toolkit/asset/AssetLoader.h"
#include "toolkit/asset/AtlasNeeds.h"
#include "toolkit/asset/BrokenPictures.h"

namespace varnholt::detail {

namespace {

using engine::FileStorage;
using engine::Root;

// The reason noted when a description can be read but holds nothing.
constexpr const char* kEmpty = "the file is empty";

struct Reading {
    SkeletonSetFiles files;
    std::function<void(std::optional<SkeletonSet>)> done;
    std::shared_ptr<engine::Texture> texture;
    std::string atlasText;
    std::string skeletonText;

    // Ends the load, so a step must return right after it. `done` is moved out before the call,
    // which leaves the Reading without the callback and lets its captures go when the call
    // returns.
    void fail(const std::string& file, const std::string& reason, const std::string& line) {
        engine::trace(line);
        BrokenPictures::noteSkeleton(files.name, {file, reason});
        auto call = std::move(done);
        call(std::nullopt);
    }
};

void finish(const std::shared_ptr<Reading>& r, std::shared_ptr<engine::TextureAtlas> atlas) {
    auto parsed = r->files.json ? engine::SkeletonParser::parseJson(r->skeletonText)
                                : engine::SkeletonParser::parseXml(r->skeletonText);
    // The descriptions are not needed any more, whatever the outcome.
    r->atlasText.clear();
    r->skeletonText.clear();
    if (!parsed) {
        // The caller receives no set on failure and so could not release the atlas; it has to be
        // done here.
        atlas->dispose();
        return r->fail(r->files.skeleton, parsed.error(), r->files.skeleton + " error " + parsed.error());
    }
    BrokenPictures::forgetSkeleton(r->files.name);
    auto call = std::move(r->done);
    call(SkeletonSet{std::move(atlas), std::make_shared<engine::SkeletonData>(std::move(parsed.value()))});
}

void build(const std::shared_ptr<Reading>& r) {
    auto atlas = r->files.json ? engine::TextureAtlas::fromJson(r->texture, r->atlasText)
                               : engine::TextureAtlas::fromXml(r->texture, r->atlasText);
    // The Reading gives up its use of the texture whether or not the atlas could be built.
    r->texture.reset();
    if (!atlas) return r->fail(r->files.atlas, atlas.error(), r->files.atlas + " error " + atlas.error());
    // An atlas that parses may still be unusable. The check gets the name of the picture really
    // read: for "texture.atf" that is "texture.png".
    if (auto unusable = AtlasNeeds{}.unusable(*atlas.value(), AssetLoader::pictureFileOf(r->files.texture),
                                              r->files.atlas)) {
        atlas.value()->dispose();
        return r->fail(unusable->file, unusable->reason, r->files.atlas + " error " + unusable->reason);
    }
    // A texture that needs no upload is finished in this same turn, inside the callback of the
    // skeleton read.
    if (!r->files.compressed) return finish(r, std::move(atlas.value()));
    // The upload of a compressed texture ends on a later turn.
    engine::Runtime::instance().callLater([r, a = std::move(atlas.value())]() mutable { finish(r, std::move(a)); });
}

void readSkeleton(const std::shared_ptr<Reading>& r) {
    FileStorage::readBytesAsync(Root::Application, r->files.skeleton, [r](engine::Result<engine::Bytes> bytes) {
        if (!bytes) return r->fail(r->files.skeleton, bytes.error(), "io error " + bytes.error());
        // The parser reads nothing as a set without bones.
        if (bytes->empty()) return r->fail(r->files.skeleton, kEmpty, r->files.skeleton + " error " + kEmpty);
        std::string text(bytes->begin(), bytes->end());
        // A byte-order mark is not part of the UTF-8 text.
        if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
        r->skeletonText = std::move(text);
        build(r);
    });
}

void readAtlas(const std::shared_ptr<Reading>& r) {
    FileStorage::readTextAsync(Root::Application, r->files.atlas, [r](engine::Result<std::string> text) {
        if (!text) return r->fail(r->files.atlas, text.error(), "io error " + text.error());
        if (text->empty()) return r->fail(r->files.atlas, kEmpty, r->files.atlas + " error " + kEmpty);
        // Only kept for now: build() makes the atlas once the skeleton text has arrived too.
        r->atlasText = std::move(text.value());
        readSkeleton(r);
    });
}

}  // namespace

void readSkeletonSet(SkeletonSetFiles files, std::function<void(std::optional<SkeletonSet>)> done) {
    auto r = std::make_shared<Reading>();
    r->files = std::move(files);
    r->done = std::move(done);
    // Worked out once and captured, so that a failure names the file that was read, while
    // files.texture keeps the path that was asked for.
    const std::string picture = AssetLoader::pictureFileOf(r->files.texture);
    FileStorage::readBytesAsync(Root::Application, picture, [r, picture](engine::Result<engine::Bytes> bytes) {
        if (!bytes) return r->fail(picture, bytes.error(), "io error " + bytes.error());
        // Decoding comes before the other reads, so a picture that cannot be decoded ends the load
        // without either description being opened.
        auto texture = engine::Texture::fromEncoded(bytes.value());
        if (!texture) return r->fail(picture, texture.error(), picture + " error " + texture.error());
        r->texture = std::move(texture.value());
        readAtlas(r);
    });
}

}  // namespace varnholt::detail
