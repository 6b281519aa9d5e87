#pragma once
// The pictures the game asks of one atlas: names it looks up one by one and
// prefixes of frame sequences it plays, beyond the one that every atlas must
// hold a picture. A request that carries them fails
// like an unusable description when the atlas lacks any of them, so that
// an atlas from another art edition never counts as loaded without the
// pictures its screens draw (see AssetLoader). The names come from where the
// atlas is requested: the menu atlases' table in TextureManager, a battle's
// resource list for the battle's atlases.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class TextureAtlas;
}

namespace varnholt {

struct AtlasNeeds {
    std::vector<std::string> names;     // looked up by their exact name
    std::vector<std::string> prefixes;  // frame sequences: at least one frame each

    // What the atlas lacks of these, in the order given (a prefix as it is
    // written, ending in its "_"); empty when it holds them all.
    [[nodiscard]] std::vector<std::string> missingIn(const engine::TextureAtlas& atlas) const;

    // "it lacks the picture a" or "it lacks the pictures a, b, c": the reason
    // a broken picture gives.
    [[nodiscard]] static std::string lacking(const std::vector<std::string>& missing);

    // Why an atlas built from these two files cannot serve the game, as the
    // file to blame and the reason: it holds no picture at all (a description
    // without entries, or one whose every entry lies outside the picture), or
    // lacks what is needed. Nothing when it serves. Every loader of atlases
    // (AssetLoader, the skeleton-set reader) asks this once it is built.
    struct Unusable {
        std::string file;
        std::string reason;
    };
    [[nodiscard]] std::optional<Unusable> unusable(const engine::TextureAtlas& atlas, const std::string& pictureFile,
                                                   const std::string& descriptionFile) const;
};

}  // namespace varnholt
