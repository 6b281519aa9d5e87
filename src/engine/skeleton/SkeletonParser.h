#pragma once
// Reads a skeleton description, in either of its two syntaxes, into
// SkeletonData. Both syntaxes carry the same model with the same names
// (docs/skeleton-format.md): what one file says in XML attributes and child
// elements, the other says in JSON members and arrays.
//
// A description that breaks the format (a number that is not one, a bone whose
// parent is not defined before it, a keyframe outside its animation, two
// armatures of one name) is refused as a whole with the reason, so a set is
// either usable or not registered at all.
#include <string_view>

#include "engine/core/Result.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonParser {
public:
    SkeletonParser() = delete;

    [[nodiscard]] static Result<SkeletonData> parseXml(std::string_view text);
    [[nodiscard]] static Result<SkeletonData> parseJson(std::string_view text);
};

}  // namespace engine
