#pragma once
// The wall's HP bar: a fill that shrinks to its left end and turns from green
// (above 80 %) to yellow and to red (20 % and below), the wall icon on its left
// edge and two marks at 30 % and 80 % of its full width.
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace engine {
class Image;
}

namespace varnholt {

class WallHpBar : public engine::Sprite {
public:
    static constexpr double FILL_X = 4;
    static constexpr double FILL_Y = 5;

    WallHpBar();

    // The wall's HP ratio.
    void setPercent(double p);
    [[nodiscard]] const std::string& fillName() const { return _fillName; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& fill() const { return _fill; }

private:
    std::shared_ptr<engine::Image> _fill;
    std::string _fillName;
};

}  // namespace varnholt
