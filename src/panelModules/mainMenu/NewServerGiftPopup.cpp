/*
 * Lays out the gift popup, loads the gift state and decides about the menu's dot on closing.
 * Showing it online sends the request, whose reply goes to applyGiftInfo; that rebuilds the cells
 * and sets two numbers, the days claimed and the days logged in. A claim made in a cell comes back
 * as a MyInfo event and raises the claimed count without another request. Closing compares the two
 * numbers.
 */
#include "panelModules/mainMenu/NewServerGiftPopup.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/mainMenu/MainMenuPanel.h"
#include "panelModules/mainMenu/MainMenuTips.h"
#include "panelModules/mainMenu/NewServerGiftItemView.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
constexpr int INNER_W = 760, INNER_H = 440, COLS = 5, ROWS = 3, GAP = 30;
}

NewServerGiftPopup::NewServerGiftPopup() {
    addChild(TextureManager::getSmallPanelBG(W, H));
    auto plate = TextureManager::createTitle("新服礼包");
    plate->setPos((W - plate->width()) / 2, -plate->height() / 2);
    addChild(plate);
    auto inner = Scale9ImageFactory::getActivityBG(INNER_W, INNER_H);
    const double innerX = (W - INNER_W) / 2.0, innerY = (H - INNER_H) / 2.0 + 10;
    inner->setPos(innerX, innerY);
    addChild(inner);
    const double gridW = COLS * NewServerGiftItemView::SIZE + (COLS - 1) * GAP;
    const double gridH = ROWS * NewServerGiftItemView::SIZE + (ROWS - 1) * GAP;
    // Centres the grid in the inner frame: 5 × 115 + 4 × 30 = 695 wide and 3 × 115 + 2 × 30 = 405
    // high, so the first cell stands at 72.5, 67.5.
    _gridX = innerX + (INNER_W - gridW) / 2;
    _gridY = innerY + (INNER_H - gridH) / 2;
    _countLab = std::make_shared<GameLab>(300, 26, "", TextureManager::DEFAULT_FONT, 18, TextureManager::COLOR_BROWN);
    _countLab->setBold(true);
    _countLab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    _countLab->setPos(60, 20);
    addChild(_countLab);
    buildCloseBtn();
    // The handler uses this without a check of its own, so it is registered with the token that
    // dispose drops.
    std::weak_ptr<const void> owner = _alive;
    GameUtils::myInfo().addEventListener(MyEvent::HAS_GET_NEWSERVER_REWARD, owner, [this](engine::Event&) {
        ++_day;
        updateCount();
    });
}

NewServerGiftPopup::~NewServerGiftPopup() = default;

void NewServerGiftPopup::show() {
    PopupPanelBase::show();
    if (!ConfigInfo::ISNET) return;
    LoadingSpinner::show();
    std::weak_ptr<int> alive = _alive;
    UrlLoaderService::getNewSrvGiftInfo([this, alive](const nlohmann::json& data) {
        // The spinner has to come down even when the popup was closed before the reply.
        LoadingSpinner::hide();
        if (!alive.expired()) applyGiftInfo(data);
    });
}

void NewServerGiftPopup::updateCount() {
    _countLab->setHtmlText(GameLab::coffee("累计领取 ") + GameLab::red(std::to_string(_day)) + GameLab::coffee(" 次"));
}

void NewServerGiftPopup::applyGiftInfo(const nlohmann::json& data) {
    if (!data.is_object()) {
        engine::trace("[new server gift] the gift state is no object; nothing shown");
        return;
    }
    std::vector<int> received;
    const auto& rcv = detail::recordField(data, "rcvReward");
    if (rcv.is_array()) {
        for (const auto& d : rcv) {
            if (d.is_number())
                received.push_back(detail::intOf(d));
            else
                engine::trace("[new server gift] a claimed day that is no number; skipped");
        }
    }
    _day = static_cast<int>(received.size());
    updateCount();
    _totalLogin = detail::recordInt(data, "totalLogin");
    // The old cells go before rewardInfo is checked, so a reply without that list leaves the grid
    // empty beside a fresh count.
    for (const auto& item : _items) item->removeFromParent(true);
    _items.clear();
    const auto& info = detail::recordField(data, "rewardInfo");
    if (!info.is_array()) return;
    int i = 0;
    for (const auto& entry : info) {
        if (i >= MAX_DAYS) break;
        if (!entry.is_object() || !detail::numberOf(detail::recordField(entry, "days")) ||
            !detail::recordField(entry, "reward").is_string()) {
            engine::trace("[new server gift] a gift day of the wrong type; skipped");
            // A skipped entry doesn't advance i, so it leaves no gap in the grid and takes none of
            // the fifteen places.
            continue;
        }
        const int days = detail::recordInt(entry, "days");
        auto cell = std::make_shared<NewServerGiftItemView>(days, detail::recordText(entry, "reward"));
        // i = 7 is column 2 of row 1: x = 72.5 + 2 × 145 = 362.5, y = 67.5 + 145 = 212.5.
        cell->setPos(_gridX + (i % COLS) * (NewServerGiftItemView::SIZE + GAP),
                     _gridY + (i / COLS) * (NewServerGiftItemView::SIZE + GAP));
        // Claimable goes by place, claimed by day number. With 3 logins the places 0, 1 and 2 open
        // up; setAlreadyGetted must come second to close the claimed ones again.
        cell->setCanUse(i < _totalLogin);
        if (std::find(received.begin(), received.end(), days) != received.end()) cell->setAlreadyGetted();
        addChild(cell);
        _items.push_back(cell);
        ++i;
    }
}

void NewServerGiftPopup::hide() {
    auto self = shared_from_this();  // to the end of the call
    // With 4 logins and 3 days claimed the dot stays; with 4 claimed it goes.
    const bool done = _day >= MAX_DAYS || _day >= _totalLogin;
    PopupPanelBase::hide();
    // Set even when no main menu is up, and before updateTips, so that the refresh meets the new
    // value.
    MainMenuTips::_isNewServerTips = !done;
    if (auto menu = std::dynamic_pointer_cast<MainMenuPanel>(QelPanelManager::getPanel(QelPanelManager::PANEL_MAIN_MENU)))
        menu->updateTips();
}

void NewServerGiftPopup::dispose() {
    _alive.reset();
    _items.clear();
    PopupPanelBase::dispose();
}

}  // namespace varnholt
