#pragma once
// One hero's figure on the placement grid: an invisible 70 × 70 touch square
// centred on the figure's foot point (the only part that takes touches) under
// the hero's idle view, drawn on the display engine's clocks (the battle ones
// stand still while a placement panel is open).
//
// A drag remembers where it began and the spot at which the finger grabbed
// the figure, so the figure follows the finger without jumping. Every cell a
// drag names is in field units (GameConstData::getTouchX / getTouchY):
//  - the target cell: the cell that holds the finger, column floor((x − 170)
//    / 70) and the row of (y − 1), each clamped to the grid;
//  - the figure cell: the cell of the figure's own position;
//  - a finger at x ≤ 170 stands on the wall.
#include <memory>

#include "engine/display/Point.h"
#include "engine/display/Sprite.h"

namespace engine {
class Quad;
class Touch;
}  // namespace engine

namespace varnholt {

class ARoleView;
class HeroInfo;

class DragSprite : public engine::Sprite {
public:
    static constexpr int TOUCH_SIZE = 70;

    // A character to protect (NpcView), the assisting friend's hero
    // (AssistHeroView) or one of the player's heroes (HeroView).
    explicit DragSprite(const std::shared_ptr<HeroInfo>& hero, bool isNpc = false, bool isAssist = false);
    ~DragSprite() override;

    // Onto the centre of that cell.
    void setOrgPos(int column, int row);
    // The figure cell.
    [[nodiscard]] int getCurGridx() const;
    [[nodiscard]] int getCurGridy() const;

    // A drag: its start and each move, by a touch or by a finger position in
    // field units.
    void startToDrag(const engine::Touch& touch);
    void draging(const engine::Touch& touch);
    void startToDrag(double fieldX, double fieldY);
    void draging(double fieldX, double fieldY);

    // The target cell of the last finger position.
    [[nodiscard]] int getNextGridx() const;
    [[nodiscard]] int getNextGridy() const;
    // Onto the centre of the target cell.
    void offsetPos();
    // Back to where the drag began.
    void returnToPrePos();
    // The last finger position lies on the wall (x ≤ 170).
    [[nodiscard]] bool checkOnWall() const;

    [[nodiscard]] const std::shared_ptr<ARoleView>& view() const { return _view; }
    [[nodiscard]] const std::shared_ptr<engine::Quad>& touchSquare() const { return _touchSquare; }
    [[nodiscard]] engine::Point fingerPos() const { return _posPoint; }

    void dispose() override;

    bool _isNpc;
    bool _isAssist;
    // The hero's server id; 0 for a character to protect.
    int data = 0;

private:
    [[nodiscard]] static engine::Point fieldPointOf(const engine::Touch& touch);

    std::shared_ptr<engine::Quad> _touchSquare;
    std::shared_ptr<ARoleView> _view;
    int _preX = 0;
    int _preY = 0;
    int _distanceX = 0;
    int _distanceY = 0;
    engine::Point _posPoint;
};

}  // namespace varnholt
