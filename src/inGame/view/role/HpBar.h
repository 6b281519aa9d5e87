#pragma once
// The small HP bar over a role, also on the hero skill buttons: a background
// "monsterHpBarBG" and over it at (1, 1) the fill, "monsterHpBar" for a monster
// bar, else "heroHpBar"; both from the in-battle object atlas (base monsters)
// or from the "inGame" atlas. The fill is 55 px wide at a ratio of 1.
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class Image;
}

namespace varnholt {

// The drawn width of a bar's fill, fullWidth at a ratio of 1, 0 for none: the
// ratio clamped to 0…1 (not a number: 0); a fill between 0.5 and 2 px is drawn
// 2 px wide, one under 0.5 px not at all. The role bars and the raid boss's.
[[nodiscard]] double barFillWidth(double fullWidth, double ratio);

class HpBar : public engine::Sprite {
public:
    static constexpr double FILL_WIDTH = 55;

    HpBar(bool monsterBar, bool fromObjectAtlas);

    // Clamped to 0…1; a fill between 0.5 and 2 px is drawn 2 px wide, one under
    // 0.5 px is hidden.
    void setPercent(double ratio);

    [[nodiscard]] const std::shared_ptr<engine::Image>& fill() const { return _fill; }
    // The fill's drawn width; 0 while hidden.
    [[nodiscard]] double fillWidth() const;

private:
    std::shared_ptr<engine::Image> _bg;
    std::shared_ptr<engine::Image> _fill;
};

}  // namespace varnholt
