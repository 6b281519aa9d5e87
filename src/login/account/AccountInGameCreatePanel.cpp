#include "login/account/AccountInGameCreatePanel.h"

#include <nlohmann/json.hpp>

#include "data/gameConst/GameConstData.h"
#include "login/account/AccountTextInput.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/TextAlert.h"

namespace varnholt {

AccountInGameCreatePanel::AccountInGameCreatePanel() : AccountBasePanel(TITLE) {
    buildNameInput();
    buildPsw();
    buildConfirmRow(2, DEFAULT_PASSWD_CONFIRM_TXT, _pswInput, TIP_CONFIRM_EMPTY);
    // Five characters fit the 140-px button only below the common 30 pt.
    buildActionBtn("创建并绑定", 140, 2, false, 24);

    constexpr int kNoteWidth = 500;
    _note = std::make_shared<GameLab>(kNoteWidth, 30, NOTE, TextureManager::DEFAULT_FONT, 20, TextureManager::COLOR_RED);
    _note->setPos((GameConstData::STAGE_WIDTH - kNoteWidth) / 2.0, _actionBtn->y() + _actionBtn->btnHeight() + 10);
    addChild(_note);
}

void AccountInGameCreatePanel::send() {
    const auto email = _nameInput->txt();
    const auto password = _pswInput->txt();
    auto self = weakSelf();
    UrlLoaderService::accountBind(
        email, password,
        [self, email, password](const nlohmann::json& data) {
            if (auto me = live(self)) me->onAccountSuccess(data, email, password, MSG_SUCCESS);
        },
        [self](const nlohmann::json& data) {
            const long long status = failureStatus(data);
            if (!live(self)) return;
            if (status == UrlLoaderService::E_EMAIL_EXIST)
                TextAlert::showTextTips(MSG_EMAIL_EXIST);
            else if (status == UrlLoaderService::E_ACCOUNT_ALREADY_BIND)
                TextAlert::showTextTips(MSG_ALREADY_BOUND);
            else
                TextAlert::showTextTips(MSG_FAILED + std::to_string(status));
        });
}

}  // namespace varnholt
