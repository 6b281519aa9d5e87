#pragma once
// The cash shop (state STATE_CASH_SHOP): the month card and the dearest jade
// offers of the build's pay table in a grid of 3 × 2 tiles, each offer with its
// first-purchase double or its coupon bonus, and, while the player has never
// paid, the entry "首充双倍" to the first-purchase activity. Built anew on every
// entry: it asks the server which double bonuses are used (the grid waits
// hidden for the answer; offline none is). The closed-shop build shows
// "暂未开放" in place of the grid. Back always leads to the main menu.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "net/ServiceLoader.h"
#include "ui/AppPanel.h"

namespace varnholt {

class BoxLayout;
class CashShopItem;
class GameBtn;
class GameLab;

class CashShopPanel : public AppPanel {
public:
    static constexpr int MAX_TILES = 6;

    explicit CashShopPanel(const std::string& panelName);
    ~CashShopPanel() override;

    // The ids of the offers after the month card, in their grid order: dearest
    // first, ties by id, at most five.
    [[nodiscard]] static std::vector<int> offerIds();

    void show() override;
    void hide() override;
    void onBack() override;
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<BoxLayout>& grid() const { return _grid; }
    [[nodiscard]] const std::vector<std::shared_ptr<CashShopItem>>& tiles() const { return _tiles; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& firstPayBtn() const { return _firstPayBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& firstPayLab() const { return _firstPayLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& closedLab() const { return _closedLab; }

private:
    void applyDoubleInfo(const nlohmann::json& used);
    void updateFirstPay();
    void onFirstPay();
    std::weak_ptr<CashShopPanel> weakSelf();

    std::shared_ptr<BoxLayout> _grid;
    std::vector<std::shared_ptr<CashShopItem>> _tiles;
    std::shared_ptr<GameBtn> _firstPayBtn;
    std::shared_ptr<GameLab> _firstPayLab;
    std::shared_ptr<GameLab> _closedLab;
    engine::ListenerHandle _firstPayChange;
    engine::ListenerHandle _firstPayTap;
    ServiceLoader::EndWatch _doubleEnd;
    ServiceLoader::EndWatch _activityEnd;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    bool _disposed = false;
};

}  // namespace varnholt
