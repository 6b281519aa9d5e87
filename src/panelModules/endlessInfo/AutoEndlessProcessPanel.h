#pragma once
// The progress of an automatic endless run: every 3 s after the last step
// was applied the server plays one more floor for the player, and the popup
// lists each floor passed with its rewards until the run's target is passed.
// The status line under the list counts the floors or, at the end, sums up
// the rewards this popup received; "暂停" closes the popup (the run stays
// automatic and goes on from the current floor when reopened), "手动挑战"
// takes the run over by hand with the battle of the current floor.
//
// A step answered after the popup was closed is still applied to the player
// state but touches no view and schedules nothing. Offline every step is a
// local one, one floor further. The delays and the row animation run on the
// second tween facility.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventDispatcher.h"
#include "ui/PopupPanelBase.h"

namespace varnholt {

class AutoEndlessProcessItemView;
class GameLab;
class LabBtn;
class VScrollContainer;

class AutoEndlessProcessPanel : public PopupPanelBase {
public:
    static constexpr int W = 650;
    static constexpr int H = 450;
    static constexpr double STEP_DELAY_SECONDS = 3;
    static constexpr int LIST_W = 580;
    static constexpr int LIST_H = 310;
    static constexpr int ROWS_PER_PAGE = 10;
    static constexpr int ROW_H = 40;

    explicit AutoEndlessProcessPanel(int choice);
    ~AutoEndlessProcessPanel() override;

    void show() override;
    void hide() override;
    void dispose() override;

    // The step replies received here merged: gold, jade and each consumable
    // summed in order of first appearance (other kinds left out), support
    // items summed per id.
    [[nodiscard]] static nlohmann::json mergeSteps(const std::vector<nlohmann::json>& steps);
    // The local step of the offline game: one floor further.
    [[nodiscard]] static nlohmann::json localStep();

    [[nodiscard]] int choice() const { return _choice; }
    [[nodiscard]] bool closed() const { return _closed; }
    [[nodiscard]] bool stepPending() const { return _stepDue || _requesting; }
    [[nodiscard]] const std::vector<nlohmann::json>& steps() const { return _steps; }
    [[nodiscard]] const std::vector<std::shared_ptr<AutoEndlessProcessItemView>>& rows() const { return _rows; }
    [[nodiscard]] const std::shared_ptr<VScrollContainer>& list() const { return _list; }
    [[nodiscard]] const std::shared_ptr<GameLab>& statusLab() const { return _statusLab; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& pauseBtn() const { return _pauseBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& manualBtn() const { return _manualBtn; }

private:
    void scheduleStep();
    void requestStep();
    // Applies a step to the player state and, while open, to the popup.
    static void onStep(const std::weak_ptr<AutoEndlessProcessPanel>& weak, const nlohmann::json& step);
    void refreshStatus();
    void onManual();

    int _choice;
    bool _closed = false;
    bool _stepDue = false;
    bool _requesting = false;
    std::vector<nlohmann::json> _steps;
    std::vector<std::shared_ptr<AutoEndlessProcessItemView>> _rows;
    std::shared_ptr<VScrollContainer> _list;
    std::shared_ptr<GameLab> _statusLab;
    std::shared_ptr<LabBtn> _pauseBtn, _manualBtn;
    engine::ListenerHandle _pauseListener, _manualListener;
};

}  // namespace varnholt
