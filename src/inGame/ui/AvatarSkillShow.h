#pragma once
// The skill banner of the battle: the caster's portrait slides in with the
// skill's name, and TWEEN_TIME after show the banner calls back (the callback
// begins the cast's animation). For the enemy side (dir −1) the whole banner
// is mirrored onto the right half of the screen while the name still reads
// normally. The slide, the bounce and the call run on the battle clock, so
// they count during a cast's object pause and stand still while the battle
// scene is paused. The HUD removes and releases the banner when the cast's
// pause ends; a banner released before its call never calls back.
#include <functional>
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class DelayedCall;
class Image;
class Tween;
}  // namespace engine

namespace varnholt {

class GameLab;

class AvatarSkillShow : public engine::Sprite {
public:
    // Milliseconds from show to the callback; the skill rows add it to the
    // pause of every cast that shows the banner.
    static constexpr int TWEEN_TIME = 800;
    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr double BOUNCE_SECONDS = 0.3;

    using EndFunc = std::function<void(int skillId)>;

    AvatarSkillShow(int heroId, int skillId, EndFunc endFunc, int dir = 1);
    ~AvatarSkillShow() override;

    void show();
    void hide();
    // Calls the callback with the skill id the first time; later calls do nothing.
    void callEndFunc();
    void dispose() override;

    [[nodiscard]] int dir() const { return _dir; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& content() const { return _content; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _label; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& portrait() const { return _portrait; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& background() const { return _bg; }

private:
    void onPortraitArrived();
    void cancelPending();

    int _heroId, _skillId, _dir;
    EndFunc _endFunc;
    std::shared_ptr<engine::Sprite> _content;
    std::shared_ptr<engine::Image> _bg;
    std::shared_ptr<engine::Image> _portrait;
    std::shared_ptr<GameLab> _label;
    std::shared_ptr<engine::DelayedCall> _call;
    std::shared_ptr<engine::Tween> _slide;
    std::shared_ptr<engine::Tween> _bounce;
};

}  // namespace varnholt
