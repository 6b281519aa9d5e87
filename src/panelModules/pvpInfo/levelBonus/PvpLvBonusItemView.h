#pragma once
// One title bonus of the salary tab: the bonus level, what it gives in
// battle, and the title that brings it. Marked (a light background and a
// check) once the player's arena level has reached that title.
#include <memory>

#include "toolkit/slComponent/ScrollListItem.h"

namespace engine {
class Image;
class Quad;
}  // namespace engine

namespace varnholt {

class GameLab;
class PvpExpSDS;

class PvpLvBonusItemView : public ScrollListItem {
public:
    static constexpr int W = 548;
    static constexpr int H = 84;

    // The row of the arena table that carries this bonus level; a level no
    // row carries shows a blank row that is never marked.
    explicit PvpLvBonusItemView(int bonusLv);

    // Marked when the player's arena level reaches the row's.
    void updateData();
    [[nodiscard]] bool enable() const { return _enable; }
    void setEnable(bool on);

    [[nodiscard]] int bonusLv() const { return _bonusLv; }
    [[nodiscard]] const std::shared_ptr<const PvpExpSDS>& row() const { return _row; }
    [[nodiscard]] const std::shared_ptr<GameLab>& descLab() const { return _descLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }

    void dispose() override;

private:
    int _bonusLv;
    bool _enable = false;
    std::shared_ptr<const PvpExpSDS> _row;
    std::shared_ptr<engine::Quad> _light;
    std::shared_ptr<engine::Image> _check;
    std::shared_ptr<GameLab> _descLab, _nameLab;
};

}  // namespace varnholt
