/*
 * Sends the typed name to the server and lays the players found out as cards. search empties the
 * old result and asks; loadResults takes the reply, or an empty array offline, and either builds
 * cards or falls back to the prompt and a toast. The label above the list changes with the
 * outcome: the prompt while there is nothing to show, the hint about tapping heads once cards
 * stand.
 */
#include "panelModules/friends/FriendSearchContainer.h"

#include "data/config/ConfigInfo.h"
#include "engine/controls/Scale9Image.h"
#include "engine/controls/TextInput.h"
#include "engine/display/DisplayEvent.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/friends/FriendListItemView.h"
#include "panelModules/friends/FriendLists.h"
#include "panelModules/friends/FriendTopLine.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/SmallWidgets.h"
#include "ui/TextAlert.h"

namespace varnholt {

namespace {

using TM = TextureManager;
constexpr int kFrameW = 240, kFrameH = 38;

}  // namespace

FriendSearchContainer::FriendSearchContainer() {
    _prompt = std::make_shared<GameLab>(260, 28, PROMPT, TM::DEFAULT_FONT, 20, TM::COLOR_BROWN);
    _prompt->setHAlign(engine::HAlign::LEFT);
    _prompt->setPos(friends::LIST_X, friends::TOP_Y);
    addChild(_prompt);

    const double frameX = friends::LIST_X + 270, frameY = friends::TOP_Y - 6;
    if (auto frame = Scale9ImageFactory::getSearchFrame(kFrameW, kFrameH)) {
        frame->setPos(frameX, frameY);
        frame->setTouchable(false);
        addChild(frame);
    }
    // The input sits inside the frame: 240 - 16 = 224 wide with 8 free on either side, and 38 - 6
    // = 32 high with 3 above and below.
    _input = std::make_shared<engine::TextInput>(kFrameW - 16, kFrameH - 6, TM::DEFAULT_FONT, 22, TM::COLOR_BROWN);
    _input->setPos(frameX + 8, frameY + 3);
    addChild(_input);
    _searchBtn = TM::createLab4BtnS("查找", 20, false, 80);
    // Stands 10 to the right of the frame, with its middle at the height of the frame's middle.
    _searchBtn->setPos(frameX + kFrameW + 10, frameY + (kFrameH - _searchBtn->height()) / 2);
    _searchL = _searchBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { search(); });
    addChild(_searchBtn);

    _list = makeTwoRowList(friends::LIST_X, friends::LIST_Y, friends::LIST_W, friends::LIST_H, friends::SPACING);
    addChild(_list);
}

FriendSearchContainer::~FriendSearchContainer() = default;

void FriendSearchContainer::search() {
    LoadingSpinner::show();
    // Emptied before the request goes out, so the previous result does not stay up while waiting
    // or after a search without match.
    _cards.clear();
    _list->removeAll(true);
    if (!ConfigInfo::ISNET) {
        // Nobody can be found offline: the reply of a search without match.
        loadResults(nlohmann::json::array());
        return;
    }
    UrlLoaderService::searchFriend(_input->text(),
                                   screenReply(_alive, [this](const nlohmann::json& data) { loadResults(data); }));
}

void FriendSearchContainer::loadResults(const nlohmann::json& data) {
    LoadingSpinner::hide();
    const auto players = friends::playersOf(data, "friend search");
    if (players.empty()) {
        // An earlier search may have put the hint here, so the prompt has to be set back.
        _prompt->setText(PROMPT);
        TextAlert::showTextTips(NO_MATCH);
        return;
    }
    _prompt->setText(FriendTopLine::HINT);
    // Cards are appended, not replaced: this counts on search() having emptied _cards and the
    // list.
    for (const auto& player : players)
        _cards.push_back(std::make_shared<FriendListItemView>(player, FriendListItemView::BUTTON_STATUS_ADD));
    addTwoPerLine(*_list, _cards, FriendListItemView::W, friends::SPACING);
}

void FriendSearchContainer::dispose() {
    if (_disposed) return;
    _disposed = true;
    // Drops the token that the pending search reply was sent out with, before the button and the
    // cards go.
    _alive.reset();
    _searchBtn->removeEventListener(_searchL);
    _cards.clear();
    FriendTab::dispose();
}

}  // namespace varnholt
