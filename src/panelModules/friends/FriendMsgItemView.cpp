/*
 * Shows one message and carries out its buttons on the server, then tells its listener when the
 * message is done. The constructor adds just the background; onShown builds the content. A button
 * handler shows the spinner and sends a request, and its success reply hides the spinner and
 * updates any player counters before it checks that the row still lives. Refusals go through
 * onFailed. A row ends through report, whose event the messages tab answers by removing and
 * disposing it.
 */
#include "panelModules/friends/FriendMsgItemView.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "data/info/PlayerInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/friends/FriendMsgEvent.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/LoadingSpinner.h"
#include "ui/PlayerInfoContentView.h"
#include "ui/PlayerInfoPanel.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

constexpr int kBtnW = 86;
constexpr double kInset = 11;
constexpr int kBoxW = 185, kBoxH = 68;
// The box starts 16 to the right of the double line, at 392 + 16 = 408.
constexpr double kLineX = 392, kBoxX = kLineX + 16;
constexpr int OP_ACCEPT = 1, OP_IGNORE = 2;

// The refusals after which the message is still there to be dealt with.
bool keepsRow(int status) { return status == 60 || status == 65; }

}  // namespace

FriendMsgItemView::FriendMsgItemView(FriendMsgData message) : _msg(std::move(message)) {
    // The frame can come back null; the row then goes without it.
    if (auto frame = Scale9ImageFactory::getTextArea(W, H)) {
        frame->setTouchable(false);
        addChild(frame);
    }
    addChild(TM::createAlphaGameBtn(W, H));
}

FriendMsgItemView::~FriendMsgItemView() = default;

void FriendMsgItemView::onShown() {
    // Only the first call builds. A disposed row builds nothing, so no listener is added after
    // dispose() has taken them off.
    if (_built || _disposed) return;
    _built = true;
    _head = std::make_shared<PlayerInfoContentView>(_msg.info);
    _head->setPos(kInset, kInset);
    addChild(_head);
    _headL = _head->addEventListener(engine::DisplayEvent::TRIGGERED,
                                     [this](engine::Event&) { PlayerInfoPanel::showWithLineUp(_msg.info); });

    auto line = TM::getVTwoLine(H - 20);
    line->setPos(kLineX, 10);
    addChild(line);
    // (92 - 68) / 2 = 12 centres the box in the row. The two labels split its height into halves
    // of 34, the time at y 12 and the type at y 46.
    const double boxY = (H - kBoxH) / 2.0;
    if (auto box = Scale9ImageFactory::getLabelAlphaBG(kBoxW, kBoxH)) {
        box->setPos(kBoxX, boxY);
        box->setTouchable(false);
        addChild(box);
    }
    _timeLab = std::make_shared<GameLab>(kBoxW, kBoxH / 2, _msg.time, TM::DEFAULT_FONT, 18, TM::COLOR_FONT);
    _timeLab->setPos(kBoxX, boxY);
    addChild(_timeLab);
    _typeLab = std::make_shared<GameLab>(kBoxW, kBoxH / 2, _msg.typeLabel(), TM::DEFAULT_FONT, 20, 0xFFF954);
    _typeLab->setPos(kBoxX, boxY + kBoxH / 2.0);
    addChild(_typeLab);

    // 796 - 10 - 86 = 700. The accept and give-back buttons share this x because only one of them
    // is visible at a time; the ignore button stands at 700 - 12 - 86 = 602.
    const double acceptX = W - 10 - kBtnW;
    // Centres a button vertically, keeps its handle in the member passed in, so that dispose() can
    // remove it, and ties a tap to the given method. The inner listener copies act, since the
    // parameter is gone by the time of a tap.
    const auto button = [this](std::shared_ptr<LabBtn> btn, double x, engine::ListenerHandle& handle,
                               void (FriendMsgItemView::*act)()) {
        btn->setPos(x, (H - btn->height()) / 2);
        handle =
            btn->addEventListener(engine::DisplayEvent::TRIGGERED, [this, act](engine::Event&) { (this->*act)(); });
        addChild(btn);
        return btn;
    };
    _acceptBtn = button(TM::createLab5Btn("接受", kBtnW), acceptX, _acceptL, &FriendMsgItemView::onAccept);
    _giveBackBtn = button(TM::createLab5Btn("回赠", kBtnW), acceptX, _giveBackL, &FriendMsgItemView::onGiveBack);
    _giveBackBtn->setVisible(false);
    _ignoreBtn = button(TM::createLab6Btn("忽略", kBtnW), acceptX - 12 - kBtnW, _ignoreL, &FriendMsgItemView::onIgnore);
}

