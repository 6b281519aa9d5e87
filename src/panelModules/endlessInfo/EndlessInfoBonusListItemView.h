#pragma once
// One milestone of the endless screen's track: a chest, a circle with the
// floor in it (green once the current floor is past it, yellow before) and
// three arrows pointing on to the next milestone. On the upper row the chest
// stands above the circle and the arrows point right; on the lower row, which
// runs back leftwards, the circle stands above the chest and the arrows point
// left.
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"

namespace engine {
class Image;
}

namespace varnholt {

class GameLab;

class EndlessInfoBonusListItemView : public engine::Sprite {
public:
    static constexpr int W = 78;
    static constexpr int CIRCLE = 44;
    static constexpr int CHEST_H = 42;
    static constexpr int ARROWS = 3;
    // The chest of icon kinds 1 to 4.
    static inline const std::string CHEST = "特别宝箱_s";

    EndlessInfoBonusListItemView(bool upperRow, int iconKind, int floor, bool passed);

    // No arrows: the last milestone of a row.
    void setArrowDisable();

    [[nodiscard]] int floor() const { return _floor; }
    [[nodiscard]] bool passed() const { return _passed; }
    [[nodiscard]] bool upperRow() const { return _upperRow; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& circle() const { return _circle; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& chest() const { return _chest; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& arrows() const { return _arrows; }
    [[nodiscard]] const std::shared_ptr<GameLab>& floorLab() const { return _floorLab; }

    // The arrows of a track piece (three unless told): green ("jiantou_g") or plain ("arrow"),
    // each `step` apart; a negative step points them left.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> buildArrows(bool green, double step, int count = ARROWS);

private:
    bool _upperRow;
    int _floor;
    bool _passed;
    std::shared_ptr<engine::Image> _circle, _chest;
    std::shared_ptr<engine::Sprite> _arrows;
    std::shared_ptr<GameLab> _floorLab;
};

}  // namespace varnholt
