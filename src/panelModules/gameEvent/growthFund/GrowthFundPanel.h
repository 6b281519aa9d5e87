#pragma once
// The growth fund of the activity hub (type 10): bought once below level 40
// for the jade the server asks, it pays out at each of its levels, once each.
// The offer names the total jade of all payouts, from the tables. Offline the
// frames and "购买" show without offer or payouts, and a purchase that passed
// its checks only shows the offline notice.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "panelModules/gameEvent/GameEventSubPanel.h"

namespace engine {
class Scale9Image;
}

namespace varnholt {

class GameLab;
class GrowthFundItemView;
class LabBtn;
class VScrollContainer;

class GrowthFundPanel : public GameEventSubPanel {
public:
    static constexpr int LEVEL_COND = 40;
    static constexpr const char* OFFLINE_TEXT = "离线模式无法连接服务器";

    explicit GrowthFundPanel(int activityId);
    ~GrowthFundPanel() override;

    // The jade of every payout of the growth-fund table together.
    [[nodiscard]] static int totalJade();

    void loadState(const nlohmann::json& data);
    // Appends one row per entry {id, isGet} of the fund's state.
    void update(const nlohmann::json& fundInfo);
    void tryToBuy();
    void dispose() override;

    [[nodiscard]] const std::vector<std::shared_ptr<GrowthFundItemView>>& rows() const { return _rows; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& buyBtn() const { return _buyBtn; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& offer() const { return _offer; }

private:
    void buy();
    void bought();
    [[nodiscard]] std::string eventName() const;

    int _costJade = 0;
    bool _isBuy = false;
    std::shared_ptr<engine::Sprite> _frame, _offer;
    std::shared_ptr<engine::Scale9Image> _frame2;
    std::shared_ptr<LabBtn> _buyBtn;
    std::shared_ptr<VScrollContainer> _container;
    std::vector<std::shared_ptr<GrowthFundItemView>> _rows;
    engine::ListenerHandle _buyL;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
