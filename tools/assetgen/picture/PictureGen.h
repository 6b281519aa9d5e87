#pragma once
// The picture generator: texture atlases (a PNG with its XML description) and
// single pictures (PNG, or JPEG for ".jpg" names), from every manifest of kind
// "pictures" together, so that an atlas can gather its pictures from several
// manifests. The format is described in docs/art-manifest.md.
#include <filesystem>
#include <vector>

#include "Manifest.h"

namespace assetgen {

bool generatePictures(const std::vector<Manifest>& manifests, const Context& context);

}  // namespace assetgen
