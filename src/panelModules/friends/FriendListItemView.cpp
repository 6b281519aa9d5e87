/*
 * Draws one player as a card and carries out its drink, delete and add actions. The constructor
 * makes only the frame; onShown builds the head row, the three buttons and the friend label, and
 * showButton then picks what is visible from the status, the player's flags and _requested. Each
 * action sends a request whose reply first updates what outlives the card and then, if _alive
 * still stands, the card itself. Drinks and deletes end in an event for the owner of the card.
 */
#include "panelModules/friends/FriendListItemView.h"

#include <utility>

#include "data/info/PlayerInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/friends/FriendEvent.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/LoadingSpinner.h"
#include "ui/PlayerInfoContentView.h"
#include "ui/PlayerInfoPanel.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"
#include "data/info/detail/Numbers.h"

namespace varnholt {

namespace {

using TM = TextureManager;

// A button of this width starts at x = 296 in the card (392 - 10 - 86).
constexpr int kBtnW = 86;
constexpr double kInset = 11;

}  // namespace

// Only the frame is made here, so a long list does not pay for the contents of cards that were
// never shown.
FriendListItemView::FriendListItemView(std::shared_ptr<PlayerInfo> info, int status)
    : _info(std::move(info)), _status(status) {
    if (auto frame = Scale9ImageFactory::getTextArea(W, H)) {
        frame->setTouchable(false);
        addChild(frame);
    }
    // The frame is a button whose tap does nothing.
    _frameBtn = TM::createAlphaGameBtn(W, H);
    addChild(_frameBtn);
}

FriendListItemView::~FriendListItemView() = default;

void FriendListItemView::onShown() {
    // Builds once, however often the list shows the card, and not after dispose.
    if (_built || _disposed) return;
    _built = true;
    _head = std::make_shared<PlayerInfoContentView>(_info);
    _head->setPos(kInset, kInset);
    addChild(_head);
    _headL = _head->addEventListener(engine::DisplayEvent::TRIGGERED,
                                     [this](engine::Event&) { PlayerInfoPanel::showWithLineUp(_info); });

    // Places a button at the right edge and stores its listener in the given handle, which dispose
    // needs later. The listener copies the member pointer and does not keep the reference to the
    // handle. All three buttons share one place, so showButton must run after them.
    const auto button = [this](std::shared_ptr<LabBtn> btn, engine::ListenerHandle& handle,
                               void (FriendListItemView::*act)()) {
        btn->setPos(W - 10 - btn->width(), (H - btn->height()) / 2);
        handle =
            btn->addEventListener(engine::DisplayEvent::TRIGGERED, [this, act](engine::Event&) { (this->*act)(); });
        addChild(btn);
        return btn;
    };
    _sendBtn = button(TM::createLab5Btn("送酒", kBtnW), _sendL, &FriendListItemView::onSend);
    _addBtn = button(TM::createLab5Btn("添加", kBtnW), _addL, &FriendListItemView::onAdd);
    _delBtn = button(TM::createLab6Btn("删除", kBtnW), _delL, &FriendListItemView::onDel);
    _friendLab = std::make_shared<GameLab>(kBtnW, 30, "已是好友", TM::DEFAULT_FONT, 20, TM::COLOR_FONT);
    _friendLab->setPos(W - 10 - kBtnW, (H - _friendLab->height()) / 2);
    addChild(_friendLab);
    showButton();
}

void FriendListItemView::setStatus(int status) {
    _status = status;
    if (_built) showButton();
}

void FriendListItemView::showButton() {
    // Before onShown the buttons are null.
    if (!_built) return;
    // In send mode a player who already got a drink leaves the place empty, since the other three
    // widgets belong to other modes.
    _sendBtn->setVisible(_status == BUTTON_STATUS_SEND && !_info->hasSend);
    _delBtn->setVisible(_status == BUTTON_STATUS_DEL);
    // A friend already is marked where "添加" would stand.
    _addBtn->setVisible(_status == BUTTON_STATUS_ADD && !_info->isFriend && !_requested);
    _friendLab->setVisible(_status == BUTTON_STATUS_ADD && _info->isFriend);
}

// The reply counts the drink in the player state even if the card is gone. Everything after the
// token check touches the card, and the event goes last so that listeners find hasSend already
// set.
void FriendListItemView::onSend() {
    LoadingSpinner::show();
    UrlLoaderService::sendDrink(_info->accountID, [this, alive = std::weak_ptr<int>(_alive)](const nlohmann::json&) {
        LoadingSpinner::hide();
        auto& my = GameUtils::myInfo();
        my.setCurSendNum(detail::addClamped(my.curSendNum(), 1));
        TextAlert::showTextTips("赠送成功");
        if (!alive.lock()) return;
        _info->hasSend = true;
        showButton();
        dispatchEvent(FriendEvent(FriendEvent::CODE_SEND_OK));
    });
}

// The event must stay the last step: the friend list answers it by clearing its cards, this one
// included. Its reload then sets the friend count anew from the server's list.
void FriendListItemView::onDel() {
    LoadingSpinner::show();
    UrlLoaderService::delFriend(_info->accountID, [this, alive = std::weak_ptr<int>(_alive)](const nlohmann::json&) {
        LoadingSpinner::hide();
        auto& my = GameUtils::myInfo();
        my.setCurFriendNum(my.curFriendNum() - 1);
        TextAlert::showTextTips("删除好友成功");
        if (!alive.lock()) return;
        dispatchEvent(FriendEvent(FriendEvent::CODE_DEL_OK));
    });
}

void FriendListItemView::onAdd() {
    LoadingSpinner::show();
    UrlLoaderService::addFriend(_info->accountID, [this, alive = std::weak_ptr<int>(_alive)](const nlohmann::json&) {
        LoadingSpinner::hide();
        TextAlert::showTextTips("好友申请已发送");
        if (!alive.lock()) return;
        // Kept in the card, not in the player's info: isFriend stays false, so the button goes
        // without the friend label taking its place.
        _requested = true;
        showButton();
    });
}

void FriendListItemView::dispose() {
    if (_disposed) return;
    _disposed = true;
    _alive.reset();
    // The widgets are null when the card is disposed before it was ever shown.
    if (_head) _head->removeEventListener(_headL);
    if (_sendBtn) _sendBtn->removeEventListener(_sendL);
    if (_delBtn) _delBtn->removeEventListener(_delL);
    if (_addBtn) _addBtn->removeEventListener(_addL);
    engine::Sprite::dispose();
}

}  // namespace varnholt
