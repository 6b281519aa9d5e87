#pragma once
// The arena's list frames: a light frame with the 48-px title strip at its top
// and the strip's texts, one per column from the left, each centred in its width.
#include <string>
#include <utility>
#include <vector>

namespace engine {
class DisplayObjectContainer;
}

namespace varnholt::detail {

inline constexpr int TITLED_FRAME_STRIP_H = 48;

void addTitledFrame(engine::DisplayObjectContainer& parent, double x, double y, int width, int height,
                    const std::vector<std::pair<std::string, int>>& columns, int fontSize);

}  // namespace varnholt::detail
