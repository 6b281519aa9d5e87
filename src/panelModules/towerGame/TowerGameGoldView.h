#pragma once
// The player's tower gold ("战功"): the coin "挑战币" over the left end of a
// plate with the balance, which follows every change of the balance on the
// player state (a purchase, a paid refresh, a reward) until disposed.
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;

class TowerGameGoldView : public engine::Sprite {
public:
    static constexpr int PLATE_W = 110;

    TowerGameGoldView();
    ~TowerGameGoldView() override;

    [[nodiscard]] const std::shared_ptr<GameLab>& lab() const { return _lab; }
    void dispose() override;

private:
    void refresh();

    std::shared_ptr<GameLab> _lab;
    double _plateX = 0, _plateH = 0;
    engine::ListenerHandle _listener;
    bool _listening = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
