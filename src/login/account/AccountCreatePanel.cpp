/*
 * Builds the registration form from the top row down and hands accountReg to the shared
 * sendAccountRequest() flow, supplying the messages for success and failure.
 */
#include "login/account/AccountCreatePanel.h"

#include <nlohmann/json.hpp>

#include "login/account/AccountTextInput.h"
#include "login/account/UseOldAccPanel.h"
#include "net/UrlLoaderService.h"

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
    // An e-mail already in use gets its own message; any other status is appended to MSG_FAILED as
    // a number.
    sendAccountRequest(&UrlLoaderService::accountReg, MSG_SUCCESS, [](long long status) {
        return status == UrlLoaderService::E_EMAIL_EXIST ? MSG_EMAIL_EXIST : MSG_FAILED + std::to_string(status);
    });
}

}  // namespace varnholt
