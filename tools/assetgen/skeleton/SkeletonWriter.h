#pragma once
// Writes skeleton data in the two syntaxes of the skeleton format
// (docs/skeleton-format.md): XML and JSON, with the same names, values at
// their defaults left out. The same data always gives the same bytes.
#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace assetgen {

[[nodiscard]] std::string skeletonToXml(const engine::SkeletonData& data);
[[nodiscard]] std::string skeletonToJson(const engine::SkeletonData& data);

}  // namespace assetgen
