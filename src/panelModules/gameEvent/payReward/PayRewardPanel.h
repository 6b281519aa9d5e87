#pragma once
// The payment rewards of the activity hub (type 2): the tiers of money paid
// during the activity, each taken once when reached; the description and
// period on the board come with the server's state. When no reached tier is
// left to take the panel announces HAS_GET_ALL_PAY_REWARD (the hub hides the
// tab's dot). Offline nothing is asked: the board without tiers.
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "panelModules/gameEvent/GameEventSubPanel.h"

namespace varnholt {

class GameLab;
class PayRewardItemView;
class VScrollContainer;

class PayRewardPanel : public GameEventSubPanel {
public:
    explicit PayRewardPanel(int activityId);
    ~PayRewardPanel() override;

    void loadState(const nlohmann::json& data);
    void dispose() override;

    [[nodiscard]] const std::vector<std::shared_ptr<PayRewardItemView>>& rows() const { return _rows; }
    [[nodiscard]] int canGetCount() const { return _canGetCount; }
    [[nodiscard]] const std::shared_ptr<GameLab>& descLab() const { return _descLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& dateLab() const { return _dateLab; }

protected:
    void builDesc(VScrollContainer& list) override;

private:
    std::shared_ptr<VScrollContainer> _container;
    std::vector<std::shared_ptr<PayRewardItemView>> _rows;
    std::shared_ptr<GameLab> _descLab, _dateLab;
    int _canGetCount = 0;
    engine::ListenerHandle _gotL;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
