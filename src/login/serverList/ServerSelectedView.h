#pragma once
// The chosen-server button of the login screen: the chosen server's name on
// the login-panel button look, with the arrow that says it opens a list. A tap
// re-emits TRIGGERED.
#include <memory>

#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;
class Scale9ImageBtn;

class ServerSelectedView : public engine::Sprite {
public:
    static constexpr int WIDTH = 290;
    static constexpr int HEIGHT = 64;

    // Shows the chosen server's name (empty while none is chosen).
    ServerSelectedView();

    // Shows the chosen server's name again.
    void update();
    [[nodiscard]] const std::shared_ptr<GameLab>& label() const { return _label; }
    [[nodiscard]] const std::shared_ptr<Scale9ImageBtn>& button() const { return _btn; }

    void dispose() override;

private:
    std::shared_ptr<Scale9ImageBtn> _btn;
    std::shared_ptr<GameLab> _label;
    engine::ListenerHandle _tap;
};

}  // namespace varnholt
