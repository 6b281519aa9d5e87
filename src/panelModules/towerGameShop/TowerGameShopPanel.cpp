/*
 * Fills the shop from the server's list reply and turns taps into refresh and buy requests. show()
 * leads to load(), and both the loading reply and a paid refresh end in onList(), which stores the
 * refresh terms, restarts the countdown and has buildList() replace the cards. The countdown leads
 * back to load(). Tower gold lives in the shared player state: the taps check it and the replies
 * take the price from it. Callbacks that may outlast the panel are tied to _alive, which dispose()
 * drops, and touch the panel only while it still stands.
 */
#include "panelModules/towerGameShop/TowerGameShopPanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/towerGame/TowerGameGoldView.h"
#include "panelModules/towerGameShop/TowerGameShopItemView.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/ConfirmPanel.h"
#include "ui/LoadingSpinner.h"
#include "ui/SmallWidgets.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

namespace varnholt {

// The request layer builds every entry of the list that the screen shows.
static_assert(TowerGameShopPanel::MAX_GOODS <= UrlLoaderService::LIST_ENTRIES_KEPT);

namespace {
using TM = TextureManager;
using Item = TowerGameShopItemView;
// A card is 187 high, so a row of 220 leaves 33 free under it.
constexpr int kRowH = 220, kRowsPerPage = 3;
constexpr double kTipY = 145, kListY = 160;
// The rows start below the tip, which sits under the title's plate.
constexpr double kFirstRowY = 16;
// The gold view stands in the frame's corner above the first row.
constexpr double kGoldScale = 0.7;
// The height takes in two rows of cards: 16 + 220 + 187 = 423, which fits into 440.
constexpr int kListW = 860, kListH = 440;
// The margin and the gap between the cards of a row.
constexpr int kCardGap = (TowerGameShopPanel::FRAME_W - TowerGameShopPanel::PER_ROW * Item::W) / 6;
constexpr double kRefreshFromTitle = 370;
}  // namespace

// Builds only the fixed parts. The tip stays empty and there is no list until onList() brings
// data.
TowerGameShopPanel::TowerGameShopPanel(const std::string& panelName) : AppPanel(panelName, false) {
    buildBackBtn("backBtn");
    _frameX = (GameConstData::STAGE_WIDTH - FRAME_W) / 2.0;
    if (auto frame = TM::getSmallPanelBG(FRAME_W, FRAME_H)) {
        frame->setPos(_frameX, FRAME_Y);
        addChild(frame);
    }
    auto title = TM::createTitle("战功商店");
    title->setPos(_frameX + (FRAME_W - title->width()) / 2, FRAME_Y - title->height() / 2);
    addChild(title);
    _refreshBtn = TM::createLab3BtnS("刷新");
    _refreshBtn->setPos(title->x() + kRefreshFromTitle, title->y() + (title->height() - _refreshBtn->height()) / 2);
    _refreshListener =
        _refreshBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onRefresh(); });
    addChild(_refreshBtn);
    _goldView = std::make_shared<TowerGameGoldView>();
    _goldView->setScale(kGoldScale);
    _goldView->setPos(_frameX + 10, FRAME_Y + 10);
    addChild(_goldView);
    _tip = std::make_shared<GameLab>(FRAME_W, 30, "", TM::DEFAULT_FONT, 24, TM::COLOR_BROWN);
    _tip->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    _tip->setTouchable(false);
    _tip->setY(kTipY - 4);
    addChild(_tip);
}

// Defined here because the header only forward-declares engine::Timer, and the unique_ptr needs
// the complete type to delete it.
TowerGameShopPanel::~TowerGameShopPanel() = default;

void TowerGameShopPanel::show() {
    AppPanel::show();
    load();
}

// Offline it returns before the spinner is shown, since no reply would come to hide it again.
void TowerGameShopPanel::load() {
    if (!ConfigInfo::ISNET) return;
    LoadingSpinner::show();
    UrlLoaderService::getTStoreList(screenReply(_alive, [this](const nlohmann::json& data) { onList(data); }));
}

void TowerGameShopPanel::onList(const nlohmann::json& data) {
    LoadingSpinner::hide();
    _leftRefreshNum = detail::recordInt(data, "leftRefreshNum");
    _nextRefreshCost = detail::recordInt(data, "nextRefreshCost");
    // The margin is added with a clamp, so a huge time cannot overflow. A reply of 60 gives 65
    // ticks of one second; a time of 0 still waits 5.
    _secondsLeft = detail::addClamped(detail::recordInt(data, "autoRefreshLeftTime"), REFRESH_MARGIN);
    _tip->setText("下次自动刷新时间" + detail::recordText(data, "autoRefreshLeftTimeDesc"));
    // Centred only after the text is set, because the label sizes itself to its text.
    _tip->setX((GameConstData::STAGE_WIDTH - _tip->width()) / 2);

    // A paid refresh arrives while the old countdown is still running, so that one is stopped and
    // its listener removed before the new one takes over.
    stopTimer();
    _timer = std::make_unique<engine::Timer>(1000);
    _timer->addEventListener(engine::Timer::TIMER, [this](engine::Event&) { tick(); });
    _timer->start();

    // A null list passes quietly as an empty shop; another value that is not an array leaves a
    // trace. buildList() runs either way, so the old cards go in both cases.
    const auto& goods = detail::recordField(data, "itemList");
    if (!goods.is_array() && !goods.is_null()) engine::trace("[tower shop] the goods are not a list; none is shown");
    buildList(goods);
}

