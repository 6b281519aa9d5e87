#pragma once
// The daily drink of the activity hub (type 3): a noon window and an evening
// window, one drink of 10 stamina each. The server tells for each window
// whether it is before, inside or after its time and whether its drink was
// taken; the button is on while a window is open and its drink not taken, and
// a drink goes to the noon window first. A drink plays the drinking scene and
// announces HAS_DRINK (the hub hides the tab's dot). Offline the panel shows a
// built-in state and a drink only tells that the server cannot be reached.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/EventDispatcher.h"
#include "panelModules/gameEvent/GameEventSubPanel.h"

namespace varnholt {

class DailyDrinkAvatar;
class GameLab;
class LabBtn;

class DailyDrinkPanel : public GameEventSubPanel {
public:
    static constexpr int AP_GAIN = 10;

    explicit DailyDrinkPanel(int activityId);
    ~DailyDrinkPanel() override;

    // Builds the content from the drink state.
    void loadInfo(const nlohmann::json& data);
    void dispose() override;

    // The state reply offline: the noon window open, the evening one to come.
    [[nodiscard]] static nlohmann::json offlineInfo();
    // The label of a window (1 noon, 2 evening) by its time state and drunk flag.
    [[nodiscard]] static std::string stateText(int window, int timeState, int drunk);

    [[nodiscard]] bool canDrunk1() const { return _canDrunk1; }
    [[nodiscard]] bool canDrunk2() const { return _canDrunk2; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& btn() const { return _btn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& stateLab(int window) const {
        return window == 1 ? _stateLab1 : _stateLab2;
    }
    [[nodiscard]] const std::shared_ptr<DailyDrinkAvatar>& avatar() const { return _dailyDrinkAvatar; }

private:
    void onDrink();
    void drunk();

    bool _canDrunk1 = false, _canDrunk2 = false;
    std::shared_ptr<LabBtn> _btn;
    engine::ListenerHandle _btnL;
    std::shared_ptr<GameLab> _stateLab1, _stateLab2;
    std::shared_ptr<DailyDrinkAvatar> _dailyDrinkAvatar;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
