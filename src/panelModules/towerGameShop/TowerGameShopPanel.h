#pragma once
// The tower shop (STATE_TOWER_GAME_SHOP): the goods the server offers for
// tower gold ("战功"), five cards to a row, each to be bought once while the
// list stands. The server replaces the list by itself at a time it announces
// (the shop asks again 5 s after that time); the player may replace it for a
// price, a few times a day. Every entry builds a new shop and asks anew;
// offline nothing is asked and the shop stays empty. The countdown and every
// reply end with the screen.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "ui/AppPanel.h"

namespace engine {
class Timer;
}

namespace varnholt {

class GameLab;
class LabBtn;
class TowerGameGoldView;
class TowerGameShopItemView;
class VScrollContainer;

class TowerGameShopPanel : public AppPanel {
public:
    static constexpr int PER_ROW = 5;
    // The goods shown at most (a shop holds a few rows of them).
    static constexpr std::size_t MAX_GOODS = 100;
    static constexpr int FRAME_W = 880, FRAME_H = 480;
    static constexpr double FRAME_Y = 115;
    // Seconds past the announced replacement before the shop asks again.
    static constexpr int REFRESH_MARGIN = 5;
    static inline const std::string LIMIT_TEXT = "已达本日刷新上限";
    static inline const std::string SHORT_TEXT = "战功不足!";

    explicit TowerGameShopPanel(const std::string& panelName);
    ~TowerGameShopPanel() override;

    void show() override;
    void hide() override;
    void dispose() override;

    // The list reply of loading and of a paid refresh.
    void onList(const nlohmann::json& data);

    [[nodiscard]] int leftRefreshNum() const { return _leftRefreshNum; }
    [[nodiscard]] int nextRefreshCost() const { return _nextRefreshCost; }
    [[nodiscard]] int secondsLeft() const { return _secondsLeft; }
    [[nodiscard]] bool timerRunning() const { return _timer != nullptr; }
    [[nodiscard]] const std::vector<std::shared_ptr<TowerGameShopItemView>>& items() const { return _items; }
    // The goods per row of the list.
    [[nodiscard]] std::vector<int> rowSizes() const;
    [[nodiscard]] const std::shared_ptr<GameLab>& tipLab() const { return _tip; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& refreshBtn() const { return _refreshBtn; }
    [[nodiscard]] const std::shared_ptr<TowerGameGoldView>& goldView() const { return _goldView; }

private:
    void load();
    void tick();
    void stopTimer();
    void buildList(const nlohmann::json& goods);
    void onRefresh();
    void onBuy(const std::shared_ptr<TowerGameShopItemView>& item);

    double _frameX = 0;
    int _leftRefreshNum = 0;
    int _nextRefreshCost = 0;
    int _secondsLeft = 0;
    std::unique_ptr<engine::Timer> _timer;
    std::shared_ptr<VScrollContainer> _list;
    std::vector<std::shared_ptr<TowerGameShopItemView>> _items;
    std::shared_ptr<GameLab> _tip;
    std::shared_ptr<LabBtn> _refreshBtn;
    engine::ListenerHandle _refreshListener;
    std::shared_ptr<TowerGameGoldView> _goldView;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
