#pragma once
// One day of the monthly check-in: a 115 × 115 tile (set 5 px in, so 120
// wide) with the day's reward. Locked (no frame, no reaction), claimable (the
// claimable frame; a tap claims it) or taken (the grey overlay and the tick).
// A tile is taken only on a successful claim; nothing turns it back.
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace engine {
class Image;
class Scale9Image;
}  // namespace engine

namespace varnholt {

class Scale9ImageBtn;

class MulityLoginItemView : public engine::Sprite, public IScrollListItem {
public:
    static constexpr double OFFSET_VALUE = 5;
    static constexpr int TILE = 115;

    MulityLoginItemView(int days, std::string rewards);
    ~MulityLoginItemView() override;

    [[nodiscard]] int day() const { return _days; }
    [[nodiscard]] bool canUse() const { return _canUse; }
    [[nodiscard]] bool alreadyGetted() const { return _alreadyGetted; }
    [[nodiscard]] const std::shared_ptr<Scale9ImageBtn>& loginItemBtn() const { return _loginItemBtn; }

    void setCanUse(bool canUse);
    void setAlreadyGetted();
    // A tap: the claim of a claimable day not taken yet.
    void onGetBtnClick();
    void onShown() override;
    void dispose() override;

private:
    int _days;
    std::string _rewards;
    bool _canUse = false;
    bool _alreadyGetted = false;
    bool _isShown = false;
    bool _disposed = false;
    std::shared_ptr<Scale9ImageBtn> _loginItemBtn;
    std::shared_ptr<engine::Scale9Image> _unCheckIcon, _checkBKG;
    std::shared_ptr<engine::Image> _checkIcon;
    engine::ListenerHandle _tapL;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
