/*
 * Builds the common parts of the account panels and carries their input from typing to the
 * server's reply. A row's check writes its verdict into a red tip, and the tips are the whole
 * validation state: action() goes on to the derived panel's send() only when each one is empty.
 * Replies come back through a weak pointer, and a success stores the account and closes the panel.
 * The backgrounds go up in the constructor and come down in dispose(), which the _disposed flag
 * limits to one run.
 */
#include "login/account/AccountBasePanel.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/record/RecordInfo.h"
#include "engine/core/Trace.h"
#include "engine/crypto/MD5.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Quad.h"
#include "login/account/AccountTextInput.h"
#include "login/detail/ReplyFields.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/utils/StringUtils.h"
#include "ui/LoadingSpinner.h"
#include "ui/TextAlert.h"
#include "ui/detail/LoadedArt.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;
constexpr double kRuleY = 500;
constexpr double kRuleLength = 550;
constexpr double kTipGap = 10;

// The ranges are spelled out, so the locale plays no part and the bytes of a non-ASCII character
// are refused.
bool isGroupChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// How many dot-joined groups the text is, or 0 when it is not such a run.
int groupCount(std::string_view text) {
    int groups = 0;
    bool inGroup = false;
    for (char c : text) {
        // A dot must close an open group, so a leading or doubled dot ends the count: ".a" and
        // "a..b" give 0.
        if (c == '.') {
            if (!inGroup) return 0;
            inGroup = false;
        } else if (isGroupChar(c)) {
            if (!inGroup) ++groups;
            inGroup = true;
        } else {
            return 0;
        }
    }
    // After a trailing dot no group is open, so "a." gives 0, as does an empty text;
    // "mail.example" gives 2.
    return inGroup ? groups : 0;
}

}  // namespace

AccountBasePanel::AccountBasePanel(std::string title) {
    QelPanelManager::showBaseBG(true, 1);
    QelPanelManager::showBasePaperBG(true);
    const int w = GameConstData::STAGE_WIDTH;
    // Fully transparent yet touchable, and added first, so it covers the stage beneath the title,
    // buttons and rows.
    _touchArea = TM::createQuad(w, GameConstData::STAGE_HEIGHT, 0x000000);
    _touchArea->setAlpha(0);
    _touchArea->setTouchable(true);
    addChild(_touchArea);

    _titleLab = std::make_shared<GameLab>(10, 10, std::move(title), TM::DEFAULT_FONT, 30, TM::COLOR_BROWN2);
    // The label starts at 10 × 10 and grows to its text here, so its width and height are read for
    // centring only afterwards.
    _titleLab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    _titleLab->setPos((w - _titleLab->width()) / 2, TITLE_Y - _titleLab->height() / 2);
    addChild(_titleLab);

    // Without the texture the panel is built with no back button, and backBtn() stays null.
    if (auto texture = detail::loadedTexture(TM::ATLAS_MAIN_UI, "backBtn", "AccountBasePanel")) {
        _backBtn = std::make_shared<GameBtn>(std::move(texture));
        _backBtn->setPos(w - _backBtn->width() - 5, 5);
        _taps.emplace_back(_backBtn, _backBtn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                                                [this](engine::Event&) { onBack(); }));
        addChild(_backBtn);
    }
}

AccountBasePanel::~AccountBasePanel() = default;

// Needs a shared_ptr that already owns the panel, so it must not be called from a constructor.
std::weak_ptr<AccountBasePanel> AccountBasePanel::weakSelf() {
    return std::static_pointer_cast<AccountBasePanel>(shared_from_this());
}

// A closed panel may still be referenced somewhere, with its input rows already released; it
// therefore counts as gone, just like a destroyed one.
std::shared_ptr<AccountBasePanel> AccountBasePanel::live(const std::weak_ptr<AccountBasePanel>& self) {
    auto me = self.lock();
    return me && !me->_disposed ? me : nullptr;
}

void AccountBasePanel::show() {
    PopupManager::show(std::dynamic_pointer_cast<IPopupable>(shared_from_this()), false, false);
}

void AccountBasePanel::hide() {
    if (_disposed) return;
    // This reference keeps the panel alive between leaving the popup layer and dispose().
    auto self = std::dynamic_pointer_cast<IPopupable>(shared_from_this());
    PopupManager::hide(self);
    dispose();
}

void AccountBasePanel::dispose() {
    if (_disposed) return;
    // Set before any teardown, so a nested hide() or dispose() returns at once. The input pointers
    // are released further down, which turns a late row check into a no-op.
    _disposed = true;
    for (auto& [target, handle] : _taps) target->removeEventListener(handle);
    _taps.clear();
    for (auto& row : _rows) row->removeFromParent(true);
    _rows.clear();
    _tips.clear();
    _nameInput.reset();
    _pswInput.reset();
    _confirmInput.reset();
    _confirmed.reset();
    QelPanelManager::showBaseBG(false);
    QelPanelManager::showBasePaperBG(false);
    engine::Sprite::dispose();
}

// ---- checks ----

