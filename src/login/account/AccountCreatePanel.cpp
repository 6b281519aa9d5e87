#include "login/account/AccountCreatePanel.h"

#include <nlohmann/json.hpp>

#include "login/account/AccountTextInput.h"
#include "login/account/UseOldAccPanel.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/TextAlert.h"

namespace varnholt {

AccountCreatePanel::AccountCreatePanel() : AccountBasePanel(TITLE) {
    buildNameInput();
    buildPsw();
    _confirmInput = buildRow(2, "确认密码", true, DEFAULT_PASSWD_CONFIRM_TXT, [this] { onConfirmChange(); });
    _confirmErrorTip = buildPswErrorTip(*_confirmInput);
    buildActionBtn("创 建", 140, 2);
    _useOldBtn = buildSecondaryBtn("使用已有账号登录", 280, [this] {
        switchTo([] { std::make_shared<UseOldAccPanel>()->show(); });
    });
}

void AccountCreatePanel::onConfirmChange() {
    checkConfirm(*_confirmInput, *_confirmErrorTip, _pswInput->txt(), TIP_CONFIRM_EMPTY);
}

void AccountCreatePanel::onInputChange() {
    if (_confirmInput) followConfirm(*_confirmInput, *_confirmErrorTip, _pswInput->txt());
}

void AccountCreatePanel::checkAll() {
    AccountBasePanel::checkAll();
    onConfirmChange();
}

void AccountCreatePanel::send() {
    const auto email = _nameInput->txt();
    const auto password = _pswInput->txt();
    auto self = weakSelf();
    UrlLoaderService::accountReg(
        email, password,
        [self, email, password](const nlohmann::json& data) {
            if (auto me = live(self)) me->onAccountSuccess(data, email, password, MSG_SUCCESS);
        },
        [self](const nlohmann::json& data) {
            const long long status = failureStatus(data);
            if (!live(self)) return;
            TextAlert::showTextTips(status == UrlLoaderService::E_EMAIL_EXIST ? MSG_EMAIL_EXIST
                                                                              : MSG_FAILED + std::to_string(status));
        });
}

}  // namespace varnholt
