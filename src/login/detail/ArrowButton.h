#pragma once
// The look of the login screen's two list buttons (the account and the chosen
// server): a 290 × 64 button of the login-panel textures with a label and, 10
// px from its right edge, the arrow that says a list or a panel opens. A tap
// re-emits TRIGGERED from the button's owner.
#include <memory>

#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;
class Scale9ImageBtn;

namespace detail {

class ArrowButton : public engine::Sprite {
public:
    static constexpr int WIDTH = 290;
    static constexpr int HEIGHT = 64;

    // `who` names the owner in the trace line of a missing picture.
    ArrowButton(const char* who, std::shared_ptr<GameLab> label);

    [[nodiscard]] const std::shared_ptr<GameLab>& label() const { return _label; }
    [[nodiscard]] const std::shared_ptr<Scale9ImageBtn>& button() const { return _btn; }
    // The arrow's width (0 without the picture).
    [[nodiscard]] double arrowWidth() const { return _arrowWidth; }
    // Centres the label on the button.
    void centreLabel();

    void dispose() override;

private:
    std::shared_ptr<Scale9ImageBtn> _btn;
    std::shared_ptr<GameLab> _label;
    double _arrowWidth = 0;
    engine::ListenerHandle _tap;
};

}  // namespace detail
}  // namespace varnholt
