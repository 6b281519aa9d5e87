/*
 * Shows the player's bag under four tabs, shop items and three kinds of equipment, and lets pieces
 * be viewed, put on a hero or sold in bulk. initData() settles the tab and the wanted hero type,
 * setIndex() schedules buildContent(), and that fills one of two lists from MyInfo. Change events
 * from MyInfo refill the list in view. Replies and prompts may outlast the panel, so they hold
 * _alive weakly and test it before touching the panel; _selling keeps a second bulk sale from
 * starting while one is with the server.
 */
#include "panelModules/itemList/ItemListPanel.h"

#include <algorithm>
#include <tuple>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/ItemConst.h"
#include "data/gameConst/ShopItemConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "engine/animation/DelayedCall.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Stage.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/itemList/ItemListPanelItemView.h"
#include "panelModules/itemList/ItemListPanelShopItemView.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "toolkit/utils/EnableUtils.h"
#include "tutorial/TutorialLogic.h"
#include "ui/ConfirmPanel.h"
#include "ui/LeftIndexLabBtn.h"
#include "ui/LoadingSpinner.h"
#include "ui/SmallWidgets.h"
#include "ui/TextAlert.h"
#include "ui/components/infoPopup/ItemInfoPopup.h"
#include "ui/components/infoPopup/ShopItemInfoPopup.h"
#include "utils/GameUtils.h"
#include "data/info/detail/RecordFields.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using Q = QelPanelManager;
using Item = std::shared_ptr<ItemInfo>;

constexpr double kListX = 12, kListY = 60;
// The right edge of the two columns: left margin, two row widths and the gap between them. The
// sell button is aligned to it.
constexpr double kRight = kListX + 2 * ItemListRow::W + ItemListPanel::SPACING;
// Indexed by the tab's value, so the order must follow the TAB_ constants; tabLabel() reads it the
// same way.
const char* const kTabLabels[] = {"道具", "武器", "防具", "饰品"};

std::shared_ptr<VScrollContainer> makeList() {
    return makeTwoRowList(kListX, kListY, ItemListPanel::LIST_W, ItemListPanel::LIST_H, ItemListPanel::SPACING);
}

int tabOfType(int type) {
    switch (type) {
        case ItemConst::TYPE_WEAPON: return ItemListPanel::TAB_WEAPON;
        case ItemConst::TYPE_ARMOR: return ItemListPanel::TAB_ARMOR;
        case ItemConst::TYPE_RING: return ItemListPanel::TAB_RING;
        default: return ItemListPanel::TAB_ITEMS;
    }
}

// This helper and the three after it give 0 for a null piece or one without static data, so
// callers need no checks of their own.
int qualityOf(const Item& item) { return item && item->sds() ? item->sds()->quality() : 0; }
int heroTypeOf(const Item& item) { return item && item->sds() ? item->sds()->heroType() : 0; }
int idOf(const Item& item) { return item && item->sds() ? item->sds()->id() : 0; }
int priceOf(const Item& item) { return item && item->sds() ? item->sds()->sellPrice() : 0; }

// A worn piece is never offered for the bulk sale, and quality 2 is the highest that is.
bool sellable(const Item& item) { return item && !item->equipedHero() && qualityOf(item) <= 2; }

// Compares pointers, so it asks for this very object and not for an equal piece.
bool owned(const Item& item) {
    const auto& list = GameUtils::myInfo().itemList();
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The pieces sold: those still in the bag leave it, each paid on its own.
void applySale(const std::vector<Item>& sold) {
    auto& my = GameUtils::myInfo();
    for (const auto& item : sold) {
        // Asked again here because the bag may change between the prompt and the reply. A piece
        // gone by then brings no gold.
        if (!owned(item)) continue;
        my.removeItem(item);
        my.setGold(my.gold() + priceOf(item));
    }
}

}  // namespace

