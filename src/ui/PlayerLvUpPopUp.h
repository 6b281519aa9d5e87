#pragma once
// The player's level-up popup after a battle's result: five rows comparing the
// level before and now — level, line-up size, wall durability, stamina (just
// before the result, and the full stamina now) and maximum stamina — the tip
// that the stamina is full again and, when the line-up grew (outside the
// tutorial, or at its step 11), the offer "添加武将", which leaves the battle
// for the hero roster. Built from the player state once the result applied.
#include <array>
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "ui/detail/LevelUpPopupBase.h"

namespace varnholt {

class GameLab;
class LabBtn;

class PlayerLvUpPopUp : public detail::LevelUpPopupBase {
public:
    struct Row {
        std::string caption;
        int before = 0;
        int now = 0;
    };

    PlayerLvUpPopUp(int levelsGained, int apBefore);
    void dispose() override;

    [[nodiscard]] const std::array<Row, 5>& rows() const { return _rows; }
    [[nodiscard]] bool lineUpGrew() const { return _lineUpGrew; }
    [[nodiscard]] bool offersHeroes() const { return _offer; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& addHeroBtn() const { return _addHeroBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& tipLab() const { return _tipLab; }
    // The labels of a row: caption, before, now.
    [[nodiscard]] const std::array<std::shared_ptr<GameLab>, 3>& rowLabs(std::size_t i) const { return _rowLabs[i]; }

protected:
    [[nodiscard]] bool keepOnMaskTap() const override;

private:
    void onAddHero();

    int _levelsGained, _apBefore;
    bool _lineUpGrew = false;
    bool _offer = false;
    std::array<Row, 5> _rows;
    std::array<std::array<std::shared_ptr<GameLab>, 3>, 5> _rowLabs;
    std::shared_ptr<GameLab> _tipLab;
    std::shared_ptr<LabBtn> _addHeroBtn;
    engine::ListenerHandle _addHeroListener;
};

}  // namespace varnholt
