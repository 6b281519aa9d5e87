#pragma once
// The star bar of the level detail: grade filled stars followed by empty ones
// up to the maximum, 60 px apart. It takes no touches.
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"

namespace engine {
class Image;
}

namespace varnholt {

class LevelGradeBar : public engine::Sprite {
public:
    static constexpr double STAR_SPACING = 60;

    explicit LevelGradeBar(int max = 3);

    [[nodiscard]] int grade() const { return _grade; }
    // Clamped to 0 … maximum; the stars are drawn anew.
    void setGrade(int grade);
    [[nodiscard]] int max() const { return _max; }
    // The stars on display, filled ones first.
    [[nodiscard]] const std::vector<std::shared_ptr<engine::Image>>& stars() const { return _stars; }

private:
    int _max;
    int _grade = 0;
    std::vector<std::shared_ptr<engine::Image>> _stars;
};

}  // namespace varnholt