ItemListPanel::ItemListPanel(const std::string& panelName) : BaseIndexAppLeftPanel(panelName, false) {
    buildIndexBtns({kTabLabels[0], kTabLabels[1], kTabLabels[2], kTabLabels[3]});
    buildBackBtn("backBtn");
    _itemList = makeList();
    _shopItemList = makeList();

    _sellBtn = TM::createLab3Btn("出售全部一星二星武器", 22, false, 250, 46);
    _sellBtn->setPos(kRight - _sellBtn->width(), 6);
    _sellBtn->setVisible(false);
    _sellL = _sellBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onSellAll(); });

    auto& my = GameUtils::myInfo();
    const std::weak_ptr<const void> owner = _alive;
    // Refills only when an equipment tab is in view. While a build is pending it does nothing, as
    // that build will read the new list anyway. The scroll position is kept, so the list doesn't
    // jump under the player.
    _itemListL = my.addEventListener(MyEvent::ITEM_LIST_CHANGE, owner, [this](engine::Event&) {
        if (index() >= TAB_WEAPON && !buildPending()) updateItemList(true);
    });
    _shopListL = my.addEventListener(MyEvent::SHOP_ITEM_LIST_CHANGE, owner, [this](engine::Event&) {
        if (index() == TAB_ITEMS && !buildPending()) updateShopItemList();
    });
}

ItemListPanel::~ItemListPanel() = default;

void ItemListPanel::initData(const std::any& data) {
    _index = -1;  // the tab chosen below always takes effect
    const auto* json = std::any_cast<nlohmann::json>(&data);
    int tab = TAB_ITEMS;
    // Opened without a JSON object, the panel has no wanted hero type and returns to the tab it
    // was left on, or to the items tab during the tutorial.
    if (!json || !json->is_object()) {
        _heroType = 0;
        isRing2 = false;
        tab = TutorialLogic::isInTutorial() ? TAB_ITEMS : lastIndex;
    } else {
        isRing2 = detail::recordInt(*json, "isRing2") != 0;
        _heroType = detail::recordInt(*json, "heroType");
        tab = tabOfType(detail::recordInt(*json, "type"));
        if (detail::recordInt(*json, "hideOther") != 0) _hideOther = true;
    }
    // buildContent() uses the tab as a position among the tab buttons, so anything outside the
    // four falls back to the first.
    if (tab < TAB_ITEMS || tab > TAB_RING) tab = TAB_ITEMS;

    // Chosen first: a chosen tab takes no taps, the others do unless greyed.
    setIndex(tab);
    const auto& tabs = indexBtns();
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        if (i == tab)
            EnableUtils::setOnlyEnableFilter(tabs[i], true);
        else
            EnableUtils::setButtonEnable(tabs[i], !_hideOther);
    }
    // The marks start from MyInfo's flags; the flag and mark of a tab are cleared when its list is
    // filled.
    if (!_hideOther) {
        const auto& my = GameUtils::myInfo();
        tabs[TAB_ITEMS]->showTip(my.hasNewItem);
        tabs[TAB_WEAPON]->showTip(my.hasNewWeapon);
        tabs[TAB_ARMOR]->showTip(my.hasNewArmor);
        tabs[TAB_RING]->showTip(my.hasNewRing);
        tabs[TAB_WEAPON]->bindShowEvent(MyEvent::GET_NEW_WEAPON);
        tabs[TAB_ARMOR]->bindShowEvent(MyEvent::GET_NEW_ARMOR);
        tabs[TAB_RING]->bindShowEvent(MyEvent::GET_NEW_RING);
    } else {
        for (const auto& t : tabs) t->showTip(false);
    }
}

void ItemListPanel::show() {
    BaseIndexAppLeftPanel::show();
    const auto policy = TutorialLogic::isInTutorial() ? engine::ScrollPolicy::OFF : engine::ScrollPolicy::ON;
    // Both lists get the policy, since the tab in view can change while the panel is up.
    _itemList->setVerticalScrollPolicy(policy);
    _shopItemList->setVerticalScrollPolicy(policy);
}

