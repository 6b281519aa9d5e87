#pragma once
// The base of the four own-account panels: a full-screen popup over the screen
// manager's base background (at layer index 1) and its paper frame, with the
// title, the back button, the labelled rows and their red error tips. Showing
// it hides every popup shown before; closing it (back, success or a switch to
// another panel) takes it off, disposes it and removes both backgrounds.
//
// The checks: an e-mail is one or more groups of ASCII letters, digits, "_"
// and "-" joined by single dots, "@", then at least two such groups; a
// password has 6 to 16 UTF-16 units and no space. A panel's action runs every
// check and sends nothing while any tip is set. Offline (the development
// switch) a request would never be answered: the action says so instead.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IPopupable.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Quad;
}  // namespace engine

namespace varnholt {

class AccountTextInput;
class GameBtn;
class GameLab;
class LabBtn;

class AccountBasePanel : public engine::Sprite, public IPopupable {
public:
    static constexpr double SPACE = 82;
    static constexpr double FIRST_ROW_Y = 170;
    static constexpr double TITLE_Y = 100;
    static inline const std::string DEFAULT_ACCOUNT_TXT = "请输入您的邮箱地址";
    static inline const std::string DEFAULT_PASSWD_TXT = "请输入6-16位的密码";
    static inline const std::string DEFAULT_PASSWD_CONFIRM_TXT = "请重新输入一遍密码";

    static inline const std::string TIP_EMAIL = "邮箱格式不正确";
    static inline const std::string TIP_PSW_LENGTH = "密码应为6-16位";
    static inline const std::string TIP_PSW_SPACE = "密码不能有空格";
    static inline const std::string TIP_CONFIRM_EMPTY = "请再次输入密码";
    static inline const std::string TIP_CONFIRM_DIFFERS = "两次输入不一致";
    static inline const std::string MSG_INPUT_ERROR = "输入有误，请检查";
    static inline const std::string MSG_OFFLINE = "离线模式无法连接服务器";

    explicit AccountBasePanel(std::string title);
    ~AccountBasePanel() override;

    [[nodiscard]] bool overlap() const override { return true; }
    [[nodiscard]] bool overlapMask() const override { return false; }
    // On the popup layer, neither scaled in nor centred: it covers the stage.
    void show() override;
    // Off the popup layer and disposed.
    void hide() override;
    void dispose() override;

    [[nodiscard]] static bool checkEmailFormat(std::string_view text);
    // The tip a password earns ("" for a good one).
    [[nodiscard]] static std::string passwordTip(const std::string& text);

