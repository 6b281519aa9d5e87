/*
 * Judges a built atlas for its loader: unusable() first rules out an atlas without pictures, then
 * has missingIn() collect what is absent and lacking() word the reason.
 */
#include "toolkit/asset/AtlasNeeds.h"

#include "engine/display/TextureAtlas.h"

namespace varnholt {

std::vector<std::string> AtlasNeeds::missingIn(const engine::TextureAtlas& atlas) const {
    std::vector<std::string> missing;
    for (const auto& name : names)
        if (!atlas.getTexture(name)) missing.push_back(name);
    for (const auto& prefix : prefixes)
        if (atlas.getNames(prefix).empty()) missing.push_back(prefix);
    return missing;
}

std::string AtlasNeeds::lacking(const std::vector<std::string>& missing) {
    std::string text = missing.size() == 1 ? "it lacks the picture " : "it lacks the pictures ";
    for (std::size_t i = 0; i < missing.size(); ++i) text += (i ? ", " : "") + missing[i];
    return text;
}

std::optional<AtlasNeeds::Unusable> AtlasNeeds::unusable(const engine::TextureAtlas& atlas,
                                                         const std::string& pictureFile,
                                                         const std::string& descriptionFile) const {
    // Must precede the plain empty test, which would blame the description. Five entries all left
    // out name the picture file; a description with no entries falls through to the next test and
    // is blamed itself.
    if (atlas.empty() && atlas.leftOut() > 0)
        return Unusable{pictureFile, "none of the pictures of " + descriptionFile + " lies inside it"};
    if (atlas.empty()) return Unusable{descriptionFile, "it names no picture"};
    if (auto missing = missingIn(atlas); !missing.empty()) return Unusable{descriptionFile, lacking(missing)};
    return std::nullopt;
}

}  // namespace varnholt