bool AccountBasePanel::checkEmailFormat(std::string_view text) {
    const auto at = text.find('@');
    if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) return false;
    return groupCount(text.substr(0, at)) >= 1 && groupCount(text.substr(at + 1)) >= 2;
}

// Length is tested before spaces, so "a b" (3 units) earns the length tip and "abc def" (7 units)
// the space tip. A character outside the basic plane, such as most emoji, counts as 2 units.
std::string AccountBasePanel::passwordTip(const std::string& text) {
    const auto length = StringUtils::utf16Length(text);
    if (length < 6 || length > 16) return TIP_PSW_LENGTH;
    if (text.find(' ') != std::string::npos) return TIP_PSW_SPACE;
    return "";
}

void AccountBasePanel::checkPsw(const AccountTextInput& row, GameLab& tip) { tip.setText(passwordTip(row.txt())); }

void AccountBasePanel::buildConfirmRow(int index, const std::string& placeholder,
                                       std::shared_ptr<AccountTextInput> against, std::string emptyTip) {
    // The row itself is shared, not its text, so each check compares with what the password row
    // holds at that moment.
    _confirmed = std::move(against);
    _confirmEmptyTip = std::move(emptyTip);
    _confirmInput = buildRow(index, "确认密码", true, placeholder, [this] { onConfirmChange(); });
    _confirmErrorTip = buildPswErrorTip(*_confirmInput);
}

// Unlike onInputChange(), this also judges an empty confirmation and gives it the empty tip.
void AccountBasePanel::onConfirmChange() {
    if (!_confirmInput || !_confirmed) return;
    const auto text = _confirmInput->txt();
    _confirmErrorTip->setText(text.empty() ? _confirmEmptyTip : text != _confirmed->txt() ? TIP_CONFIRM_DIFFERS : "");
}

void AccountBasePanel::onInputChange() {
    if (!_confirmInput || !_confirmed) return;
    const auto text = _confirmInput->txt();
    // An empty confirmation is left alone, so typing the password first raises no complaint about
    // a row not yet filled in.
    if (!text.empty()) _confirmErrorTip->setText(text != _confirmed->txt() ? TIP_CONFIRM_DIFFERS : "");
}

void AccountBasePanel::onNameChange() {
    if (_nameInput && _nameErrorTip) _nameErrorTip->setText(checkEmailFormat(_nameInput->txt()) ? "" : TIP_EMAIL);
    onInputChange();
}

void AccountBasePanel::onPswChange() {
    if (_pswInput && _pswErrorTip) checkPsw(*_pswInput, *_pswErrorTip);
    onInputChange();
}

// Tips normally start empty, so an untouched form would look valid without this pass.
// onConfirmChange() is needed besides the other two, which skip an empty confirmation.
void AccountBasePanel::checkAll() {
    onNameChange();
    onPswChange();
    onConfirmChange();
}

void AccountBasePanel::action() {
    checkAll();
    // Any tip with text blocks the request, including one built with an initial text that no check
    // has cleared.
    for (const auto& tip : _tips)
        if (!tip->text().empty()) {
            TextAlert::showTextTips(MSG_INPUT_ERROR);
            return;
        }
    if (!ConfigInfo::ISNET) {
        // Offline nothing answers a request.
        TextAlert::showTextTips(MSG_OFFLINE);
        return;
    }
    // The spinner is taken down by onAccountSuccess() or failureStatus(); a send() whose replies
    // reach neither must hide it itself.
    LoadingSpinner::show();
    send();
}

// ---- building ----

double AccountBasePanel::rowsX() { return (GameConstData::STAGE_WIDTH - AccountTextInput::WIDTH) / 2.0; }
double AccountBasePanel::rowsRight() { return rowsX() + AccountTextInput::WIDTH; }

std::shared_ptr<AccountTextInput> AccountBasePanel::buildRow(int index, const std::string& label, bool password,
                                                             const std::string& placeholder,
                                                             std::function<void()> check) {
    auto row = std::make_shared<AccountTextInput>(label, password, placeholder, std::move(check));
    row->setPos(rowsX(), rowY(index));
    addChild(row);
    // Listed so that dispose() can detach the row. Row 0 sits at y 170, row 2 at 170 + 2 × 82 =
    // 334.
    _rows.push_back(row);
    return row;
}

void AccountBasePanel::buildNameInput() {
    // buildRow() has no keyboard parameter, so this row is made and listed by hand. It must exist
    // before its tip, which is placed from the row's position.
    _nameInput = std::make_shared<AccountTextInput>("邮  箱", false, DEFAULT_ACCOUNT_TXT, [this] { onNameChange(); },
                                                    AccountTextInput::KEYBOARD_EMAIL);
    _nameInput->setPos(rowsX(), rowY(0));
    addChild(_nameInput);
    _rows.push_back(_nameInput);
    buildNameErrorTip();
}

void AccountBasePanel::buildNameErrorTip() { _nameErrorTip = buildPswErrorTip(*_nameInput); }

