/*
 * Switches between the three tabs by throwing the open one away and building the chosen one. Every
 * way in ends in setIndex, which returns early for an index already set; show and onIndexBtnClick
 * therefore put _index to -1 first to force a fresh build.
 */
#include "panelModules/friends/FriendsPanel.h"

#include "data/info/event/MyEvent.h"
#include "engine/display/Sprite.h"
#include "managers/QelPanelManager.h"
#include "panelModules/friends/FriendListContainer.h"
#include "panelModules/friends/FriendMsgContainer.h"
#include "panelModules/friends/FriendSearchContainer.h"
#include "panelModules/mainMenu/MainMenuTips.h"
#include "ui/LeftIndexLabBtn.h"

namespace varnholt {

FriendsPanel::FriendsPanel(const std::string& panelName) : BaseIndexAppLeftPanel(panelName, false) {
    buildIndexBtns({"好友", "添加", "消息"});
    buildBackBtn("backBtn");
    const auto& msgTab = indexBtns()[TAB_MSG];
    if (MainMenuTips::isFriendTips()) msgTab->showTip(true);
    // Bound whether or not the dot is showing now.
    msgTab->bindHideEvent(MyEvent::MSG_ALL_DEALED);
}

FriendsPanel::~FriendsPanel() = default;

void FriendsPanel::show() {
    BaseIndexAppLeftPanel::show();
    _index = -1;
    setIndex(TAB_LIST);
}

// The open tab is built again as well: a tap on it reloads it.
void FriendsPanel::onIndexBtnClick(int position) {
    _index = -1;
    setIndex(position);
}

void FriendsPanel::setIndex(int value) {
    if (value == index()) return;
    BaseIndexAppLeftPanel::setIndex(value);
    // The open tab stays touchable: a tap on it reloads it.
    if (value >= 0 && value < static_cast<int>(indexBtns().size()))
        indexBtns()[static_cast<std::size_t>(value)]->setTouchable(true);
    // The old tab leaves the display and is disposed before its successor is made, so two tabs
    // never stand in the content together.
    if (_tab) {
        _tab->removeFromParent();
        _tab->dispose();
        _tab.reset();
    }
    switch (value) {
        case TAB_LIST: _tab = std::make_shared<FriendListContainer>(); break;
        case TAB_SEARCH: _tab = std::make_shared<FriendSearchContainer>(); break;
        case TAB_MSG: _tab = std::make_shared<FriendMsgContainer>(); break;
        // An index without a tab leaves _tab null and the content empty.
        default: return;
    }
    content()->addChild(_tab);
    // Called only after addChild, since a tab's onAdd counts on standing in the content area.
    _tab->onAdd();
}

void FriendsPanel::hide() { hideAndDispose(); }

void FriendsPanel::dispose() {
    if (_tab) {
        // The tab goes before the base class disposes the content it stands in.
        _tab->dispose();
        _tab.reset();
    }
    BaseIndexAppLeftPanel::dispose();
}

}  // namespace varnholt
