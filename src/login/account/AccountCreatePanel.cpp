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
    buildConfirmRow(2, DEFAULT_PASSWD_CONFIRM_TXT, _pswInput, TIP_CONFIRM_EMPTY);
    buildActionBtn("创 建", 140, 2);
    _useOldBtn = buildSecondaryBtn("使用已有账号登录", 280, [this] {
        switchTo([] { std::make_shared<UseOldAccPanel>()->show(); });
    });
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
