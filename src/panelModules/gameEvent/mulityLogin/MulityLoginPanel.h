#pragma once
// The monthly check-in of the activity hub (type 1): one tile per day of the
// server's list, five a row on a 155-px step; the days up to the player's
// login count can be claimed, the taken ones carry the tick. The count line
// shows the days taken. When no claimable day is left the panel announces
// HAS_GET_ALL_LOGIN_REWARD (the hub hides the tab's dot). Offline nothing is
// asked and no tile and no count show.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventDispatcher.h"
#include "panelModules/gameEvent/GameEventSubPanel.h"

namespace varnholt {

class GameLab;
class MulityLoginItemView;
class MyScrollContainer;

class MulityLoginPanel : public GameEventSubPanel {
public:
    static constexpr double STEP = 155;

    explicit MulityLoginPanel(int activityId);
    ~MulityLoginPanel() override;

    // Builds the grid from the check-in reply.
    void loadState(const nlohmann::json& data);
    void dispose() override;

    [[nodiscard]] const std::vector<std::shared_ptr<MulityLoginItemView>>& views() const { return _views; }
    [[nodiscard]] const std::shared_ptr<GameLab>& totalLoginLab() const { return _totalLoginLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& titleLab() const { return _titleLab; }
    [[nodiscard]] int checkTime() const { return _checkTime; }
    [[nodiscard]] int canGetCount() const { return _canGetCount; }

    // "12月签到奖励" in December, by the device's clock.
    [[nodiscard]] static std::string monthTitle();

private:
    void onGotOne();
    void showCount();

    std::shared_ptr<MyScrollContainer> _scrollContainer;
    std::vector<std::shared_ptr<MulityLoginItemView>> _views;
    nlohmann::json _receivedList;
    nlohmann::json _totalList;
    int _totalLogin = 0;
    int _checkTime = 0;
    int _canGetCount = 0;
    std::shared_ptr<GameLab> _totalLoginLab, _titleLab;
    engine::ListenerHandle _gotL;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