void ItemListPanel::hide() {
    // Stored before the panel is torn down, for the next initData() without data. The -1 of a
    // panel with no tab chosen is not kept.
    if (index() >= TAB_ITEMS) lastIndex = index();
    hideAndDispose();
}

void ItemListPanel::onIndexBtnClick(int position) {
    // While the time lock holds, the whole tap is dropped: neither the tutorial step nor the tab
    // moves.
    if (TutorialLogic::timeLock()) return;
    TutorialLogic::showNextStep();
    setIndex(position);
}

void ItemListPanel::setIndex(int value) {
    // The tab shown is built again too.
    if (value != index()) BaseIndexAppLeftPanel::setIndex(value);
    buildTabLater([this] { buildContent(); });
}

std::string ItemListPanel::tabLabel() const {
    // With no tab chosen, as with the -1 set in initData(), the label is empty.
    const int i = index();
    return i >= TAB_ITEMS && i <= TAB_RING ? kTabLabels[i] : "";
}

void ItemListPanel::buildContent() {
    if (!_content) return;
    // Both lists are emptied whichever tab comes next, so no row of the former tab remains. Each
    // list and its row vector must be cleared together, because the vectors are what gets covered
    // and laid out.
    _content->removeChildren();
    _itemList->removeAll(true);
    _itemRows.clear();
    _shopItemList->removeAll(true);
    _shopRows.clear();
    _sellBtn->setVisible(false);
    const int tab = index();
    if (tab >= TAB_WEAPON && tab <= TAB_RING) {
        _type = tab;  // the tabs 1 to 3 list the item types 1 to 3
        _content->addChild(_itemList);
        updateItemList();
        // The chain of conditions yields the flag itself and not a copy, so the assignment clears
        // it inside MyInfo.
        auto& my = GameUtils::myInfo();
        (_type == ItemConst::TYPE_WEAPON  ? my.hasNewWeapon
         : _type == ItemConst::TYPE_ARMOR ? my.hasNewArmor
                                          : my.hasNewRing) = false;
        indexBtns()[tab]->showTip(false);
        // With the other tabs locked out the bulk sale isn't offered either, and the button stays
        // hidden and unattached.
        if (!_hideOther) {
            _sellBtn->setContent("出售全部一星二星" + tabLabel());
            _sellBtn->setVisible(true);
            _content->addChild(_sellBtn);
        }
    } else {
        _content->addChild(_shopItemList);
        updateShopItemList();
    }
}

void ItemListPanel::updateShopItemList() {
    _shopItemList->removeAll(true);
    _shopRows.clear();
    GameUtils::myInfo().hasNewItem = false;
    indexBtns()[TAB_ITEMS]->showTip(false);
    for (const auto& stack : GameUtils::myInfo().shopItemList()) {
        if (!stack) continue;
        auto row = std::make_shared<ItemListPanelShopItemView>(stack);
        // The tap callback does not keep the stack alive; if the stack is gone by the time of the
        // tap, nothing opens.
        const std::weak_ptr<ShopItemInfo> weak = stack;
        row->setOnTap([weak] {
            auto s = weak.lock();
            if (!s) return;
            const auto sds = s->sds();
            const int type = sds ? sds->type() : 0;
            // The popup gets its buttons when the static data marks the item as usable, and for
            // the two hero types even when it does not.
            const bool buttons = (sds && sds->canUse()) || type == ShopItemConst::TYPE_HERO_EXP ||
                                 type == ShopItemConst::TYPE_HERO_EVO_PIECE;
            std::make_shared<ShopItemInfoPopup>(s, buttons)->show();
        });
        _shopRows.push_back(row);
    }
    addTwoPerLine(*_shopItemList, _shopRows, ItemListRow::W, SPACING);
}

