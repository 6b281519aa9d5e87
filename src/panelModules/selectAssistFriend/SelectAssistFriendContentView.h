#pragma once
// What an assist card shows of one player: the main hero's large icon with
// its grade badge, the name on the list's text strip, "LV " and the main
// hero's level under it, "战斗力:" and the fight power right of the name, and
// under that the main hero's lord skill, coloured by its quality.
//
// A tap on the icon opens the player's details: outside the tutorial, online,
// behind the spinner, the line-up is fetched ("/Social/getUserDetailInfo") and
// loaded into the entry (its first hero then assists if the entry is chosen),
// then the player-info popup opens; offline no line-up can be fetched and the
// popup opens at once with the entry as it is. Inside the tutorial the icon
// does nothing.
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;
class HeroIcon;
class PlayerInfo;

class SelectAssistFriendContentView : public engine::Sprite {
public:
    explicit SelectAssistFriendContentView(std::shared_ptr<PlayerInfo> info);
    ~SelectAssistFriendContentView() override;

    // The icon's tap.
    void onIconTap();
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<HeroIcon>& heroIcon() const { return _icon; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& levelLab() const { return _levelLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& fpLab() const { return _fpLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& skillLab() const { return _skillLab; }

private:
    std::shared_ptr<PlayerInfo> _info;
    std::shared_ptr<HeroIcon> _icon;
    engine::ListenerHandle _iconListener;
    std::shared_ptr<GameLab> _nameLab, _levelLab, _fpLab, _skillLab;
};

}  // namespace varnholt
