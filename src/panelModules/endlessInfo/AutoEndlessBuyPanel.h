#pragma once
// The choice of an automatic endless run: the floor the last run reached and
// two picture buttons, each with its target floor and jade price. A choice
// the player can pay asks the server to begin the run; once it has, the try
// (from a player with no run) and the mode are taken, the jade paid, and the
// progress popup opens in this popup's place. A refused begin changes nothing.
#include <array>
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "ui/PopupPanelBase.h"

namespace varnholt {

class GameBtn;
class GameLab;

class AutoEndlessBuyPanel : public PopupPanelBase {
public:
    static constexpr int W = 650;
    static constexpr int H = 420;

    AutoEndlessBuyPanel();
    ~AutoEndlessBuyPanel() override;

    // A tap on the button of AutoEndlessConst::LEFT or RIGHT.
    void choose(int choice);
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<GameLab>& lastLevelLab() const { return _lastLevelLab; }
    // By choice − 1.
    [[nodiscard]] const std::array<std::shared_ptr<GameBtn>, 2>& choiceBtns() const { return _btns; }
    [[nodiscard]] const std::array<std::shared_ptr<GameLab>, 2>& targetLabs() const { return _targetLabs; }
    [[nodiscard]] const std::array<std::shared_ptr<GameLab>, 2>& costLabs() const { return _costLabs; }

private:
    std::shared_ptr<GameLab> _lastLevelLab;
    std::array<std::shared_ptr<GameBtn>, 2> _btns;
    std::array<std::shared_ptr<GameLab>, 2> _targetLabs, _costLabs;
    std::array<engine::ListenerHandle, 2> _listeners;
};

}  // namespace varnholt
