/*
 * Switches between two contents that are built once and kept, the recruit cards and the offer
 * grid. setIndex puts up the spinner and schedules rebuild, which swaps the content and, online,
 * asks the server for its data. Replies arrive through callbacks that hold the screen weakly,
 * store the data in SeekHeroUtil or ItemShopData, and then refresh the view. buildGrid draws from
 * the shared offer list alone, so it also serves the list's change events. dispose cancels the
 * delayed calls and frees both contents, attached or not.
 */
#include "panelModules/shop/ShopPanel.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/mainMenu/MainMenuTips.h"
#include "panelModules/shop/ItemShopData.h"
#include "panelModules/shop/ItemShopItemView.h"
#include "panelModules/shop/SeekHeroUtil.h"
#include "panelModules/shop/TravenHeroItemView.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/LoadingSpinner.h"
#include "ui/SmallWidgets.h"
#include "ui/TopIndexLabBtn.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using Q = QelPanelManager;
using TM = TextureManager;
}  // namespace

ShopPanel::ShopPanel(const std::string& panelName) : BaseIndexAppPanel(panelName, true) {
    const double margin = GameConstData::getDetalX();
    buildIndexBtns({"酒馆", "商铺"});
    _contentContainer = std::make_shared<engine::Sprite>();
    addChild(_contentContainer);

    _travenContent = std::make_shared<engine::Sprite>();
    _travenContent->setPos(0, 40);
    _getHeroContainer = std::make_shared<engine::Sprite>();
    for (int pub = 1; pub <= 4; ++pub) {
        auto card = std::make_shared<TravenHeroItemView>(pub);
        card->setPos(double(pub - 1) * TravenHeroItemView::W, 0);
        _getHeroContainer->addChild(card);
        _cards.push_back(card);
    }
    _cards.back()->addCornerEffect();
    // Centres the row of four cards on the stage, whatever the card width.
    _getHeroContainer->setPos((GameConstData::STAGE_WIDTH - 4.0 * TravenHeroItemView::W) / 2, 120);
    _travenContent->addChild(_getHeroContainer);

    _itemShopContent = std::make_shared<engine::Sprite>();

    _getCashBtn = TM::getGetCashBtn();
    _getCashBtn->setPos(680 + margin, 80);
    addChild(_getCashBtn);
    _getCashBtn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                  [](engine::Event&) { Q::setPanelState(Q::STATE_CASH_SHOP); });
    _firstPayImg = TM::createImage(TM::ATLAS_MAIN_UI, "首充双倍");
    if (_firstPayImg) {
        _firstPayImg->setPos(790 + margin, 60);
        _firstPayImg->setTouchable(false);
        // Decided once, when the screen is built: the badge shows only for a player who has not
        // paid yet.
        _firstPayImg->setVisible(!GameUtils::myInfo().hasFirstPayed());
        addChild(_firstPayImg);
    }

    // A purchase or an ended offer changed the list: the grid follows, whichever tab shows.
    for (const char* type : {ItemShopDataEvent::COUNT_CHANGE, ItemShopDataEvent::TIME_END})
        _dataListeners.push_back(ItemShopData::dispather.addEventListener(type, [this](engine::Event&) {
            // The dispatcher is static and outlives the screen, so the handles are kept to take
            // these listeners off again.
            if (!_disposed) buildGrid();
        }));
    // Only schedules the rebuild. It runs after construction, when a shared pointer owns the
    // screen, as weakSelf requires.
    setIndex(0);
}

// Covers a screen destroyed without dispose; after dispose the handle list is empty.
ShopPanel::~ShopPanel() {
    for (const auto& h : _dataListeners) ItemShopData::dispather.removeEventListener(h);
}

std::weak_ptr<ShopPanel> ShopPanel::weakSelf() { return std::static_pointer_cast<ShopPanel>(shared_from_this()); }

