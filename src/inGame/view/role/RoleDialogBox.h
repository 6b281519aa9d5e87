#pragma once
// A boss's speech bubble: a dialogue frame with a brown text, shown for 3 s of
// battle time after each line; hiding only takes it off its parent, so the
// next line shows it again.
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace engine {
class DelayedCall;
class Scale9Image;
}  // namespace engine

namespace varnholt {

class GameLab;

class RoleDialogBox : public engine::Sprite {
public:
    static constexpr double SHOW_SECONDS = 3;
    static constexpr std::uint32_t TEXT_COLOUR = 0x483A2D;

    RoleDialogBox(int width, int height);
    ~RoleDialogBox() override;

    // The text, with each "\n" mark of the data tables (a backslash and an n)
    // turned into a line break.
    void setContent(const std::string& text);
    // Restarts the 3 s after which the bubble leaves its parent.
    void show();
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<GameLab>& label() const { return _label; }
    [[nodiscard]] static std::string lines(const std::string& text);

private:
    void cancelHide();

    std::shared_ptr<engine::Scale9Image> _frame;
    std::shared_ptr<GameLab> _label;
    std::shared_ptr<engine::DelayedCall> _hide;
};

}  // namespace varnholt
