/*
 * Runs the password change form: e-mail, old password, new password and its confirmation, with the
 * new password row handled by this panel itself. send() passes the typed values to changePsw and
 * works from weak references and copies once the reply arrives. What follows a success depends on
 * whether the changed account is the remembered one.
 */
#include "login/account/ChangeAccPswPanel.h"

#include <nlohmann/json.hpp>

#include "data/info/myInfos/MyInfo.h"
#include "data/record/RecordInfo.h"
#include "engine/crypto/MD5.h"
#include "login/account/AccountTextInput.h"
#include "login/account/UseOldAccPanel.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/LoadingSpinner.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

namespace varnholt {

ChangeAccPswPanel::ChangeAccPswPanel() : AccountBasePanel(TITLE) {
    buildNameInput();
    _pswInput = buildRow(1, "原密码", true, "请输入原密码", [this] { onPswChange(); });
    _pswErrorTip = buildPswErrorTip(*_pswInput);
    _newPswInput = buildRow(2, "新密码", true, "请输入新密码", [this] { onNewPswChange(); });
    _newPswErrorTip = buildPswErrorTip(*_newPswInput);
    // Takes _newPswInput, so the confirmation is tied to the new password and not to the old one;
    // that row must be built first.
    buildConfirmRow(3, "请输入确认密码", _newPswInput, TIP_CONFIRM_EMPTY_NEW);
    buildActionBtn("修改", 0, 3, true);
    const auto& remembered = GameUtils::myInfo().accountName;
    // Filling in the row can run its check at once, so this comes after all rows, tips and the
    // button are built.
    if (!remembered.empty()) _nameInput->setTxt(remembered);
}

void ChangeAccPswPanel::onNewPswChange() {
    checkPsw(*_newPswInput, *_newPswErrorTip);
    onInputChange();
}

// Covers all four rows, including this panel's own new password row.
void ChangeAccPswPanel::checkAll() {
    onNameChange();
    onPswChange();
    onNewPswChange();
    onConfirmChange();
}

void ChangeAccPswPanel::send() {
    const auto email = _nameInput->txt();
    const auto newPassword = _newPswInput->txt();
    // The request may outlast the panel, so the callbacks hold it weakly, and the success callback
    // uses copies of the e-mail and new password instead of reading the rows again.
    auto self = weakSelf();
    UrlLoaderService::changePsw(
        email, _pswInput->txt(), newPassword,
        [self, email, newPassword](const nlohmann::json&) {
            auto me = live(self);
            if (!me) return;
            LoadingSpinner::hide();
            me->hide();
            auto& info = GameUtils::myInfo();
            // An empty remembered name never counts as a match, so with no remembered account the
            // login panel opens.
            if (!info.accountName.empty() && info.accountName == email) {
                TextAlert::showTextTips(MSG_SUCCESS);
                // Replaces the old digest before saving, so the saved record does not keep a
                // password that has just stopped working.
                info.accountPsw = engine::MD5::hash(newPassword);
                RecordInfo::saveRecordData();
            } else {
                TextAlert::showTextTips(MSG_SUCCESS_OTHER);
                std::make_shared<UseOldAccPanel>(email)->show();
            }
        },
        [self](const nlohmann::json& data) {
            (void)failureStatus(data);
            // The status does not choose the message: every failure shows the same text, and only
            // while the panel is live.
            if (live(self)) TextAlert::showTextTips(MSG_FAILED);
        });
}

}  // namespace varnholt
