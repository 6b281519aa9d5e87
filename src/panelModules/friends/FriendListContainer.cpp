/*
 * Fetches the player's friends and shows them as cards, with a toggle that switches the cards
 * between giving a drink and deleting. onAdd clears the old cards and sends the request, and
 * loadList turns the reply into counters and new cards. A card that reports a successful delete
 * leads back to onAdd, so the list is rebuilt from the server's answer. _deleteMode is the state
 * shared by both paths: toggleDeleteMode applies it to the standing cards and loadList to new
 * ones.
 */
#include "panelModules/friends/FriendListContainer.h"

#include "data/config/ConfigInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/display/DisplayEvent.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/friends/FriendEvent.h"
#include "panelModules/friends/FriendListItemView.h"
#include "panelModules/friends/FriendLists.h"
#include "panelModules/friends/FriendTopLine.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/LoadingSpinner.h"
#include "ui/SmallWidgets.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using Card = FriendListItemView;

}  // namespace

FriendListContainer::FriendListContainer() {
    _top = std::make_shared<FriendTopLine>(false);
    _top->setPos(friends::LIST_X, friends::TOP_Y);
    addChild(_top);
    _toggleBtn = TM::createLab4BtnS("删除好友", 20, false, 100);
    // Right-aligned with the list: the button ends at x = 812 (12 + 800).
    _toggleBtn->setPos(friends::LIST_X + friends::LIST_W - _toggleBtn->width(), friends::TOP_Y - 6);
    _toggleL =
        _toggleBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { toggleDeleteMode(); });
    addChild(_toggleBtn);
    _emptyLab = friends::emptyListLab(NO_FRIENDS_TEXT);
    addChild(_emptyLab);
    _list = makeTwoRowList(friends::LIST_X, friends::LIST_Y, friends::LIST_W, friends::LIST_H, friends::SPACING);
    addChild(_list);
}

FriendListContainer::~FriendListContainer() = default;

// _cards and _cardListeners run in parallel, handle i belonging to card i, so both must be filled
// and cleared together.
void FriendListContainer::clearCards() {
    for (std::size_t i = 0; i < _cards.size(); ++i) _cards[i]->removeEventListener(_cardListeners[i]);
    _cards.clear();
    _cardListeners.clear();
    _list->removeAll(true);
}

void FriendListContainer::onAdd() {
    clearCards();
    if (!ConfigInfo::ISNET) {
        _emptyLab->setVisible(true);
        return;
    }
    LoadingSpinner::show();
    UrlLoaderService::getFriendList(screenReply(_alive, [this](const nlohmann::json& data) { loadList(data); }));
}

// Appends to _cards without clearing them; onAdd has done that before sending the request.
void FriendListContainer::loadList(const nlohmann::json& data) {
    const auto& friendList = detail::recordField(data, "friendList");
    const auto& interact = detail::recordField(data, "interactInfo");
    auto& my = GameUtils::myInfo();
    // Counted on the raw list, before playersOf cuts or skips entries: 120 friends set the number
    // to 120 but give at most 100 cards. Anything but an array counts as 0.
    my.setCurFriendNum(friendList.is_array() ? static_cast<int>(friendList.size()) : 0);
    my.setCurSendNum(detail::recordInt(interact, "giveApNum"));
    my.setCurRecvNum(detail::recordInt(interact, "rcvApNum"));
    LoadingSpinner::hide();
    const auto players = friends::playersOf(friendList, "friends");
    // Goes by the players that can be drawn, so the text also stands when every entry was left
    // out.
    _emptyLab->setVisible(players.empty());
    for (const auto& player : players) {
        auto card = std::make_shared<Card>(player, _deleteMode ? Card::BUTTON_STATUS_DEL : Card::BUTTON_STATUS_SEND);
        _cardListeners.push_back(card->addEventListener(FriendEvent::FRIEND_BUTTON_CLICK, [this](engine::Event& e) {
            const auto* event = dynamic_cast<FriendEvent*>(&e);
            // A given drink needs no reload, as the card has already updated itself. Nothing may
            // use the card after onAdd, which drops it from the list.
            if (event && event->code() == FriendEvent::CODE_DEL_OK) onAdd();
        }));
        _cards.push_back(card);
    }
    addTwoPerLine(*_list, _cards, Card::W, friends::SPACING);
}

void FriendListContainer::toggleDeleteMode() {
    _deleteMode = !_deleteMode;
    _toggleBtn->setContent(_deleteMode ? "取消" : "删除好友");
    // Cards not built yet only record the status and apply it when first shown.
    for (const auto& card : _cards) card->setStatus(_deleteMode ? Card::BUTTON_STATUS_DEL : Card::BUTTON_STATUS_SEND);
}

// A second call does nothing. The token is dropped before the cards and the toggle's listener are
// taken down, and the base class comes last.
void FriendListContainer::dispose() {
    if (_disposed) return;
    _disposed = true;
    _alive.reset();
    clearCards();
    _toggleBtn->removeEventListener(_toggleL);
    FriendTab::dispose();
}

}  // namespace varnholt
