#pragma once
// The pause popup of a battle: continue, restart a story level, give the
// battle up and leave it, or switch the crossbow's automatic shooting on and
// off. The HUD builds a new one for its pause button and for a deactivation
// (closing an open one first); it pauses the battle while it is open.
//
// Restart is there only for normal levels outside the tutorial; home in every
// type but the two raids, outside the tutorial. Giving up an endless run or a
// tower floor asks with the shared confirmation box and reports the give-up
// here; the other types ask through the give-up confirmation
// (QuitGameConfirmPanel), which reports it itself. The automatic-shooting
// switch is saved to the local record at once.
//
// While it is open (not under the stand-alone player) the application coming
// back to the foreground inside the tutorial closes it and resumes the battle.
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "ui/PopupPanelBase.h"

namespace engine {
class DisplayObject;
}

namespace varnholt {

class GameBtn;
class QuitGameConfirmPanel;
class SwitchButton;

class PausePanel : public PopupPanelBase {
public:
    static constexpr int PANEL_WIDTH = 590;
    static constexpr int PANEL_HEIGHT = 368;
    static constexpr double BUTTON_Y = 110;
    static constexpr double BUTTON_SPACING = 180;
    static inline const std::string TITLE = "暂  停";
    static inline const std::string GIVE_UP_QUESTION = "主公确定要放弃这次挑战吗？";
    static inline const std::string GIVE_UP = "放弃";
    static inline const std::string GO_ON = "继续";
    static inline const std::string AUTO_ON = "on";
    static inline const std::string AUTO_OFF = "off";

    PausePanel();
    ~PausePanel() override;

    // Pauses the battle (unless already shown), shows the popup at the bottom
    // of the popup layer and sets which buttons work.
    void show() override;
    // Off the popup layer and released; nothing the second time.
    void hide() override;
    void dispose() override;

    void onPlayBtnClick();
    void autoBtnClickHandler();
    void onReGameBtnClick();
    void onToHomeClick();

    bool isShown = false;

    [[nodiscard]] const std::shared_ptr<GameBtn>& reGameBtn() const { return _reGameBtn; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& toMainMenuBtn() const { return _toMainMenuBtn; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& playBtn() const { return _playBtn; }
    [[nodiscard]] const std::shared_ptr<SwitchButton>& autoBtn() const { return _autoBtn; }
    [[nodiscard]] const std::shared_ptr<QuitGameConfirmPanel>& quitPanel() const { return _quitPanel; }

protected:
    void closeBtnClickHandler() override;

private:
    // The give-up confirmation; after OK, onOk.
    void openQuitPanel(void (PausePanel::*onOk)());
    void stopListeningToQuit();
    void reGame();
    void giveUpEndless();
    void giveUpTower();
    void toHome();
    void onActivate();

    std::shared_ptr<GameBtn> _reGameBtn;
    std::shared_ptr<GameBtn> _toMainMenuBtn;
    std::shared_ptr<GameBtn> _playBtn;
    std::shared_ptr<SwitchButton> _autoBtn;
    std::shared_ptr<QuitGameConfirmPanel> _quitPanel;
    bool _disposed = false;

    engine::ListenerHandle _reGameHandle, _homeHandle, _playHandle, _autoHandle;
    engine::ListenerHandle _quitOkHandle, _quitCancelHandle, _activateHandle;
};

}  // namespace varnholt