// Counts first and tests after: from 65, the 65th tick reaches 0 and asks again. The timer stops
// before load(), so no further tick sends a second request while the reply is out; onList() starts
// the next countdown.
void TowerGameShopPanel::tick() {
    if (--_secondsLeft > 0) return;
    stopTimer();
    load();
}

void TowerGameShopPanel::stopTimer() {
    if (!_timer) return;
    _timer->stop();
    _timer->removeEventListeners();
    _timer.reset();
}

// Replaces the list as a whole instead of updating cards, so prices and sold marks come from the
// latest reply.
void TowerGameShopPanel::buildList(const nlohmann::json& goods) {
    if (_list) {
        _list->removeAll(true);
        _list->removeFromParent(true);
        _list.reset();
    }
    _items.clear();
    _list = std::make_shared<VScrollContainer>(kRowsPerPage, kRowH);
    _list->setSize(kListW, kListH);
    // The gap is (880 - 5 * 145) / 6 = 25 in whole numbers. The list itself stands 10 inside the
    // frame, so 25 - 10 = 15 puts the first card 25 from the frame's edge.
    _list->setCurrentPos({static_cast<double>(kCardGap) - 10, kFirstRowY});
    _list->setPos(_frameX + 10, kListY);
    addChild(_list);
    for (const auto& good : detail::shownEntries(goods, MAX_GOODS, "[tower shop] the goods")) {
        auto item = std::make_shared<Item>(detail::recordInt(good, "id"), detail::recordInt(good, "isSold") != 0,
                                           detail::recordText(good, "item"), detail::recordInt(good, "price"));
        // The card owns the button and the button its listener; a shared pointer in the listener
        // would close that ring and keep the card alive for good.
        std::weak_ptr<Item> weak = item;
        item->button()->addEventListener(engine::DisplayEvent::TRIGGERED, [this, weak](engine::Event&) {
            if (auto card = weak.lock()) onBuy(card);
        });
        _items.push_back(item);
    }
    addPerLine(*_list, _items, PER_ROW, Item::W, kCardGap);
}

// Counts the cards in each row container: 12 goods give 5, 5, 2. Empty before the first reply.
std::vector<int> TowerGameShopPanel::rowSizes() const {
    std::vector<int> sizes;
    if (!_list) return sizes;
    for (const auto& item : _list->items())
        if (auto row = std::dynamic_pointer_cast<VScrollListItemContainer>(item)) sizes.push_back(row->numChildren());
    return sizes;
}

void TowerGameShopPanel::onRefresh() {
    if (_leftRefreshNum <= 0) {
        TextAlert::showTextTips(LIMIT_TEXT);
        return;
    }
    // Fixed at the tap, so the sum in the question is the one checked and paid, even if a new
    // reply changes _nextRefreshCost while the prompt is open.
    const int price = _nextRefreshCost;
    ConfirmPanel::show("刷新需要花费" + std::to_string(price) + "战功，确定继续吗？",
                       [this, price, alive = std::weak_ptr<int>(_alive)] {
                           if (!alive.lock()) return;
                           if (GameUtils::myInfo().towerGameGold() < price) {
                               TextAlert::showTextTips(SHORT_TEXT);
                               return;
                           }
                           LoadingSpinner::show();
                           // Not tied to the screen: the price is taken even when the shop is
                           // gone. Only the list needs the panel; without it the spinner is hidden
                           // here, as onList() would have done.
                           UrlLoaderService::refreshTStore([this, price, alive](const nlohmann::json& data) {
                               // The price asked, whatever the reply says the next one is.
                               auto& my = GameUtils::myInfo();
                               my.setTowerGameGold(my.towerGameGold() - price);
                               if (alive.lock())
                                   onList(data);
                               else
                                   LoadingSpinner::hide();
                           });
                       });
}

void TowerGameShopPanel::onBuy(const std::shared_ptr<TowerGameShopItemView>& item) {
    if (!item->enable()) return;
    const int price = item->price();
    if (price > GameUtils::myInfo().towerGameGold()) {
        TextAlert::showTextTips(SHORT_TEXT);
        return;
    }
    // The countdown may replace the list while the prompt is open. The card is then gone, the lock
    // fails and nothing is bought.
    std::weak_ptr<TowerGameShopItemView> weak = item;
    ConfirmPanel::show(
        "主公您确定花费" + std::to_string(price) + "战功购买" + item->name() + "吗？",
        [this, weak, price, alive = std::weak_ptr<int>(_alive)] {
            if (!alive.lock()) return;
            const auto card = weak.lock();
            if (!card) return;
            LoadingSpinner::show();
            // Captures the price and a weak card but no panel, so bonus and payment are booked in
            // any case and only the sold look depends on the card.
            UrlLoaderService::buyTStoreItem(card->id(), [weak, price](const nlohmann::json& data) {
                LoadingSpinner::hide();
                // The goods are the player's even if the shop went away meanwhile.
                GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(data));
                auto& my = GameUtils::myInfo();
                my.setTowerGameGold(my.towerGameGold() - price);
                if (auto bought = weak.lock()) bought->setEnable(false);
            });
        });
}

void TowerGameShopPanel::hide() { hideAndDispose(); }

void TowerGameShopPanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    // Dropped first, so that from here on prompts and replies still under way find the panel gone.
    _alive.reset();
    stopTimer();
    if (_refreshBtn) _refreshBtn->removeEventListener(_refreshListener);
    if (_list) _list->removeAll(true);
    _items.clear();
    AppPanel::dispose();
}

}  // namespace varnholt
