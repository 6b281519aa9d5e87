#pragma once
// "修改密码": changes an e-mail account's password ("/Account/modifyPwd" with
// the digests of the old and the new password). For the remembered account
// the new digest is remembered at once; for another e-mail the login with an
// existing account opens with that e-mail filled in.
#include <memory>

#include "login/account/AccountBasePanel.h"

namespace varnholt {

class ChangeAccPswPanel : public AccountBasePanel {
public:
    static inline const std::string TITLE = "修改密码";
    static inline const std::string TIP_CONFIRM_EMPTY_NEW = "请再次输入新密码";
    static inline const std::string MSG_SUCCESS = "密码修改成功";
    static inline const std::string MSG_SUCCESS_OTHER = "密码修改成功，请使用新密码登录";
    static inline const std::string MSG_FAILED = "邮箱或密码信息不正确，请检查";

    ChangeAccPswPanel();

    [[nodiscard]] const std::shared_ptr<AccountTextInput>& newPswInput() const { return _newPswInput; }
    [[nodiscard]] const std::shared_ptr<GameLab>& newPswErrorTip() const { return _newPswErrorTip; }

protected:
    void checkAll() override;
    void send() override;

private:
    void onNewPswChange();

    std::shared_ptr<AccountTextInput> _newPswInput;
    std::shared_ptr<GameLab> _newPswErrorTip;
};

}  // namespace varnholt
