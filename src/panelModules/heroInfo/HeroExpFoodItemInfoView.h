#pragma once
// One kind of experience pill in the pill popup, a column 140 wide: the
// pill's name, "+" and its experience after the experience icon, its icon,
// "拥有数量:" with the count, and "使用", which feeds one pill to the hero.
// The view reads the player's stock once when it is built and counts it down
// itself.
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;
class HeroInfo;
class LabBtn;

class HeroExpFoodItemInfoView : public engine::Sprite {
public:
    static constexpr int WIDTH = 140;

    HeroExpFoodItemInfoView(int pillId, std::shared_ptr<HeroInfo> hero);
    ~HeroExpFoodItemInfoView() override;

    // "使用": the cap's answer, the tutorial's lock, then the pill fed (at
    // once in the tutorial and offline, else after the server's yes).
    void onUseBtn();
    // The button enabled while the view's count is above 0; the stock label.
    void updateUseBtn();

    [[nodiscard]] int pillId() const { return _pillId; }
    [[nodiscard]] int count() const { return _count; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& useBtn() const { return _useBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& countLab() const { return _countLab; }
    void dispose() override;

private:
    void succeed();
    // The count and the toast of a pill fed.
    void showFed();

    int _pillId;
    std::shared_ptr<HeroInfo> _hero;
    int _count = 0;
    std::shared_ptr<GameLab> _countLab;
    std::shared_ptr<LabBtn> _useBtn;
    engine::ListenerHandle _useL;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