void AccountBasePanel::buildPsw() {
    _pswInput = buildRow(1, "密  码", true, DEFAULT_PASSWD_TXT, [this] { onPswChange(); });
    _pswErrorTip = buildPswErrorTip(*_pswInput);
}

std::shared_ptr<GameLab> AccountBasePanel::buildPswErrorTip(const AccountTextInput& row, const std::string& text) {
    auto tip = std::make_shared<GameLab>(10, 10, text, TM::DEFAULT_FONT, 24, TM::COLOR_RED);
    tip->setHAlign(engine::HAlign::LEFT);
    tip->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    tip->setPos(row.x() + AccountTextInput::WIDTH + kTipGap, row.y());
    addChild(tip);
    // Membership in _tips is what lets this label block action(); a tip made elsewhere would be
    // ignored there.
    _tips.push_back(tip);
    return tip;
}

std::shared_ptr<LabBtn> AccountBasePanel::buildBtn(const std::string& label, int width, std::function<void()> tap,
                                                   int fontSize) {
    auto btn = width > 0 ? TM::createLabBtn(label, width, 66, fontSize) : TM::createLabBtn(label, 183, 66, fontSize);
    // The button is kept with its handle so that dispose() can remove the listener, whose function
    // may hold a bare pointer to the panel.
    _taps.emplace_back(btn, btn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                                  [tap = std::move(tap)](engine::Event&) { tap(); }));
    addChild(btn);
    return btn;
}

void AccountBasePanel::buildActionBtn(const std::string& label, int width, int afterRow, bool centred, int fontSize) {
    _actionBtn = buildBtn(label, width, [this] { action(); }, fontSize);
    // The width is read back from the button because the argument may be 0, meaning the default of
    // 183.
    const double x = centred ? (GameConstData::STAGE_WIDTH - _actionBtn->btnWidth()) / 2.0
                             : rowsRight() - _actionBtn->btnWidth();
    // After row 2 this gives 334 + 82 = 416, so a button 66 high ends at 482, above the secondary
    // button's rule at 500.
    _actionBtn->setPos(x, rowY(afterRow) + SPACE);
}

std::shared_ptr<LabBtn> AccountBasePanel::buildSecondaryBtn(const std::string& label, int width,
                                                            std::function<void()> tap) {
    auto rule = TM::getHTwoLine(kRuleLength);
    rule->setPos((GameConstData::STAGE_WIDTH - kRuleLength) / 2, kRuleY);
    addChild(rule);
    auto btn = buildBtn(label, width, std::move(tap));
    btn->setPos((GameConstData::STAGE_WIDTH - btn->btnWidth()) / 2.0, kRuleY + 20);
    return btn;
}

// ---- closing and replies ----

void AccountBasePanel::onBack() { hide(); }

// The order matters when the next panel shares this base: its constructor raises the backgrounds
// that this panel's dispose() removes. keep holds this panel until openNext has returned.
void AccountBasePanel::switchTo(const std::function<void()>& openNext) {
    auto keep = shared_from_this();
    hide();
    if (openNext) openNext();
}

long long AccountBasePanel::failureStatus(const nlohmann::json& data) {
    LoadingSpinner::hide();
    return detail::replyInt64(data, "server_status", "account reply");
}

void AccountBasePanel::sendAccountRequest(const AccountRequest& request, const std::string& successToast,
                                          std::function<std::string(long long status)> failureToast) {
    // Both texts are copied now, so the account stored on success is the one that was sent, even
    // if the rows are edited meanwhile.
    const auto email = _nameInput->txt();
    const auto password = _pswInput->txt();
    auto self = weakSelf();
    request(
        email, password,
        [self, email, password, successToast](const nlohmann::json& data) {
            if (auto me = live(self)) me->onAccountSuccess(data, email, password, successToast);
        },
        [self, failureToast = std::move(failureToast)](const nlohmann::json& data) {
            // Read before the live() test, so the spinner goes away even when the panel has been
            // closed; only the toast depends on the panel.
            const long long status = failureStatus(data);
            if (live(self)) TextAlert::showTextTips(failureToast(status));
        });
}

void AccountBasePanel::onAccountSuccess(const nlohmann::json& data, const std::string& email,
                                        const std::string& password, const std::string& toast) {
    LoadingSpinner::hide();
    const auto token = detail::replyText(data, "loginToken", "account reply");
    // An empty token never overwrites the current device token; the rest of the success still
    // runs.
    if (!token.empty())
        UrlLoaderService::deviceToken = token;
    else
        engine::trace("AccountBasePanel: the reply carries no login token; the device token stays");
    auto& me = GameUtils::myInfo();
    me.accountName = email;
    me.accountPsw = engine::MD5::hash(password);
    // Sent after both fields are set, so listeners read the new account.
    me.dispatchEvent(MyEvent(MyEvent::ACCOUNT_NAME_CHANGE));
    TextAlert::showTextTips(toast);
    RecordInfo::saveRecordData();
    // Last, because it disposes the panel.
    hide();
}

}  // namespace varnholt
