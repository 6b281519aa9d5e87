#pragma once
// The win of an endless level: shown over the paused, won battle, it reports
// the level just won with the signed "/Endless/endlessLevelSuccess", then
// shows its rewards: free support items for the rest of the run (added to the
// run's free items, counts of one id summed) and other rewards (added to the
// player state without a popup). "继续" starts the next level at once, with
// only the busy spinner; "休息一下" leaves for the main menu. The player's
// best endless rank and current level follow the reply; once level 99 or
// higher is won the current level is 100 and the run cannot go on.
//
// A refused or undecodable reply puts the spinner down and leaves "休息一下".
// Offline nothing is sent: the current level goes up by one and both buttons
// show, with no rewards. A development build in automatic battle presses
// "继续" by itself 1 s after the panel is built, once it can be pressed.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/JugglerHandle.h"
#include "inGame/ui/SupportItemInfo.h"
#include "net/ServiceLoader.h"
#include "ui/PopupPanelBase.h"

namespace varnholt {

class HBox;
class LabBtn;

class EndlessWinPanel : public PopupPanelBase {
public:
    static constexpr double EXTRA_ROW_Y = 42;
    static constexpr double EXTRA_SPACING = 20;
    static constexpr double SUPPORT_ROW_Y = 180;
    static constexpr double SUPPORT_SPACING = 30;
    static constexpr double BUTTONS_GAP = 25;
    static constexpr double BUTTONS_HALF_GAP = 20;
    static constexpr int LAST_LEVEL = 100;
    static constexpr int LAST_PLAYABLE_WON = 99;
    static constexpr double AUTO_CONTINUE_SECONDS = 1;
    static inline const std::string LABEL_REST = "休息一下";
    static inline const std::string LABEL_CONTINUE = "继续";

    EndlessWinPanel();
    ~EndlessWinPanel() override;

    // Shows the popup (centred) and reports the won level.
    void show() override;
    void dispose() override;

    // Fills the panel from the reply's data.
    void onWinReply(const nlohmann::json& data);
    // The reply's support entries as records; an id outside the table or a
    // count not above 0 is left out with a trace.
    [[nodiscard]] static std::vector<SupportItemInfo> supportItemsFromJson(const nlohmann::json& list);

    void onContinue();
    void onRest();

    [[nodiscard]] const std::shared_ptr<engine::Sprite>& content() const { return _content; }
    [[nodiscard]] const std::shared_ptr<HBox>& extraRow() const { return _extraRow; }
    [[nodiscard]] const std::shared_ptr<HBox>& supportRow() const { return _supportRow; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& restBtn() const { return _restBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& continueBtn() const { return _continueBtn; }

private:
    // The buttons shown, the continue button only when the run goes on.
    void showButtons(bool canContinue);

    std::shared_ptr<engine::Sprite> _content;
    std::shared_ptr<HBox> _extraRow;
    std::shared_ptr<HBox> _supportRow;
    std::shared_ptr<LabBtn> _restBtn;
    std::shared_ptr<LabBtn> _continueBtn;
    engine::ListenerHandle _restHandle;
    engine::ListenerHandle _continueHandle;
    ServiceLoader::EndWatch _endWatch;
    engine::JugglerHandle _autoContinue;
    bool _autoContinueDue = false;
    bool _replied = false;
    bool _left = false;
};

}  // namespace varnholt
