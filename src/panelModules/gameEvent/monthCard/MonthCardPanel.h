#pragma once
// The month-card activity of the hub: the card's terms (30 yuan, 1500 jade at
// once, then 500 a day for 30 days, 20 free sweeps a day), "立即购买" while at
// most 10 days are left and "领取" for the day's jade. Online the content is
// built when the card's state arrives and refreshed after a claim and after a
// completed month-card purchase; offline nothing is asked and nothing shown.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "panelModules/gameEvent/GameEventSubPanel.h"

namespace varnholt {

class GameLab;
class LabBtn;

class MonthCardPanel : public GameEventSubPanel {
public:
    // The card can be bought again while at most this many days are left.
    static constexpr int BUY_DAYS = 10;

    explicit MonthCardPanel(int activityId);
    ~MonthCardPanel() override;

    void dispose() override;

    [[nodiscard]] const std::shared_ptr<LabBtn>& buyBtn() const { return _buyBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& getBtn() const { return _getBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& daysLab() const { return _daysLab; }

private:
    void readState(const nlohmann::json& data);
    void buildContent();
    void applyState();
    void refresh();
    void onClaim();

    int _isGet = 0;
    int _leftDays = 0;
    std::shared_ptr<LabBtn> _buyBtn;
    std::shared_ptr<LabBtn> _getBtn;
    std::shared_ptr<GameLab> _daysLab;
    engine::ListenerHandle _buyListener, _getListener, _cardListener;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
