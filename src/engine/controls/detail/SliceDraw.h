#pragma once
// Draws a texture cut into a grid of slices (nine-slice, three-slice): source
// cuts in the texture's pixels, destination cuts in the image's own space, both
// from the first edge to the last.
#include <memory>
#include <vector>

#include "engine/display/Rectangle.h"
#include "engine/display/RenderState.h"

namespace engine {

class Renderer;
class Texture;

namespace detail {

void drawSlices(Renderer& renderer, const RenderState& state, const std::shared_ptr<Texture>& texture,
                const std::vector<double>& srcX, const std::vector<double>& srcY, const std::vector<double>& dstX,
                const std::vector<double>& dstY);

// The destination cuts of one axis: the two caps keep their size (shrunk
// together when they do not fit) and the middle takes the rest.
[[nodiscard]] std::vector<double> stretchCuts(double first, double last, double size);

}  // namespace detail
}  // namespace engine
