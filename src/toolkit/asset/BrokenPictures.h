#pragma once
// The pictures of this run whose files could not be read or used: the atlas
// and texture loader and the skeleton-set reader note each failed load here
// (beside its trace line) under the key it was requested with, and a load of
// the key that succeeds forgets it. The loaders complete a failed request
// like a done one; a caller that cannot go on without the picture (the start,
// a battle's set-up) asks here which file broke and why. Asset::disposeAll
// forgets every entry.
#include <map>
#include <optional>
#include <string>

namespace varnholt {

class BrokenPictures {
public:
    struct Broken {
        std::string file;    // the file under the application folder that failed
        std::string reason;  // what the system or the decoder said
    };

    BrokenPictures() = delete;

    // Atlases and single textures by their registry key; skeleton sets by
    // their name in the shared skeleton factory.
    static void noteAtlas(const std::string& key, Broken broken);
    static void forgetAtlas(const std::string& key);
    [[nodiscard]] static std::optional<Broken> atlas(const std::string& key);
    static void noteSkeleton(const std::string& name, Broken broken);
    static void forgetSkeleton(const std::string& name);
    [[nodiscard]] static std::optional<Broken> skeleton(const std::string& name);

    static void forgetAll();

    // "<file> cannot be used (<reason>)", the words of the messages that name it.
    [[nodiscard]] static std::string describe(const Broken& broken);

private:
    static std::map<std::string, Broken>& entries();
    [[nodiscard]] static std::optional<Broken> find(const std::string& entry);
};

}  // namespace varnholt
