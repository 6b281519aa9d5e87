#pragma once
// The look the shared message box and confirmation box have in common: the
// tip-area frame at 590 × 190, the avatar "貂蝉" over its top-left corner and a
// gold text label at (170, 25) that holds what fits above the buttons: a longer
// message is cut there with "…".
#include <memory>

namespace engine {
class DisplayObjectContainer;
}

namespace varnholt {

class GameLab;

namespace detail {

class DialogLook {
public:
    DialogLook() = delete;
    static constexpr int WIDTH = 590;
    static constexpr int HEIGHT = 190;
    // Both boxes stand this much above the centre of the popup layer.
    static constexpr double RAISE = 40;

    static void addFrameAndAvatar(engine::DisplayObjectContainer& box);
    [[nodiscard]] static std::shared_ptr<GameLab> makeText(int height);
};

}  // namespace detail
}  // namespace varnholt
