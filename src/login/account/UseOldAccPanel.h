#pragma once
// "使用已有账号登录": logs in with an existing e-mail account
// ("/Account/prelogin" with the password's digest); on success the account's
// login token becomes the device token and the account is remembered. The
// e-mail row starts with the given e-mail, else the remembered one.
// "修改密码" and "创建新账号" switch to those panels.
#include <memory>
#include <optional>
#include <string>

#include "login/account/AccountBasePanel.h"

namespace varnholt {

class UseOldAccPanel : public AccountBasePanel {
public:
    static inline const std::string TITLE = "使用已有账号登录";
    static inline const std::string MSG_SUCCESS = "登录成功";
    static inline const std::string MSG_FAILED = "帐号或密码错误，请检查。";

    explicit UseOldAccPanel(std::optional<std::string> email = std::nullopt);

    [[nodiscard]] const std::shared_ptr<LabBtn>& changePswBtn() const { return _changePswBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& createBtn() const { return _createBtn; }

protected:
    void onInputChange() override {}
    void send() override;

private:
    std::shared_ptr<LabBtn> _changePswBtn, _createBtn;
};

}  // namespace varnholt
