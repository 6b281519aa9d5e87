#pragma once
// The hero-soul draw of the activity hub (type 12): the day's featured heroes
// ("今日热门"), a jade price per draw and the draw button. Each draw yields
// souls of one of them, chosen by the server, shown by the shared reward
// display. Offline the button and price show at once with no candidates, and a
// draw only tells that the server cannot be reached.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventDispatcher.h"
#include "panelModules/gameEvent/GameEventSubPanel.h"

namespace engine {
class Image;
}

namespace varnholt {

class BonusSoulIcon;
class GameLab;
class HBox;
class LabBtn;

class HeroSoulBonusPanel : public GameEventSubPanel {
public:
    explicit HeroSoulBonusPanel(int activityId);
    ~HeroSoulBonusPanel() override;

    void loadInfo(const nlohmann::json& data);
    void dispose() override;

    [[nodiscard]] int costJade() const { return _costJade; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& getBtn() const { return _getBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& costLab() const { return _costLab; }
    [[nodiscard]] const std::vector<std::shared_ptr<BonusSoulIcon>>& icons() const { return _icons; }

private:
    void onDraw();

    int _costJade = 0;
    std::shared_ptr<LabBtn> _getBtn;
    engine::ListenerHandle _getL;
    std::shared_ptr<GameLab> _costLab;
    std::shared_ptr<engine::Image> _jadeIcon;
    std::shared_ptr<HBox> _boxView;
    std::shared_ptr<engine::DisplayObject> _frame2;
    std::vector<std::shared_ptr<BonusSoulIcon>> _icons;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
