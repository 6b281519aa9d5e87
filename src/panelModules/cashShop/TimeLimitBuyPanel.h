#pragma once
// The popup of the time-limited jade offer "限时特惠", opened by the main
// menu's offer button: 3300 jade for 30 yuan instead of 60, with the seconds
// left of the player's offer counting down. "立即获得" starts the payment of
// the offer's pay id and closes the popup at once; the popup does not close by
// itself when the countdown reaches 0. Offline the payment cannot start: a tap
// shows the offline notice (the popup still closes).
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "ui/PopupPanelBase.h"

namespace varnholt {

class GameLab;
class LabBtn;

class TimeLimitBuyPanel : public PopupPanelBase {
public:
    static constexpr int W = 720;
    static constexpr int H = 450;

    TimeLimitBuyPanel();
    ~TimeLimitBuyPanel() override;

    // Hours (not folded into days) and minutes when non-zero, seconds always:
    // 3725 → "1小时2分5秒", 60 → "1分0秒", 0 → "0秒".
    [[nodiscard]] static std::string formatTime(int seconds);

    void dispose() override;

    [[nodiscard]] const std::shared_ptr<GameLab>& timeLab() const { return _timeLab; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& buyBtn() const { return _buyBtn; }

private:
    void updateTime();
    void onBuy();

    std::shared_ptr<GameLab> _timeLab;
    std::shared_ptr<LabBtn> _buyBtn;
    engine::ListenerHandle _timeListener;
    engine::ListenerHandle _buyListener;
    bool _disposed = false;
};

}  // namespace varnholt
