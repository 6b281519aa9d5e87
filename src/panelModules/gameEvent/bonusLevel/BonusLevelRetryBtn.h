#pragma once
// The two retry controls of the training level, which the panel builds and
// keeps hidden (no retry is offered to the player). BonusLevelRetryBtn waits
// out a countdown of its own one-second ticks, then passes a press on;
// RetryByDiamondBtn passes every press on and shows the jade price.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace engine {
class DelayedCall;
}

namespace varnholt {

class GameLab;
class LabBtn;

class BonusLevelRetryBtn : public engine::Sprite {
public:
    BonusLevelRetryBtn();
    ~BonusLevelRetryBtn() override;

    // Starts the countdown (seconds left; 0 or less: ready at once).
    void setTimeLeft(int seconds);
    // What a press does once the time has run out.
    void setOnPress(std::function<void()> onPress) { _onPress = std::move(onPress); }
    // "1小时5分钟", "5分钟", "小于1分钟" under a minute, nothing at zero.
    [[nodiscard]] static std::string timeText(int seconds);

    [[nodiscard]] int timeLeft() const { return _timeLeft; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& btn() const { return _btn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& timeLab() const { return _timeLab; }
    void dispose() override;

private:
    void tick();
    void show();
    void onTap();

    int _timeLeft = 0;
    std::shared_ptr<LabBtn> _btn;
    engine::ListenerHandle _btnL;
    std::shared_ptr<GameLab> _timeLab;
    std::shared_ptr<engine::DelayedCall> _timer;
    std::function<void()> _onPress;
};

class RetryByDiamondBtn : public engine::Sprite {
public:
    RetryByDiamondBtn();
    ~RetryByDiamondBtn() override;

    void updateRetryCost(int cost);
    void setOnPress(std::function<void()> onPress) { _onPress = std::move(onPress); }
    [[nodiscard]] const std::shared_ptr<LabBtn>& btn() const { return _btn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& costLab() const { return _costLab; }
    void dispose() override;

private:
    std::shared_ptr<LabBtn> _btn;
    engine::ListenerHandle _btnL;
    std::shared_ptr<GameLab> _costLab;
    std::function<void()> _onPress;
};

}  // namespace varnholt
