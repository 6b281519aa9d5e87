#pragma once
// One card of the tower choice: the tower's picture and name plate on its
// frame, its lowest and recommended levels below. Whether the tower can be
// chosen is decided once, when the card is built: tower 3 while its record is
// playable (a run under way, or a passport in the bag); towers 1 and 2, which
// share a day, while the other one has not been started. A card that cannot
// be chosen is darkened, untouchable, hides its levels and says why.
//
// Choosing the tower already chosen fires TRIGGERED at once; another tower is
// sent to the server ("/Tower/selectTower") and becomes the chosen tower
// before TRIGGERED; offline without the request.
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace varnholt {

class AlphaGameBtn;
class GameLab;

class TowerGameSelectedItemView : public engine::Sprite {
public:
    static constexpr int W = 250;
    static constexpr int H = 360;
    static constexpr int LEVEL_H = 56;
    static constexpr double TIP_Y = 385;
    static inline const std::string PLAYED_TODAY = "今天已挑战过";
    static inline const std::string NO_ATTEMPTS = "挑战次数不足";

    explicit TowerGameSelectedItemView(int towerId);
    ~TowerGameSelectedItemView() override;

    [[nodiscard]] int towerId() const { return _towerId; }
    [[nodiscard]] bool available() const { return _available; }
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& frameBtn() const { return _frameBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& tipLab() const { return _tip; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& towerGroup() const { return _towerGroup; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& levelGroup() const { return _levelGroup; }

    // Whether the tower can be chosen now, and the tip when not.
    [[nodiscard]] static bool isAvailable(int towerId);
    [[nodiscard]] static std::string unavailableTip(int towerId);

    void dispose() override;

private:
    void onChoose();
    void chosen();

    int _towerId;
    bool _available = false;
    std::shared_ptr<engine::Sprite> _towerGroup;
    std::shared_ptr<engine::Sprite> _levelGroup;
    std::shared_ptr<AlphaGameBtn> _frameBtn;
    std::shared_ptr<GameLab> _tip;
    engine::ListenerHandle _tapListener;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
