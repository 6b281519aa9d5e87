#pragma once
// The arena merit bar: a 21-px strip "爵位经验底图1" with the fill
// "爵位经验底图2" 1 px inside it and a 16-px label "cur/need" over the whole.
// At the top arena level there is no next level to fill towards: the bar
// shows full and the label reads the merit past that level over 0.
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class Scale9Image;
}

namespace varnholt {

class GameLab;

class PvpExpBar : public engine::Sprite {
public:
    static constexpr int HEIGHT = 21;

    explicit PvpExpBar(int width = 140);

    // The merit into the current arena level against the merit that level needs.
    void setExp(int exp);
    // p clamped to 0..1; a fill narrower than 1 px is hidden.
    void setPercent(double p);

    [[nodiscard]] double percent() const { return _percent; }
    [[nodiscard]] const std::shared_ptr<GameLab>& lab() const { return _lab; }
    [[nodiscard]] const std::shared_ptr<engine::Scale9Image>& fill() const { return _fill; }

    void dispose() override;

private:
    int _width;
    double _percent = 0;
    std::shared_ptr<engine::Scale9Image> _bg;
    std::shared_ptr<engine::Scale9Image> _fill;
    std::shared_ptr<GameLab> _lab;
};

}  // namespace varnholt
