#pragma once
// The strip along the top of the menu screens: the head of the main hero in
// its frame, the nickname, the level with its experience bar, gold, jade and
// stamina, and the marks of the double-reward events running now. It follows
// the player state by its change events for the whole run, also while it is
// off the screen. Its parts are shortcuts: the head frame opens a new player
// status popup, jade and "加" the cash shop, stamina the stamina purchase.
//
// The screen manager owns the one instance and never disposes it. The
// nickname and the event marks are set once, when the bar is built.
#include <memory>
#include "engine/display/Sprite.h"

namespace varnholt {

class AlphaGameBtn;
class GameBtn;
class GameEventStatusView;
class GameLab;
class HeroIcon;
class IconNumLabel;
class LevelBar;
class Scale9ImageBtn;

class StatusBar : public engine::Sprite {
public:
    StatusBar();
    ~StatusBar() override;

    [[nodiscard]] const std::shared_ptr<Scale9ImageBtn>& headFrame() const { return _headFrame; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nickName() const { return _nickName; }
    [[nodiscard]] const std::shared_ptr<LevelBar>& levelBar() const { return _levelBar; }
    [[nodiscard]] const std::shared_ptr<IconNumLabel>& goldLabel() const { return _gold; }
    [[nodiscard]] const std::shared_ptr<IconNumLabel>& diamondLabel() const { return _diamond; }
    [[nodiscard]] const std::shared_ptr<IconNumLabel>& apLabel() const { return _ap; }
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& apTap() const { return _apTap; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& plusBtn() const { return _plus; }
    [[nodiscard]] const std::shared_ptr<HeroIcon>& headIcon() const { return _head; }
    [[nodiscard]] const std::shared_ptr<GameEventStatusView>& eventView() const { return _events; }

private:
    void updateGold();
    void updateDiamond();
    void updateExp();
    void updateAP();
    void updateHead();

    std::shared_ptr<engine::Sprite> _inner;
    std::shared_ptr<Scale9ImageBtn> _headFrame;
    std::shared_ptr<GameLab> _nickName;
    std::shared_ptr<LevelBar> _levelBar;
    std::shared_ptr<IconNumLabel> _gold, _diamond, _ap;
    std::shared_ptr<AlphaGameBtn> _apTap;
    std::shared_ptr<GameBtn> _plus;
    std::shared_ptr<HeroIcon> _head;
    std::shared_ptr<GameEventStatusView> _events;
    // The player state's listeners run only while this lives.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
