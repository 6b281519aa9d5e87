#pragma once
// "创建新账号": registers a new e-mail account ("/Account/register"); on success
// the account's login token becomes the device token and the account is
// remembered. "使用已有账号登录" switches to the login with an existing account.
#include <memory>

#include "login/account/AccountBasePanel.h"

namespace varnholt {

class AccountCreatePanel : public AccountBasePanel {
public:
    static inline const std::string TITLE = "创建新账号";
    static inline const std::string MSG_SUCCESS = "注册成功";
    static inline const std::string MSG_EMAIL_EXIST = "邮箱已被使用，换一个吧";
    static inline const std::string MSG_FAILED = "注册失败，错误代码";

    AccountCreatePanel();

    [[nodiscard]] const std::shared_ptr<LabBtn>& useOldBtn() const { return _useOldBtn; }

protected:
    void send() override;

private:
    std::shared_ptr<LabBtn> _useOldBtn;
};

}  // namespace varnholt
