#pragma once
// The HUD's support button: the image button "增援icon" with a badge near its
// top counting all the free uses the endless run holds. The badge shows only
// in an endless battle and only while that count is above 0; it follows
// FREE_SUPPORT_ITEM_COUNT_CHANGE. A tap dispatches TRIGGERED on the button
// (the HUD opens the support popup).
#include <memory>

#include "engine/display/Sprite.h"

namespace varnholt {

class GameBtn;
class GameLab;

class SupportItemBtn : public engine::Sprite {
public:
    SupportItemBtn();

    // The badge from the player state's free uses and the battle's type.
    void updateCount();

    [[nodiscard]] const std::shared_ptr<GameBtn>& button() const { return _btn; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& badge() const { return _badge; }
    [[nodiscard]] const std::shared_ptr<GameLab>& countLab() const { return _countLab; }

    void dispose() override;

private:
    std::shared_ptr<GameBtn> _btn;
    std::shared_ptr<engine::Sprite> _badge;
    std::shared_ptr<GameLab> _countLab;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
