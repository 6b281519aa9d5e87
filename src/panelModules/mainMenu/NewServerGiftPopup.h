#pragma once
// The new-server gift "新服礼包": fifteen day cells (five a row, three rows)
// and the count of the days claimed. A day can be claimed while its place in
// the server's list is below the days logged in. Closing it decides whether
// the main menu's gift button keeps its dot: it does while a logged-in day
// remains unclaimed.
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ui/PopupPanelBase.h"

namespace varnholt {

class GameLab;
class NewServerGiftItemView;

class NewServerGiftPopup : public PopupPanelBase {
public:
    static constexpr int W = 840;
    static constexpr int H = 520;
    static constexpr int MAX_DAYS = 15;

    NewServerGiftPopup();
    ~NewServerGiftPopup() override;

    // Shown, then the spinner and the gift state.
    void show() override;
    // Off and released, then the main menu's gift dot.
    void hide() override;
    void dispose() override;

    // The gift state of the server: the count, the logins and the cells.
    void applyGiftInfo(const nlohmann::json& data);

    [[nodiscard]] int day() const { return _day; }
    [[nodiscard]] int totalLogin() const { return _totalLogin; }
    [[nodiscard]] const std::vector<std::shared_ptr<NewServerGiftItemView>>& items() const { return _items; }
    [[nodiscard]] const std::shared_ptr<GameLab>& countLab() const { return _countLab; }

private:
    void updateCount();

    int _day = 0;
    int _totalLogin = 0;
    double _gridX = 0, _gridY = 0;
    std::shared_ptr<GameLab> _countLab;
    std::vector<std::shared_ptr<NewServerGiftItemView>> _items;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
