#pragma once
// The raid boss's HP bar, the same wherever a world boss's HP is shown (the
// raid screens, the boss in battle, the raid end popups): a 160 × 16 frame
// "血条框16" and a fill "血条14" at (1, 1), 158 px wide at full HP, both
// three-slice strips of the main UI atlas. A new bar is full.
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class Scale3Image;
}

namespace varnholt {

class RaidBossHPBar : public engine::Sprite {
public:
    static constexpr double FILL_WIDTH = 158;
    static constexpr double FILL_HEIGHT = 14;

    RaidBossHPBar();

    // The fraction of full HP left (the current HP over the raid row's hp),
    // clamped to 0…1; a fill between 0.5 and 2 px is drawn 2 px wide, one under
    // 0.5 px is hidden. Each call decides afresh.
    void setPercent(double ratio);
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<engine::Scale3Image>& fill() const { return _bar; }
    // The fill's drawn width; 0 while hidden.
    [[nodiscard]] double fillWidth() const;

private:
    std::shared_ptr<engine::Scale3Image> _frame;
    std::shared_ptr<engine::Scale3Image> _bar;
};

}  // namespace varnholt
