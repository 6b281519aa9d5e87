#pragma once
// The settings popup "设  置": the sound-effect and music switches (kept in the
// preferences of the local record, saved at each tap), the about text, and the
// ways to the collection manual, the redeem-code screen, the announcements and
// the binding of an own e-mail account. Before login (the login screen's
// button) it is 400 high with the sound rows, "关于我们" and the account row
// only; after login (the main menu's button) 480 high with every row. The
// account row exists only where the store platform does not log the player in
// by itself.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "ui/PopupPanelBase.h"

namespace varnholt {

class AlphaGameBtn;
class GameLab;
class LabBtn;
class SwitchButton;

class SettingPanel : public PopupPanelBase {
public:
    static constexpr int W = 640;
    static constexpr int H_FULL = 480;
    static constexpr int H_PRE_LOGIN = 400;
    static constexpr double SWITCH_X = 440;

    explicit SettingPanel(bool preLogin = false);
    ~SettingPanel() override;

    [[nodiscard]] bool preLogin() const { return _preLogin; }
    [[nodiscard]] const std::shared_ptr<SwitchButton>& effectSwitch() const { return _effectSwitch; }
    [[nodiscard]] const std::shared_ptr<SwitchButton>& musicSwitch() const { return _musicSwitch; }
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& aboutArea() const { return _aboutArea; }
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& manualArea() const { return _manualArea; }
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& codeArea() const { return _codeArea; }
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& annArea() const { return _annArea; }
    [[nodiscard]] const std::shared_ptr<GameLab>& codeLabel() const { return _codeLabel; }
    [[nodiscard]] const std::shared_ptr<GameLab>& accountText() const { return _accountText; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& bindBtn() const { return _bindBtn; }

    void dispose() override;

private:
    std::shared_ptr<GameLab> rowLabel(const std::string& text, double x, double y);
    std::shared_ptr<SwitchButton> buildSwitch(double labelY, double labelHeight, bool on);
    std::shared_ptr<AlphaGameBtn> rowArea(bool rightHalf, const GameLab& label);
    // The listener ends with the child it is on.
    static void listen(engine::EventDispatcher& target, std::function<void()> action);

    bool _preLogin;
    std::shared_ptr<SwitchButton> _effectSwitch, _musicSwitch;
    std::shared_ptr<AlphaGameBtn> _aboutArea, _manualArea, _codeArea, _annArea;
    std::shared_ptr<GameLab> _codeLabel, _accountText;
    std::shared_ptr<LabBtn> _bindBtn;
};

}  // namespace varnholt
