#pragma once
// One of the crossbow's two gold upgrades on the wall screen: the attack level
// (ATK) or the shot-speed level (SPD). It shows the level, the value with the
// line-up's hero-set bonus, the gain of the next level and its price, and
// "升级" raises the level by one ("/Wall/strenBowAtk" or "/Wall/strenBowSpeed").
//
// The button is always enabled; the checks run on the tap. Online the busy
// spinner blocks every touch until the reply; offline and inside the tutorial
// the raise is applied at once. A box refreshes only after its own raise.
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class Image;
}  // namespace engine

namespace varnholt {

class GameLab;
class LabBtn;

class AtkSpdLvupContainer : public engine::Sprite {
public:
    static constexpr int ATK = 1;
    static constexpr int SPD = 2;
    // The box's size, and where its parts stand in it: the value line begins
    // at VALUE_X, the button's top-left corner is at BTN_X, BTN_Y.
    static constexpr int W = 370;
    static constexpr int H = 110;
    static constexpr double VALUE_X = 160;
    static constexpr double VALUE_Y = 20;
    static constexpr double BTN_X = 225;
    static constexpr double BTN_Y = 39;

    explicit AtkSpdLvupContainer(int type);
    ~AtkSpdLvupContainer() override;

    [[nodiscard]] int type() const { return _type; }
    // The level of the box's kind, and its table's highest level.
    [[nodiscard]] int level() const;
    [[nodiscard]] int maxLevel() const;
    // The value of a level's row (0 for a level the table lacks).
    [[nodiscard]] int valueAt(int level) const;
    // The gold price of the raise from a level.
    [[nodiscard]] int priceAt(int level) const;

    // The tap on "升级".
    void onLvUpBtn();

    [[nodiscard]] const std::shared_ptr<GameLab>& levelLab() const { return _levelLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& valueLab() const { return _valueLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nextLab() const { return _nextLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& priceLab() const { return _priceLab; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& lvUpBtn() const { return _btn; }
    // Where the rising number of a raise stands on the screen layer.
    [[nodiscard]] double effectX() const;
    [[nodiscard]] double effectY() const;

    void dispose() override;

private:
    struct Row {
        int value = 0, gold = 0;
    };
    // The value and price of a level's row; zeros for a level the table lacks.
    [[nodiscard]] Row rowAt(int level) const { return rowOf(_type, level); }
    [[nodiscard]] static Row rowOf(int type, int level);
    [[nodiscard]] static int levelOf(int type);
    [[nodiscard]] static int baseValueOf(int type);
    void refresh();
    // The raise on the player state, whether or not the box still stands:
    // the next level's price paid, the level one up.
    static void raise(int type);
    // The rising number from the value before the raise, and the box redrawn.
    void showRaise(int before);

    int _type;
    std::shared_ptr<engine::Image> _icon;
    std::shared_ptr<GameLab> _levelLab;
    std::shared_ptr<GameLab> _captionLab;
    std::shared_ptr<GameLab> _valueLab;
    std::shared_ptr<GameLab> _nextLab;
    std::shared_ptr<GameLab> _priceLab;
    std::shared_ptr<LabBtn> _btn;
    engine::ListenerHandle _btnL;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
