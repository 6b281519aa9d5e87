#pragma once
// "创建并绑定账号": creates an e-mail account and binds the device's game data
// to it ("/Account/bind" with the current device token); on success the
// account's login token becomes the device token and the account is
// remembered. Opened from the login screen's account button when the device's
// account holds game data, and from the settings popup's "绑定邮箱".
#include <memory>

#include "login/account/AccountBasePanel.h"

namespace varnholt {

class AccountInGameCreatePanel : public AccountBasePanel {
public:
    static inline const std::string TITLE = "创建并绑定账号";
    static inline const std::string NOTE = "游戏数据已存在，必须要先绑定才能切换到其他账号";
    static inline const std::string MSG_SUCCESS = "注册并绑定成功";
    static inline const std::string MSG_EMAIL_EXIST = "邮箱已被使用，换一个吧";
    static inline const std::string MSG_ALREADY_BOUND = "该帐号已经被绑定过了，无法再次绑定哦";
    static inline const std::string MSG_FAILED = "账号绑定失败，错误代码";

    AccountInGameCreatePanel();

    [[nodiscard]] const std::shared_ptr<GameLab>& note() const { return _note; }

protected:
    void send() override;

private:
    std::shared_ptr<GameLab> _note;
};

}  // namespace varnholt
