#pragma once
// The arena's title salary tab: on the left the ten title bonuses, ten at the
// top down to one, opened scrolled to the end; on the right yesterday's title,
// its daily salary and the claim. It sends nothing to show itself: it reads
// the player state the challenge tab filled and the claimed flag the screen
// passes. A claim made here stays claimed for the container's life, whatever
// flag the screen passes later.
#include <memory>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;
class HBox;
class LabBtn;
class PvpLvBonusItemView;
class VScrollContainer;

class PvpLvBonusContainer : public engine::Sprite {
public:
    static constexpr int BONUS_LEVELS = 10;

    PvpLvBonusContainer();
    ~PvpLvBonusContainer() override;

    // Marks, then (a claim made here kept) the claimed flag, then the right side.
    void updateData(bool isGetLvReward);

    [[nodiscard]] bool isGetLvReward() const { return _isGetLvReward; }
    [[nodiscard]] const std::vector<std::shared_ptr<PvpLvBonusItemView>>& rows() const { return _rows; }
    [[nodiscard]] const std::shared_ptr<VScrollContainer>& list() const { return _list; }
    [[nodiscard]] const std::shared_ptr<GameLab>& lastTitleLab() const { return _lastTitleLab; }
    // Null while there is no salary to show.
    [[nodiscard]] const std::shared_ptr<HBox>& rewardRow() const { return _rewardRow; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& claimBtn() const { return _claimBtn; }

    void dispose() override;

private:
    void updateRight();
    void onClaim();

    bool _isGetLvReward = false;
    std::vector<std::shared_ptr<PvpLvBonusItemView>> _rows;
    std::shared_ptr<VScrollContainer> _list;
    std::shared_ptr<engine::Sprite> _right;
    std::shared_ptr<GameLab> _lastTitleLab;
    std::shared_ptr<engine::Sprite> _rewardBox;
    std::shared_ptr<HBox> _rewardRow;
    std::shared_ptr<LabBtn> _claimBtn;
    engine::ListenerHandle _claimListener;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
