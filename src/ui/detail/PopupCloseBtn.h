#pragma once
// The close button of the titled popups: "close" of the main UI atlas with its
// top-left corner at (width − 70, −29), over the frame's top-right corner.
#include <functional>
#include <memory>

#include "engine/core/EventDispatcher.h"

namespace engine {
class Sprite;
}

namespace varnholt {
class GameBtn;
}

namespace varnholt::detail {

// Replaces the popup's old button (its listener removed, the button released)
// by a new one on top of the popup; null while the picture is missing.
std::shared_ptr<GameBtn> buildPopupCloseBtn(engine::Sprite& popup, double width, std::shared_ptr<GameBtn>& old,
                                            engine::ListenerHandle& listener, std::function<void()> onTap,
                                            const char* who);

}  // namespace varnholt::detail
