#pragma once
// The jade-spending rebate of the hub ("超值返还"): a player who has spent the
// set jade during the period claims back a share of it once. The figures come
// from the server; the bar shows the jade spent against the jade needed.
// Offline the bar shows a local test value and a claim sends nothing.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "panelModules/gameEvent/GameEventSubPanel.h"

namespace engine {
class Sprite;
}

namespace varnholt {

class GameLab;
class LabBtn;

class CouponsPanel : public GameEventSubPanel {
public:
    static constexpr int MAX_WIDTH = 320;
    // The spent jade the bar shows offline.
    static constexpr int LOCAL_TEST_VALUE = 300;

    explicit CouponsPanel(int activityId);
    ~CouponsPanel() override;

    // Shows a spent amount on the bar, its label and the tip.
    void setBar(int value);
    // The bar's width as a fraction of the full 320 px, clamped to 0…1.
    void setPercent(double fraction);
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<LabBtn>& getBtn() const { return _getBtn; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& barGroup() const { return _barGroup; }
    [[nodiscard]] double barWidth() const { return _barWidth; }
    [[nodiscard]] const std::shared_ptr<GameLab>& barLab() const { return _barLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& tipLab() const { return _tipLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& descLab() const { return _descLab; }

private:
    void writeDesc();
    void applyInfo(const nlohmann::json& data);
    void onClaim();

    int _costJade = 0;
    int _needCostJade = 0;
    int _couponsRate = 0;
    int _returnJade = 0;
    double _barWidth = 0;
    std::shared_ptr<LabBtn> _getBtn;
    std::shared_ptr<engine::Sprite> _barGroup;
    std::shared_ptr<engine::DisplayObject> _bar;
    std::shared_ptr<GameLab> _barLab;
    std::shared_ptr<GameLab> _tipLab;
    std::shared_ptr<GameLab> _descLab;
    engine::ListenerHandle _getListener;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
