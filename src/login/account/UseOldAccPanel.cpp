/*
 * Builds the login form with its two side buttons, fills in an e-mail if there is one, and logs in
 * through the shared sendAccountRequest() flow. The side buttons hand switchTo() a function that
 * creates the next panel, so that panel is not built until it is needed.
 */
#include "login/account/UseOldAccPanel.h"

#include <nlohmann/json.hpp>

#include "data/info/myInfos/MyInfo.h"
#include "engine/crypto/MD5.h"
#include "login/account/AccountCreatePanel.h"
#include "login/account/AccountTextInput.h"
#include "login/account/ChangeAccPswPanel.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/LabBtn.h"
#include "utils/GameUtils.h"

namespace varnholt {

UseOldAccPanel::UseOldAccPanel(std::optional<std::string> email) : AccountBasePanel(TITLE) {
    buildNameInput();
    buildPsw();
    buildActionBtn("登 录", 140, 1);
    _changePswBtn = buildBtn("修改密码", 140, [this] {
        switchTo([] { std::make_shared<ChangeAccPswPanel>()->show(); });
    });
    // Shares the action button's y, so buildActionBtn() has to run first.
    _changePswBtn->setPos(rowsX(), _actionBtn->y());
    _createBtn = buildSecondaryBtn("创建新账号", 200, [this] {
        switchTo([] { std::make_shared<AccountCreatePanel>()->show(); });
    });
    const auto& remembered = GameUtils::myInfo().accountName;
    // A given e-mail wins over the remembered one, as when the password of another account has
    // just been changed.
    if (email)
        _nameInput->setTxt(*email);
    else if (!remembered.empty())
        _nameInput->setTxt(remembered);
}

void UseOldAccPanel::send() {
    // The account server takes the password's digest.
    sendAccountRequest(
        [](const std::string& email, const std::string& password, auto onSuc, auto onFailed) {
            // The wrapper exists to hash the password on the way; both callbacks are passed on
            // unchanged.
            UrlLoaderService::accountPreLogin(email, engine::MD5::hash(password), std::move(onSuc), std::move(onFailed));
        },
        MSG_SUCCESS, [](long long) { return MSG_FAILED; });
}

}  // namespace varnholt