    [[nodiscard]] const std::shared_ptr<AccountTextInput>& nameInput() const { return _nameInput; }
    [[nodiscard]] const std::shared_ptr<AccountTextInput>& pswInput() const { return _pswInput; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameErrorTip() const { return _nameErrorTip; }
    [[nodiscard]] const std::shared_ptr<GameLab>& pswErrorTip() const { return _pswErrorTip; }
    // The confirmation row and its tip (none in the login panel).
    [[nodiscard]] const std::shared_ptr<AccountTextInput>& confirmInput() const { return _confirmInput; }
    [[nodiscard]] const std::shared_ptr<GameLab>& confirmErrorTip() const { return _confirmErrorTip; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& backBtn() const { return _backBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& actionBtn() const { return _actionBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& titleLab() const { return _titleLab; }
    [[nodiscard]] bool disposed() const { return _disposed; }

    // The shared success of register, prelogin and bind, in its order: the
    // spinner hidden, the reply's login token as the device token, the account
    // remembered with the password's digest, ACCOUNT_NAME_CHANGE, the toast,
    // the local record saved, the panel closed.
    void onAccountSuccess(const nlohmann::json& data, const std::string& email, const std::string& password,
                          const std::string& toast);

protected:
    // The left edge of the centred rows, and their right edge.
    [[nodiscard]] static double rowsX();
    [[nodiscard]] static double rowsRight();
    [[nodiscard]] static double rowY(int index) { return FIRST_ROW_Y + SPACE * index; }

    void buildNameInput();
    void buildNameErrorTip();
    void buildPsw();
    // A further row, placed at the given row index.
    std::shared_ptr<AccountTextInput> buildRow(int index, const std::string& label, bool password,
                                               const std::string& placeholder, std::function<void()> check);
    std::shared_ptr<GameLab> buildPswErrorTip(const AccountTextInput& row, const std::string& text = "");
    // The action button, one SPACE below the row of that index; its right edge
    // on the rows' right edge (or centred). Its tap runs action().
    void buildActionBtn(const std::string& label, int width, int afterRow, bool centred = false, int fontSize = 30);
    // The 550-px double rule at y 500 and a button centred 20 px below it.
    std::shared_ptr<LabBtn> buildSecondaryBtn(const std::string& label, int width, std::function<void()> tap);
    // A labelled button (0: the default width) whose tap runs the function.
    std::shared_ptr<LabBtn> buildBtn(const std::string& label, int width, std::function<void()> tap, int fontSize = 30);

    // The confirmation row at that index, checked against the given password
    // row ("" → the empty tip, another text → "两次输入不一致").
    void buildConfirmRow(int index, const std::string& placeholder, std::shared_ptr<AccountTextInput> against,
                         std::string emptyTip);

    virtual void onNameChange();
    virtual void onPswChange();
    // After a row's check: while the confirmation is not empty, its tip
    // follows the password it confirms (nothing without a confirmation).
    virtual void onInputChange();
    // Every check of the panel, in order (the confirmation last).
    virtual void checkAll();
    // Sends the panel's request (the checks have passed).
    virtual void send() = 0;
    void checkPsw(const AccountTextInput& row, GameLab& tip);
    void onConfirmChange();
    // The action: checks, tips, offline, then send().
    void action();
    virtual void onBack();
    // Closes this panel; then, when given, opens the next one.
    void switchTo(const std::function<void()>& openNext);

    // The shared failure of a request: the spinner hidden, the reply's status.
    [[nodiscard]] static long long failureStatus(const nlohmann::json& data);
    // Register, prelogin and bind: the typed e-mail and password go to the
    // request; its success is onAccountSuccess, its refusal the toast that the
    // status names.
    using AccountRequest = std::function<void(const std::string& email, const std::string& password,
                                              std::function<void(const nlohmann::json&)> onSuc,
                                              std::function<void(const nlohmann::json&)> onFailed)>;
    void sendAccountRequest(const AccountRequest& request, const std::string& successToast,
                            std::function<std::string(long long status)> failureToast);
    [[nodiscard]] std::weak_ptr<AccountBasePanel> weakSelf();
    // The panel while it stands, for the replies.
    [[nodiscard]] static std::shared_ptr<AccountBasePanel> live(const std::weak_ptr<AccountBasePanel>& self);

    std::shared_ptr<AccountTextInput> _nameInput, _pswInput;
    std::shared_ptr<GameLab> _nameErrorTip, _pswErrorTip;
    std::shared_ptr<LabBtn> _actionBtn;
    std::shared_ptr<AccountTextInput> _confirmInput;
    std::shared_ptr<GameLab> _confirmErrorTip;

private:
    std::shared_ptr<AccountTextInput> _confirmed;
    std::string _confirmEmptyTip;
    std::shared_ptr<engine::Quad> _touchArea;
    std::shared_ptr<GameLab> _titleLab;
    std::shared_ptr<GameBtn> _backBtn;
    std::vector<std::shared_ptr<AccountTextInput>> _rows;
    std::vector<std::shared_ptr<GameLab>> _tips;
    std::vector<std::pair<std::shared_ptr<engine::EventDispatcher>, engine::ListenerHandle>> _taps;
    bool _disposed = false;
};

}  // namespace varnholt
