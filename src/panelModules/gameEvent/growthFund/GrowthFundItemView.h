#pragma once
// One payout of the growth fund: "n级成长计划", the level it needs, the
// payout's rewards and the take or taken picture. Locked (darkened, "未购买"
// before the fund is bought, "未达成" below the level), claimable (the whole
// row takes it) or taken.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "panelModules/gameEvent/detail/ClaimBoard.h"

namespace varnholt {

class GameLab;
class GrowthFundSDS;

class GrowthFundItemView : public detail::ClaimRow {
public:
    // An entry {id, isGet} of the fund's state and the activity's name.
    GrowthFundItemView(const nlohmann::json& entry, const std::string& eventName);
    ~GrowthFundItemView() override;

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] bool isGetted() const { return _isGetted; }
    [[nodiscard]] bool claimable() const;
    [[nodiscard]] const std::shared_ptr<GameLab>& unReachLab() const { return _unReachLab; }

    void setIsBuy(bool isBuy);
    void setAlreadyGetted();
    void onGet();
    void dispose() override;

private:
    void applyState();

    int _id = 0;
    std::shared_ptr<const GrowthFundSDS> _sds;
    std::vector<std::string> _dropItemList;
    bool _isGetted = false;
    bool _isBuy = false;
    std::string _eventName;
    std::shared_ptr<GameLab> _unReachLab;
    engine::ListenerHandle _tapL;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
