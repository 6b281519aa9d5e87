#pragma once
// The story dialogue box: a hero's large portrait with a name plate beside a
// framed text and the hint to tap the screen. Side 1 puts the portrait on the
// left, −1 on the right (portrait and frame mirrored, the text unmirrored).
//
// 0.2 s after it was made, every touch that ends anywhere on the stage makes it
// send DisplayEvent::TRIGGERED; in auto battle it sends it by itself after
// 0.5 s. Both delays run on the global clock, so they count while the battle
// is paused. It never removes itself: the battle scene hides and releases it.
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace engine {
class DelayedCall;
class Image;
class Stage;
}  // namespace engine

namespace varnholt {

class GameLab;

class AvatarDialog : public engine::Sprite {
public:
    static constexpr double ARM_SECONDS = 0.2;
    static constexpr double AUTO_SECONDS = 0.5;
    static constexpr double PORTRAIT_SINK = 240;

    // Makes the box and starts its two delays.
    [[nodiscard]] static std::shared_ptr<AvatarDialog> create(int heroId, const std::string& text, int side);
    // Use create().
    AvatarDialog(int heroId, const std::string& text, int side);
    ~AvatarDialog() override;

    void show();
    void hide();
    void dispose() override;

    [[nodiscard]] int side() const { return _side; }
    [[nodiscard]] bool isArmed() const { return _stageTouch.valid(); }
    [[nodiscard]] const std::shared_ptr<GameLab>& textLab() const { return _text; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& portrait() const { return _portrait; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& plate() const { return _plate; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _name; }
    // "点击屏幕继续" between its two ornaments.
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& hint() const { return _hint; }

private:
    void startDelays();
    void arm();
    void stopAll();

    int _heroId, _side;
    std::shared_ptr<engine::DisplayObject> _frame;
    std::shared_ptr<GameLab> _text;
    std::shared_ptr<engine::Image> _portrait;
    std::shared_ptr<engine::Image> _plate;
    std::shared_ptr<GameLab> _name;
    std::shared_ptr<engine::Sprite> _hint;
    std::shared_ptr<engine::DelayedCall> _autoCall;
    std::shared_ptr<engine::DelayedCall> _armCall;
    engine::ListenerHandle _stageTouch;
    std::weak_ptr<engine::DisplayObject> _touchStage;
};

}  // namespace varnholt
