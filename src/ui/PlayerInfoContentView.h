#pragma once
// The head row of another player: the main hero's icon, the name on its strip,
// the level and the fight power, in the list layout (the friend screens) or
// the arena layout (the level under the icon, the fight power beside the name
// and "爵位" with the coloured rank name). A tap on the hero icon sends
// TRIGGERED; the list rows listen to it, the info popup does not.
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;
class HeroIcon;
class PlayerInfo;

class PlayerInfoContentView : public engine::Sprite {
public:
    PlayerInfoContentView(std::shared_ptr<PlayerInfo> player, bool mainHeroMark = false, bool arenaLayout = false);
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<PlayerInfo>& player() const { return _player; }
    // The main hero's, else the first line-up hero's; null for a player with
    // neither (an empty frame stands there).
    [[nodiscard]] const std::shared_ptr<HeroIcon>& heroIcon() const { return _icon; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& levelLab() const { return _levelLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& fpLab() const { return _fpLab; }
    // Arena layout only.
    [[nodiscard]] const std::shared_ptr<GameLab>& rankLab() const { return _rankLab; }

private:
    std::shared_ptr<PlayerInfo> _player;
    std::shared_ptr<HeroIcon> _icon;
    std::shared_ptr<GameLab> _nameLab, _levelLab, _fpLab, _rankLab;
    engine::ListenerHandle _iconListener;
};

}  // namespace varnholt
