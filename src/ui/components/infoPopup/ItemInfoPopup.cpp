/*
 * Adds the story frame and the action buttons to the shared equipment popup and carries out the
 * sale. Changing hands over to another panel, while strengthening and decomposing open a further
 * popup and then hide this one. The sale runs from onSellClick through the confirm question to
 * sell and onSell; the last two are static and hold the piece itself, so they work without the
 * popup. Online, onSell runs when the reply arrives, offline at once.
 */
#include "ui/components/infoPopup/ItemInfoPopup.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/ItemConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/sds/ItemSDS.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/selectHeroInList/SelectHeroInListPanel.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "tutorial/TutorialLogic.h"
#include "ui/ConfirmPanel.h"
#include "ui/LoadingSpinner.h"
#include "ui/TextAlert.h"
#include "ui/components/infoPopup/ItemDecomposeConfirmPopup.h"
#include "ui/components/infoPopup/ItemImprovePopup.h"
#include "ui/components/infoPopup/detail/InfoPopupParts.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
using Q = QelPanelManager;

// Ownership is decided by the identity of the object, not by its sid: another ItemInfo with the
// same sid does not count. Null is never owned.
bool owned(const std::shared_ptr<ItemInfo>& item) {
    const auto& list = GameUtils::myInfo().itemList();
    return item && std::find(list.begin(), list.end(), item) != list.end();
}
}  // namespace

ItemInfoPopup::ItemInfoPopup(std::shared_ptr<ItemInfo> info, bool showBtns, bool fromHeroInfo, int heroType,
                             bool isRing2)
    : ItemInfoPopupBase(std::move(info), "详  情", W, H),
      _showBtns(showBtns),
      _isFromHeroInfoPanel(fromHeroInfo),
      _heroType(heroType),
      _isRing2(isRing2) {
    // The base's effect frame covers 20 to 90 px under the header, so starting at 100 leaves a gap
    // of 10.
    auto story = addFrameBelowHeader(100, 70);
    const auto& row = _info->sds();
    _storyLab = detail::infoLab(465, 60, "简介：" + (row && row->story() ? *row->story() : ""), 20, TM::COLOR_BROWN, 10);
    _storyLab->setPos(story->x() + 10, story->y() + 8);
    addChild(_storyLab);
    if (_showBtns) buildBtns();
    buildCloseBtn();
}

ItemInfoPopup::~ItemInfoPopup() = default;

void ItemInfoPopup::buildBtns() {
    const auto& row = _info->sds();
    const int quality = row ? row->quality() : 0;
    // The handle is stored through the reference because dispose needs it to take the listener off
    // again.
    auto bind = [](const std::shared_ptr<LabBtn>& btn, engine::ListenerHandle& handle, auto fn) {
        handle = btn->addEventListener(engine::DisplayEvent::TRIGGERED, [fn](engine::Event&) { fn(); });
    };
    std::vector<std::shared_ptr<LabBtn>> row4;
    _changeBtn = TM::createLab11Btn(_isFromHeroInfoPanel ? "更换" : "装备");
    bind(_changeBtn, _changeL, [this] { onChange(); });
    row4.push_back(_changeBtn);
    // Below quality 3 these two buttons are never created and their members stay null, which
    // dispose has to allow for.
    if (quality > 2) {
        _improveBtn = TM::createLab11Btn("强化");
        bind(_improveBtn, _improveL, [this] { onImproveClick(); });
        if (_info->improveLevel() >= ItemConst::MAX_IMPROVE_LEVEL) EnableUtils::setButtonEnable(_improveBtn, false);
        row4.push_back(_improveBtn);
        _decomposeBtn = TM::createLab11Btn("分解");
        bind(_decomposeBtn, _decomposeL, [this] { onDecomposeClick(); });
        row4.push_back(_decomposeBtn);
    }
    _sellBtn = TM::createLab11Btn("出售");
    bind(_sellBtn, _sellL, [this] { onSellClick(); });
    row4.push_back(_sellBtn);

    // Spaced for four, aligned to the right margin.
    const double gap = (W - 2 * MARGIN - 4 * BTN_W) / 3.0;
    // Placed from the last button to the first, so a shorter row keeps its right edge. The gap is
    // (660 - 112 - 512) / 3 = 12; with buttons 128 wide four stand at x 56, 196, 336 and 476, and
    // two at 336 and 476.
    double x = W - MARGIN;
    for (auto it = row4.rbegin(); it != row4.rend(); ++it) {
        x -= (*it)->width();
        (*it)->setPos(x, H - BTN_BOTTOM - (*it)->height());
        addChild(*it);
        x -= gap;
    }
}