std::vector<Item> ItemListPanel::sortedItems(std::vector<Item> items, int heroType) {
    // Nulls must go before sorting, because the key reads the piece without a test.
    std::erase(items, nullptr);
    // Smaller keys come first: worn pieces, then those fitting the hero type, then higher quality,
    // lower id and higher improve level. An unworn fitting piece of quality 3 gives (1, 0, -3,
    // ...) and so precedes an unworn piece of quality 5 that doesn't fit, (1, 1, -5, ...). The sid
    // comes last to settle ties, so like pieces don't swap places between refills. With hero type
    // 0 nothing fits and the second place has no effect.
    auto key = [heroType](const Item& item) {
        const bool fits = heroType != 0 && heroTypeOf(item) == heroType;
        return std::tuple(item->equipedHero() ? 0 : 1, fits ? 0 : 1, -qualityOf(item), idOf(item), -item->improveLevel(),
                          item->sid());
    };
    std::sort(items.begin(), items.end(), [&key](const Item& a, const Item& b) { return key(a) < key(b); });
    return items;
}

void ItemListPanel::updateItemList(bool keepScroll) {
    // Read before the reset below loses it; it is put back only after the new rows are laid out.
    const double at = _itemList->verticalScrollPosition();
    _itemList->setVerticalScrollPosition(0);
    _itemList->removeAll(true);
    _itemRows.clear();
    for (const auto& item : sortedItems(GameUtils::myInfo().getItemListByType(_type), _heroType)) {
        auto row = std::make_shared<ItemListPanelItemView>(item);
        const std::weak_ptr<ItemInfo> weak = item;
        row->setOnTap([this, weak] {
            if (auto i = weak.lock()) onItemTap(i);
        });
        _itemRows.push_back(row);
    }
    applyCovers();
    addTwoPerLine(*_itemList, _itemRows, ItemListRow::W, SPACING);
    if (keepScroll) {
        _itemList->setVerticalScrollPosition(at);
        _itemList->forceUpdate();
    }
}

void ItemListPanel::applyCovers() {
    for (const auto& row : _itemRows) {
        const int type = heroTypeOf(row->info());
        // Type 0 on either side means no limit. With 2 wanted, pieces of type 0 or 2 stay clear
        // and one of type 3 is covered.
        row->showMask(_heroType != 0 && type != 0 && type != _heroType);
    }
}

void ItemListPanel::onSellAll() {
    if (_selling) return;  // the last sale is still out
    // The choice is made once, here: the prompt, the request and the payout all use this same
    // list. The sum serves the prompt only, as applySale() pays piece by piece.
    std::vector<Item> sold;
    int sum = 0;
    for (const auto& item : GameUtils::myInfo().getItemListByType(_type))
        if (sellable(item)) {
            sold.push_back(item);
            sum = detail::addClamped(sum, priceOf(item));
        }
    if (sold.empty()) {
        TextAlert::showTextTips("没有符合条件的装备");
        return;
    }
    const std::weak_ptr<int> alive = _alive;
    ConfirmPanel::show("主公，确定要出售" + std::to_string(sold.size()) + "件" + tabLabel() + "么？您将获得" +
                           std::to_string(sum) + "铜钱。",
                       [this, alive, sold] {
                           // Tested when the player answers, since the panel may have closed or
                           // another sale may have begun while the prompt was open.
                           if (!alive.lock() || _selling) return;
                           // The bag and the gold are updated even if the panel has closed
                           // meanwhile, because they belong to MyInfo. What follows the test of
                           // alive touches the panel itself.
                           auto done = [this, alive, sold] {
                               LoadingSpinner::hide();
                               applySale(sold);
                               if (!alive.lock()) return;
                               _selling = false;
                               _sellWatch.reset();
                               updateItemList();
                           };
                           // Offline the sale settles at once, so neither _selling nor the watch
                           // is needed.
                           if (!ConfigInfo::ISNET) {
                               done();
                               return;
                           }
                           UrlLoaderService::Ids sids;
                           for (const auto& item : sold) sids.push_back(item->sid());
                           // Set before the request leaves, so that no second sale can be sent
                           // until this one ends in success or refusal.
                           _selling = true;
                           // A refusal ends the wait: the player may ask again.
                           _sellWatch.emplace(ServiceLoader::watchUnsuccessfulEnd("/Bag/sellMultiEquips", [this, alive] {
                               if (!alive.lock()) return;
                               _selling = false;
                               _sellWatch.reset();
                           }));
                           LoadingSpinner::show();
                           UrlLoaderService::sellMultiEquips(sids, [done](const nlohmann::json&) { done(); });
                       });
}