void ShopPanel::initData(const std::any& data) {
    // The pointer form of any_cast gives null for empty data or another type, and the current tab
    // then stays.
    if (const int* tab = std::any_cast<int>(&data)) setIndex(*tab);
    const auto& tabs = indexBtns();
    if (tabs.size() < 2) return;
    if (MainMenuTips::isTravenFree()) {
        tabs[0]->showTip(true);
        tabs[0]->bindHideEvent(MyEvent::HAS_NO_FREE_RECURIT);
    }
    if (MainMenuTips::isShopTips()) {
        tabs[1]->showTip(true);
        // This is the event that rebuild sends when the shop tab opens.
        tabs[1]->bindHideEvent(MyEvent::HAS_VIEW_NEW_ITEM);
    }
}

void ShopPanel::setIndex(int value) {
    // Choosing the current tab again or a number other than 0 and 1 does nothing, so neither
    // spinner nor request is started.
    if (value == _index || value < 0 || value > 1) return;
    BaseIndexAppPanel::setIndex(value);
    LoadingSpinner::show();
    // The handle dies with the screen, and a newer selection replaces it.
    _rebuildCall = engine::Stage::juggler().delayCallScoped([this] { rebuild(); }, 0.1);
}

void ShopPanel::rebuild() {
    // The tab contents are kept for the next selection.
    _contentContainer->removeChildren(0, -1, false);
    if (_index == 0) {
        if (ConfigInfo::ISNET) {
            // Hidden until onRecruitState, so that outdated counts are not shown while the answer
            // is awaited.
            _travenContent->setVisible(false);
            requestRecruitState();
        } else {
            _travenContent->setVisible(true);
            for (const auto& card : _cards) card->updateView();
        }
        _contentContainer->addChild(_travenContent);
    } else {
        GameUtils::myInfo().dispatchEventWith(MyEvent::HAS_VIEW_NEW_ITEM);
        if (ConfigInfo::ISNET) {
            auto weak = weakSelf();
            // Held weakly, so a pending request does not keep a closed screen alive.
            UrlLoaderService::getShopItemList([weak](const nlohmann::json& data) {
                if (auto self = weak.lock()) self->onShopList(data);
            });
        } else {
            // The list must be in place before buildGrid, which reads it.
            ItemShopData::arr = ItemShopData::localList();
            _contentContainer->addChild(_itemShopContent);
            buildGrid();
        }
    }
    LoadingSpinner::hide();
}

// Also serves as its own retry: a refusal schedules the same call again, and the handle in
// _retryCall lets dispose cancel it.
void ShopPanel::requestRecruitState() {
    auto weak = weakSelf();
    UrlLoaderService::getSeekHeroInfos(
        [weak](const nlohmann::json& data) {
            // The recruit state outlives the screen; a late answer still counts.
            LoadingSpinner::hide();
            // Stored before the cards are updated, and even when the screen is gone.
            SeekHeroUtil::init(data);
            if (auto self = weak.lock(); self && !self->_disposed) self->onRecruitState();
        },
        [weak](const nlohmann::json&) {
            auto self = weak.lock();
            if (!self || self->_disposed) return;
            // Asked again a second later, silently, for as long as the screen lives.
            self->_retryCall = engine::Stage::juggler().delayCallScoped(
                [weak] {
                    if (auto s = weak.lock(); s && !s->_disposed) s->requestRecruitState();
                },
                1);
        });
}

void ShopPanel::onRecruitState() {
    _travenContent->setVisible(true);
    // Card 4 follows at the next clock tick.
    for (int i = 0; i < 3; ++i) _cards[std::size_t(i)]->updateView();
}

