/*
 * Builds the form that creates an account and binds it, with a red note under the action button,
 * and sends it with accountBind through the shared sendAccountRequest() flow. The build order
 * matters: the confirm row is given the password input, and the note takes its place from the
 * finished button.
 */
#include "login/account/AccountInGameCreatePanel.h"

#include <nlohmann/json.hpp>

#include "data/gameConst/GameConstData.h"
#include "login/account/AccountTextInput.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"

namespace varnholt {

AccountInGameCreatePanel::AccountInGameCreatePanel() : AccountBasePanel(TITLE) {
    buildNameInput();
    buildPsw();
    buildConfirmRow(2, DEFAULT_PASSWD_CONFIRM_TXT, _pswInput, TIP_CONFIRM_EMPTY);
    // Five characters fit the 140-px button only below the common 30 pt.
    buildActionBtn("创建并绑定", 140, 2, false, 24);

    constexpr int kNoteWidth = 500;
    _note = std::make_shared<GameLab>(kNoteWidth, 30, NOTE, TextureManager::DEFAULT_FONT, 20, TextureManager::COLOR_RED);
    // Centred on the stage, 10 px below the button, so _actionBtn must be set before this line.
    _note->setPos((GameConstData::STAGE_WIDTH - kNoteWidth) / 2.0, _actionBtn->y() + _actionBtn->btnHeight() + 10);
    addChild(_note);
}

void AccountInGameCreatePanel::send() {
    sendAccountRequest(&UrlLoaderService::accountBind, MSG_SUCCESS, [](long long status) {
        // Two statuses have fixed texts; the others show their number after MSG_FAILED.
        if (status == UrlLoaderService::E_EMAIL_EXIST) return MSG_EMAIL_EXIST;
        if (status == UrlLoaderService::E_ACCOUNT_ALREADY_BIND) return MSG_ALREADY_BOUND;
        return MSG_FAILED + std::to_string(status);
    });
}

}  // namespace varnholt
