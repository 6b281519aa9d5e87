#pragma once
// What a parent hands down while the display list is drawn: the transform to
// stage pixels, the combined alpha, the blend mode and the filters above.
// Copied per level; a child composes its own part into its copy.
#include <vector>

#include "engine/display/BlendMode.h"
#include "engine/display/Matrix.h"

namespace engine {

class FragmentFilter;

struct RenderState {
    Matrix matrix;
    double alpha = 1;
    BlendMode blend = BlendMode::Normal;
    // Innermost first: an object's own filter, then its container's, and so on up.
    std::vector<const FragmentFilter*> filters;
};

}  // namespace engine