void ItemListPanel::onItemTap(const Item& item) {
    if (TutorialLogic::timeLock()) return;
    if (Q::lastState() == Q::STATE_HERO_INFO) {
        // The state data is held in a local because the cast below returns a pointer into it.
        const auto below = Q::lastData();
        const auto* data = std::any_cast<HeroInfoStateData>(&below);
        // Reached from a hero's screen, the tap ends here even without a hero, and the popup is
        // not opened.
        if (data && data->info) equip(item, data->info);
        return;
    }
    TutorialLogic::showNextStep();
    std::make_shared<ItemInfoPopup>(item, true)->show();
}

void ItemListPanel::equip(const Item& item, const std::shared_ptr<HeroInfo>& hero) {
    // During the tutorial the change is made only on this side, just as offline, and no request is
    // sent.
    const bool local = !ConfigInfo::ISNET || TutorialLogic::isInTutorial();
    // A piece the hero already wears in any slot needs no request. Local runs go on regardless, so
    // the tutorial step still advances.
    if (!local && (hero->weapon() == item || hero->armor() == item || hero->ring() == item || hero->ring2() == item))
        return;
    const int type = item->sds() ? item->sds()->type() : 0;
    // The slot sent is 1 by default, 2 for armour, 3 for the first ring and 4 for the second.
    int slot = type == ItemConst::TYPE_ARMOR ? 2 : 1;
    if (type == ItemConst::TYPE_RING) {
        slot = isRing2 ? 4 : 3;
        // Looks at the ring slot not being filled. Two separate rings with the same static id are
        // refused, while the very same object is let through.
        const auto& other = isRing2 ? hero->ring() : hero->ring2();
        if (other && other != item && idOf(other) == idOf(item)) {
            TextAlert::showTextTips("同一装备只能装备一件");
            return;
        }
    }
    // Copied now, because the reply may come when the panel and its isRing2 no longer exist.
    const bool second = isRing2;
    const std::weak_ptr<int> alive = _alive;
    // The hero is changed even if the panel is gone, but the step back is then left out, as it
    // would take the player off a screen opened since.
    auto done = [item, hero, second, alive] {
        LoadingSpinner::hide();
        hero->equipItem(item, second);
        if (alive.lock()) Q::setToLastState();
    };
    if (local) {
        TutorialLogic::showNextStep();
        done();
        return;
    }
    LoadingSpinner::show();
    UrlLoaderService::equip(hero->sid(), item->sid(), slot, [done](const nlohmann::json&) { done(); });
    TutorialLogic::showNextStep();
}

void ItemListPanel::onBack() {
    if (TutorialLogic::timeLock()) return;
    if (Q::lastState() == Q::STATE_HERO_LIST)
        Q::setPanelState(Q::STATE_MAIN_MENU);
    else
        Q::setToLastState();
    TutorialLogic::showNextStep();
}

void ItemListPanel::dispose() {
    // Reset first, so that late replies and prompts already find the panel gone while its parts
    // are taken down.
    _alive.reset();
    _sellWatch.reset();
    auto& my = GameUtils::myInfo();
    my.removeEventListener(_itemListL);
    my.removeEventListener(_shopListL);
    if (_sellBtn) _sellBtn->removeEventListener(_sellL);
    // buildContent() attaches one list at a time, and the sell button only on some tabs. Parts
    // without a parent are outside the display tree, so they are disposed here; attached ones are
    // left to the base.
    for (const auto& part : std::initializer_list<std::shared_ptr<engine::DisplayObject>>{_itemList, _shopItemList,
                                                                                         _sellBtn})
        if (part && !part->parent()) part->dispose();
    _itemRows.clear();
    _shopRows.clear();
    BaseIndexAppLeftPanel::dispose();
}

}  // namespace varnholt
