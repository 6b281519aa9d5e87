#pragma once
// The wave progress: a bar that grows to the left behind a flag as the
// battle's planned length runs out. Monsters come from the right, the wall
// stands on the left, so the flag travels from the right end (x 183) to the
// left end (x 17).
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class Image;
}

namespace varnholt {

class LevelProgressInfoBar : public engine::Sprite {
public:
    static constexpr double BAR_LEFT = 17;
    static constexpr double BAR_RIGHT = 187;
    static constexpr double FLAG_TRAVEL = 166;

    LevelProgressInfoBar();

    // Battle time and the battle's full length, in ms.
    void update(double timeMs, double maxTimeMs);
    [[nodiscard]] double ratio() const { return _ratio; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& bar() const { return _bar; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& flag() const { return _flag; }

private:
    void apply(double ratio);

    std::shared_ptr<engine::Image> _bar;
    std::shared_ptr<engine::Image> _flag;
    double _ratio = -1;
};

}  // namespace varnholt