void FriendMsgItemView::onAccept() {
    // Copied to a local so that the reply can tell the two cases apart even when the row is gone
    // and _msg may no longer be read.
    const int type = _msg.type;
    if (type != FriendMsgData::MSG_TYPE_ADD && type != FriendMsgData::MSG_TYPE_RECIVE_AP) return;
    LoadingSpinner::show();
    // A weak copy of the token, which expires once dispose() resets _alive. The replies may touch
    // members of the row only while it can still be locked.
    const std::weak_ptr<int> alive = _alive;
    UrlLoaderService::dealMsg(
        _msg.id, OP_ACCEPT,
        [this, alive, type](const nlohmann::json&) {
            LoadingSpinner::hide();
            auto& my = GameUtils::myInfo();
            if (type == FriendMsgData::MSG_TYPE_ADD) {
                // The server has accepted by now, so the counter and the toast follow whether or
                // not the row is still there. Only the report needs a living row.
                my.setCurFriendNum(detail::addClamped(my.curFriendNum(), 1));
                TextAlert::showTextTips("添加好友成功");
                if (alive.lock()) report(FriendMsgEvent::CODE_ADD_FRIEND);
                return;
            }
            TextAlert::showTextTips("饮酒成功，体力+2");
            my.setCurRecvNum(detail::addClamped(my.curRecvNum(), 1));
            my.setCurAP(detail::addClamped(my.curAP(), 2));
            // The lines below read the row's members, so a dead row has to stop here.
            if (!alive.lock()) return;
            if (_msg.info->hasSend) {
                report(FriendMsgEvent::CODE_DEL_MSG);
                return;
            }
            // Nothing is reported on this path: the row stays in the list with its buttons swapped
            // until giving back or ignoring ends it.
            _acceptBtn->setVisible(false);
            _giveBackBtn->setVisible(true);
        },
        [this, alive](const nlohmann::json& failure) {
            if (alive.lock()) onFailed(failure);
        });
}

void FriendMsgItemView::onGiveBack() {
    LoadingSpinner::show();
    const std::weak_ptr<int> alive = _alive;
    // Sent to the sender's account, not by message id: accepting has already settled the message
    // itself.
    UrlLoaderService::sendDrink(
        _msg.info->accountID,
        [this, alive](const nlohmann::json&) {
            LoadingSpinner::hide();
            auto& my = GameUtils::myInfo();
            // Counted before the row is checked, because the drink is given even if the tab was
            // left meanwhile.
            my.setCurSendNum(detail::addClamped(my.curSendNum(), 1));
            TextAlert::showTextTips("赠送成功");
            if (alive.lock()) report(FriendMsgEvent::CODE_SEND_BACK);
        },
        [this, alive](const nlohmann::json& failure) {
            if (alive.lock()) onFailed(failure);
        });
}

// Changes no player counter. The row goes only once the server has confirmed, not at the tap.
void FriendMsgItemView::onIgnore() {
    LoadingSpinner::show();
    const std::weak_ptr<int> alive = _alive;
    UrlLoaderService::dealMsg(
        _msg.id, OP_IGNORE,
        [this, alive](const nlohmann::json&) {
            LoadingSpinner::hide();
            if (alive.lock()) report(FriendMsgEvent::CODE_DEL_MSG);
        },
        [this, alive](const nlohmann::json& failure) {
            if (alive.lock()) onFailed(failure);
        });
}

void FriendMsgItemView::onFailed(const nlohmann::json& failure) {
    LoadingSpinner::hide();
    const auto& text = detail::recordField(failure, "server_msg");
    if (text.is_string()) TextAlert::showTextTips(text.get<std::string>());
    // Status 60 or 65 leaves the row with its buttons for another try; with 61, say, the row is
    // reported done just as after a success.
    if (!keepsRow(detail::intOf(detail::recordField(failure, "server_status")))) report(FriendMsgEvent::CODE_DEL_MSG);
}

// The tab removes and disposes the row inside this dispatch, so callers make it their last step
// and touch no member after it.
void FriendMsgItemView::report(const char* code) { dispatchEvent(FriendMsgEvent(code)); }

void FriendMsgItemView::dispose() {
    if (_disposed) return;
    _disposed = true;
    // From here on replies still under way find their token expired and leave the row alone.
    _alive.reset();
    // A row that was never shown has no head and no buttons, hence the null checks.
    if (_head) _head->removeEventListener(_headL);
    if (_acceptBtn) _acceptBtn->removeEventListener(_acceptL);
    if (_giveBackBtn) _giveBackBtn->removeEventListener(_giveBackL);
    if (_ignoreBtn) _ignoreBtn->removeEventListener(_ignoreL);
    engine::Sprite::dispose();
}

}  // namespace varnholt
