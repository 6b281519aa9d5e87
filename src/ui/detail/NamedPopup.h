#pragma once
// The frame of a popup that so far only names itself: the popup frame of the
// size given, the title plate on its top edge and one line of text in its
// middle. The caller adds its close button after it.
#include <string>

namespace engine {
class DisplayObjectContainer;
}

namespace varnholt::detail {

void buildNamedPopup(engine::DisplayObjectContainer& popup, int width, int height, const std::string& title,
                     const std::string& note);

}  // namespace varnholt::detail
