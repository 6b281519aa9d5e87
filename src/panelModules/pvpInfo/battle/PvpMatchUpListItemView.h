#pragma once
// One challenger of the arena's challenge tab, 290 × 136: the server tag on
// the card's left edge, the challenger's main hero with its level and name,
// the title by the challenger's merit and wins, the fight capacity and the
// merit a win brings. A tap on the card opens the player's information popup
// with the arena line; " 开战" is for the tab to answer (fightBtn()).
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace varnholt {

class AlphaGameBtn;
class GameLab;
class HeroIcon;
class LabBtn;
class PlayerInfo;

class PvpMatchUpListItemView : public engine::Sprite {
public:
    static constexpr int W = 290;
    static constexpr int H = 136;

    explicit PvpMatchUpListItemView(const nlohmann::json& entry);
    ~PvpMatchUpListItemView() override;

    [[nodiscard]] int challengerIndex() const { return _challengerIndex; }
    [[nodiscard]] int rewardPvpExp() const { return _rewardPvpExp; }
    [[nodiscard]] const std::shared_ptr<PlayerInfo>& player() const { return _player; }
    // The challenger's arena level, from his merit.
    [[nodiscard]] int pvpLevel() const;

    [[nodiscard]] const std::shared_ptr<LabBtn>& fightBtn() const { return _fightBtn; }
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& cardBtn() const { return _cardBtn; }
    // Null for a challenger without a line-up (an empty frame stands there).
    [[nodiscard]] const std::shared_ptr<HeroIcon>& heroIcon() const { return _heroIcon; }
    [[nodiscard]] const std::shared_ptr<GameLab>& serverLab() const { return _serverLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& titleLab() const { return _titleLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& fpLab() const { return _fpLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& rewardLab() const { return _rewardLab; }

    void dispose() override;

private:
    int _challengerIndex = 0;
    int _rewardPvpExp = 0;
    std::shared_ptr<PlayerInfo> _player;
    std::shared_ptr<HeroIcon> _heroIcon;
    std::shared_ptr<GameLab> _serverLab, _nameLab, _levelLab, _titleLab, _fpLab, _rewardLab;
    std::shared_ptr<AlphaGameBtn> _cardBtn;
    std::shared_ptr<LabBtn> _fightBtn;
    engine::ListenerHandle _cardListener;
};

}  // namespace varnholt