// An answer that comes after a switch to the tavern is dropped without touching the held list; the
// next opening of the shop tab asks again.
void ShopPanel::onShopList(const nlohmann::json& data) {
    if (_disposed || _index == 0) return;  // the tavern was chosen meanwhile
    LoadingSpinner::hide();
    ItemShopData::arr = ItemShopData::fromJson(data);
    // Clears the container first, because the answers of two requests may both arrive while the
    // shop tab is open.
    _contentContainer->removeChildren(0, -1, false);
    _contentContainer->addChild(_itemShopContent);
    buildGrid();
}

// Remakes the whole grid from the shared list. The old tiles are removed with disposal, which
// stops their countdowns; the new tiles start their own from the endLeft values the old ones wrote
// back. This may run inside the last tick of one of those old tiles.
void ShopPanel::buildGrid() {
    if (_grid) {
        _grid->removeAll(true);
        _grid->removeFromParent(true);
        _grid.reset();
    }
    _itemShopContent->removeChildren(0, -1, true);
    _shopItems.clear();
    _grid = std::make_shared<VScrollContainer>(3, 220);
    _grid->setSpacing(20);
    _grid->setSize(860, 470);
    _grid->setCurrentPos({10, 20});
    _grid->setPos(50 + GameConstData::getDetalX(), 150);
    _itemShopContent->addChild(_grid);
    // Before the first list arrives the grid stays empty.
    if (!ItemShopData::arr) return;
    // Rows of five tiles, each 10 px right of the one before.
    std::vector<std::shared_ptr<IScrollListItem>> rows;
    std::shared_ptr<VScrollListItemContainer> row;
    for (const auto& entry : *ItemShopData::arr) {
        // A row joins the list as soon as it is made, so a partly filled last one is included: 12
        // offers give rows of 5, 5 and 2.
        if (!row || row->numChildren() == PER_ROW) {
            row = std::make_shared<VScrollListItemContainer>();
            rows.push_back(row);
        }
        auto tile = std::make_shared<ItemShopItemView>(StaticData::getShopItem(entry.itemId));
        // With a limit of 5 and 2 bought, the tile shows 3 left. Without a limit it keeps its
        // default of -1.
        if (entry.buyLimit != 0) tile->updateBuyLimit(entry.buyLimit - entry.buyNum);
        if (entry.timeLimit != 0) tile->updateTimeLeft(entry.endLeft);
        // The child count is read before the tile is added, so the first tile lies at 0, the
        // second at 155 and the third at 310.
        tile->setPos(row->numChildren() * (ItemShopItemView::W + 10.0), 0);
        row->addChild(tile);
        _shopItems.push_back(tile);
    }
    _grid->addItems(rows);
}

std::vector<int> ShopPanel::rowSizes() const {
    std::vector<int> sizes;
    if (!_grid) return sizes;
    for (const auto& item : _grid->items())
        if (auto row = std::dynamic_pointer_cast<VScrollListItemContainer>(item)) sizes.push_back(row->numChildren());
    return sizes;
}

void ShopPanel::onBack() {
    backToChapterOrMain();
}

void ShopPanel::hide() { hideAndDispose(); }

// The flag is set first: a repeated call returns at once, and late answers or list events that
// check it do nothing.
void ShopPanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    for (const auto& h : _dataListeners) ItemShopData::dispather.removeEventListener(h);
    _dataListeners.clear();
    // Left within the rebuild's delay: the spinner it put up comes down with it.
    if (_rebuildCall.active()) LoadingSpinner::hide();
    _rebuildCall.cancel();
    _retryCall.cancel();
    if (_getCashBtn) _getCashBtn->removeEventListeners(engine::DisplayEvent::TRIGGERED);
    // Either content may be out of the container: both are disposed here.
    for (auto* content : {&_itemShopContent, &_travenContent}) {
        // Detached without disposal and then disposed explicitly, so the base class no longer
        // finds it among the children.
        if (!*content) continue;
        (*content)->removeFromParent(false);
        (*content)->dispose();
    }
    _grid.reset();
    _shopItems.clear();
    _cards.clear();
    BaseIndexAppPanel::dispose();
}

}  // namespace varnholt