void ItemInfoPopup::onChange() {
    const auto& row = _info->sds();
    // From a hero's slot the bag is narrowed by the piece's type and the slot's hero type; from
    // the bag the piece is fixed and goes to the hero picker by its sid.
    if (_isFromHeroInfoPanel) {
        Q::setPanelState(Q::STATE_ITEM_LIST, nlohmann::json{{"type", row ? row->type() : 0},
                                                             {"heroType", _heroType},
                                                             {"hideOther", true},
                                                             {"isRing2", _isRing2}});
    } else {
        Q::setPanelState(Q::STATE_SELECT_HERO_IN_LIST,
                         nlohmann::json{{"flag", SelectHeroInListPanel::EQUIP}, {"equipSid", _info->sid()}});
    }
}

void ItemInfoPopup::onImproveClick() {
    // Holds the popup until the handler returns, since hiding may drop its other owners. The new
    // popup is built first, while _info is certainly still set.
    auto self = shared_from_this();
    std::make_shared<ItemImprovePopup>(_info)->show();
    hide();
}

void ItemInfoPopup::onDecomposeClick() {
    const auto& row = _info->sds();
    const int quality = row ? row->quality() : 0;
    // The button exists from quality 3 up, so a click gets this answer only above 5; the lower
    // bound covers direct calls. The popup stays open in that case.
    if (quality > 5 || quality < 3) {
        ConfirmPanel::show("此物品无法分解");
        return;
    }
    auto self = shared_from_this();
    std::make_shared<ItemDecomposeConfirmPopup>(_info)->show();
    hide();
}

void ItemInfoPopup::onSellClick() {
    const auto& row = _info->sds();
    if (!row) return;
    // The question may be answered after the popup is gone, so the callback holds the piece
    // strongly, the popup only weakly, and never captures this.
    const auto item = _info;
    const std::weak_ptr<ItemInfoPopup> weak = std::static_pointer_cast<ItemInfoPopup>(shared_from_this());
    ConfirmPanel::show("主公确定以" + std::to_string(row->sellPrice()) + "铜钱出售" + row->name().value_or("") + "么?",
                       [item, weak] { sell(item, weak); });
}

void ItemInfoPopup::sell(const std::shared_ptr<ItemInfo>& item, std::weak_ptr<ItemInfoPopup> popup) {
    // Asked when the answer comes, not when the question opens, because the piece may have left
    // the bag in between.
    if (!owned(item)) {
        engine::trace("[item popup] the piece " + std::to_string(item ? item->sid() : 0) +
                      " is no longer the player's, nothing sold");
        return;
    }
    // Used by both the offline and the online path. A popup that still exists but has no parent is
    // already closed and must not be hidden again, as each hide advances the tutorial.
    auto done = [item, popup] {
        onSell(item);
        if (auto shown = popup.lock(); shown && shown->parent()) shown->hide();
    };
    if (!ConfigInfo::ISNET) {
        done();
        return;
    }
    LoadingSpinner::show();
    UrlLoaderService::sellItem(item->sid(), [done](const nlohmann::json&) { done(); });
}

void ItemInfoPopup::onSell(const std::shared_ptr<ItemInfo>& item) {
    // The piece comes off its hero before it leaves the bag, so no hero keeps wearing a sold
    // piece.
    if (auto hero = item->equipedHero()) hero->unEquipItem(item);
    LoadingSpinner::hide();
    auto& my = GameUtils::myInfo();
    my.removeItem(item);
    const auto& row = item->sds();
    const int price = row ? row->sellPrice() : 0;
    my.setGold(my.gold() + price);
    // Sent after bag and gold are both changed, so listeners see the finished sale.
    my.dispatchEvent(MyEvent(MyEvent::ITEM_LIST_CHANGE));
    TextAlert::showTextTips("出售" + (row ? row->name().value_or("") : "") + "获得" + std::to_string(price) + "铜钱");
}

void ItemInfoPopup::hide() {
    ItemInfoPopupBase::hide();
    TutorialLogic::showNextStep();
}

void ItemInfoPopup::dispose() {
    // Buttons that were not built are null and skipped. This runs before the base's dispose, while
    // the buttons are still in place.
    for (auto [btn, handle] : {std::pair{_changeBtn, _changeL}, std::pair{_improveBtn, _improveL},
                               std::pair{_decomposeBtn, _decomposeL}, std::pair{_sellBtn, _sellL}})
        if (btn) btn->removeEventListener(handle);
    ItemInfoPopupBase::dispose();
}

}  // namespace varnholt
