#pragma once
// The first-purchase activity of the hub: the reward of drop group 91002 that
// the player's first purchase of any amount unlocks. "现在就去" leads to the
// cash shop until the player has paid; then "领取" claims the reward once. The
// state is asked of the server on creation and again after every completed
// purchase; offline nothing is asked and both buttons stay as built.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "panelModules/gameEvent/GameEventSubPanel.h"

namespace varnholt {

class LabBtn;

class FirstPayPanel : public GameEventSubPanel {
public:
    static constexpr int REWARD_GROUP = 91002;

    explicit FirstPayPanel(int activityId);
    ~FirstPayPanel() override;

    void dispose() override;

    [[nodiscard]] const std::shared_ptr<LabBtn>& goBtn() const { return _goBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& getBtn() const { return _getBtn; }
    [[nodiscard]] int rewardCells() const { return _rewardCells; }

private:
    void requestInfo();
    void applyInfo(const nlohmann::json& data);
    void onClaim();

    std::shared_ptr<LabBtn> _goBtn;
    std::shared_ptr<LabBtn> _getBtn;
    engine::ListenerHandle _goListener, _getListener, _firstPayListener;
    int _rewardCells = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
