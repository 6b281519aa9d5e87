/*
 * Shows what the next improvement level brings and costs, and carries it out. buildPreview() fills
 * two boxes from the item: the values now and after, and the stones needed. onConfirm() checks the
 * stock and then calls onImprove(), directly when offline or from the server's reply. onImprove()
 * takes the stones, raises the level and opens the success popup; it is static, so the payment is
 * completed even if this popup has been closed. onImproveLevelChanged() refreshes the preview.
 */
#include "ui/components/infoPopup/ItemImprovePopup.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/ItemConst.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/sds/ItemSDS.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VBox.h"
#include "ui/LoadingSpinner.h"
#include "ui/TextAlert.h"
#include "ui/components/infoPopup/ItemImproveSucPopup.h"
#include "ui/components/infoPopup/ItemInfoPopup.h"
#include "ui/components/infoPopup/detail/InfoPopupParts.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr std::uint32_t kGreen = 0x0CAB00;

// caption, value now, the green arrow, value after in green.
std::shared_ptr<HBox> previewRow(const std::string& caption, const std::string& now, const std::string& next) {
    auto row = std::make_shared<HBox>();
    row->setSpacing(8);
    auto arrow = TM::createImage(TM::ATLAS_MAIN_UI, "绿箭头");
    row->add(detail::fitLab(caption, 20, TM::COLOR_BROWN), detail::fitLab(now, 20, TM::COLOR_BROWN), arrow,
             detail::fitLab(next, 20, kGreen));
    return row;
}

// The stone's icon, under it name "x" count, under that "剩余:" stock.
std::shared_ptr<engine::Sprite> costView(const ItemInfo::NeedItem& need) {
    // The order of the children matters: icon 0, name 1, stock 2. costTexts() reads the two labels
    // by these indexes.
    auto view = std::make_shared<engine::Sprite>();
    auto icon = std::make_shared<ShopItemIcon>(need.id);
    icon->setScale(0.8);  // two text lines under it still fit the preview frame
    view->addChild(icon);
    auto name = detail::fitLab(GameUtils::shopItemName(need.id) + "x" + std::to_string(need.count), 18, TM::COLOR_BROWN);
    name->setPos((icon->width() - name->width()) / 2, icon->height() + 2);
    view->addChild(name);
    const int stock = GameUtils::myInfo().getShopItemCount(need.id);
    // Red when the stock does not cover the cost: with 2 in stock and 3 needed the line is red,
    // with 3 it is brown.
    auto left = detail::fitLab("剩余:" + std::to_string(stock), 16, stock < need.count ? TM::COLOR_RED : TM::COLOR_BROWN);
    left->setPos((icon->width() - left->width()) / 2, name->y() + name->height());
    view->addChild(left);
    return view;
}
}  // namespace

ItemImprovePopup::ItemImprovePopup(std::shared_ptr<ItemInfo> info)
    : ItemInfoPopupBase(std::move(info), "装备强化", W, H) {
    _previewFrame = addFrameBelowHeader(100, 186);
    _lab = detail::fitLab("强化预览：", 20, TM::COLOR_BROWN);
    _lab->setPos(_previewFrame->x() + 10, _previewFrame->y() + 8);
    addChild(_lab);
    _lab2 = detail::fitLab("强化消耗：", 20, TM::COLOR_BROWN);
    _lab2->setPos(_lab->x(), _previewFrame->y() + 64);
    addChild(_lab2);
    _atrrPreviewVbox = std::make_shared<VBox>();
    _atrrPreviewVbox->setSpacing(4);
    _atrrPreviewVbox->setPos(_lab->x() + _lab->width() + 6, _lab->y());
    addChild(_atrrPreviewVbox);
    _itemPreviewHbox = std::make_shared<HBox>(2);
    _itemPreviewHbox->setSpacing(30);
    _itemPreviewHbox->setPos(_lab2->x() + _lab2->width() + 6, _lab2->y() + 6);
    addChild(_itemPreviewHbox);
    // Needs both boxes, so it comes after they are created.
    buildPreview();

    _confirmBtn = TM::createLab11Btn("强化");
    // Under the preview frame, at the right.
    _confirmBtn->setPos(W - MARGIN - _confirmBtn->width(), _previewFrame->y() + _previewFrame->height() + 8);
    _confirmL = _confirmBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onConfirm(); });
    addChild(_confirmBtn);
    buildCloseBtn();
}

ItemImprovePopup::~ItemImprovePopup() = default;

void ItemImprovePopup::buildPreview() {
    // Nothing is drawn without the boxes or the item, so a call after either is gone does no harm.
    if (!_atrrPreviewVbox || !_info) return;
    // Both boxes are emptied first, because this runs again after each level change and would
    // otherwise add a second set of rows.
    _atrrPreviewVbox->removeAll(true);
    _itemPreviewHbox->removeAll(true);
    const int level = _info->improveLevel();
    const auto& row = _info->sds();
    // At level 4 the first row reads LV4, arrow, LV5, and the second compares the percentages of
    // the same two levels.
    _atrrPreviewVbox->add(
        previewRow("等级提升", "LV" + std::to_string(level), "LV" + std::to_string(level + 1)),
        previewRow(ItemConst::getImproveAtrrTxt(row ? row->type() : 0) + "提升",
                   _info->getImprovePercentValueString(level), _info->getImprovePercentValueString(level + 1)));
    for (const auto& need : _info->getImproveNeedItems()) _itemPreviewHbox->add(costView(need));
}

// Reads the costs back from the labels on screen, one text per stone: name and count, a space,
// then the stock line.
std::vector<std::string> ItemImprovePopup::costTexts() const {
    std::vector<std::string> texts;
    if (!_itemPreviewHbox) return texts;
    for (const auto& view : _itemPreviewHbox->items()) {
        auto sprite = std::dynamic_pointer_cast<engine::Sprite>(view);
        // Views that lack the three children made by costView() are skipped, so getChildAt() stays
        // in range.
        if (!sprite || sprite->numChildren() < 3) continue;
        auto name = std::dynamic_pointer_cast<GameLab>(sprite->getChildAt(1));
        auto left = std::dynamic_pointer_cast<GameLab>(sprite->getChildAt(2));
        texts.push_back((name ? name->text() : "") + " " + (left ? left->text() : ""));
    }
    return texts;
}

void ItemImprovePopup::onConfirm() {
    auto& my = GameUtils::myInfo();
    // Taken once and passed along, so that onImprove() deducts exactly the list checked here, even
    // if the item's needs differ by the time the reply arrives.
    const auto cost = _info->getImproveNeedItems();
    // All stones are checked before anything is paid; the first one that falls short is named in
    // the tip and ends the attempt.
    for (const auto& need : cost)
        if (my.getShopItemCount(need.id) < need.count) {
            TextAlert::showTextTips(GameUtils::shopItemName(need.id) + "不足!");
            return;
        }
    // Item and cost travel by value and the popup by weak pointer, so the reply can be handled
    // after this popup is gone.
    const auto item = _info;
    const std::weak_ptr<ItemImprovePopup> weak = std::static_pointer_cast<ItemImprovePopup>(shared_from_this());
    if (!ConfigInfo::ISNET) {
        onImprove(item, cost, weak);
        return;
    }
    LoadingSpinner::show();
    UrlLoaderService::strenEquip(item->sid(), [item, cost, weak](const nlohmann::json&) { onImprove(item, cost, weak); });
}

void ItemImprovePopup::onImprove(const std::shared_ptr<ItemInfo>& item, const std::vector<ItemInfo::NeedItem>& paid,
                                 const std::weak_ptr<ItemImprovePopup>& popup) {
    LoadingSpinner::hide();
    auto& my = GameUtils::myInfo();
    // Paid before improve(), so that a refresh set off by the new level reads the reduced stock. A
    // stack that no longer exists is skipped, and a count never falls below 0: 2 in stock less 3
    // gives 0.
    for (const auto& need : paid)
        if (auto stack = my.getShopItem(need.id)) stack->setCount(std::max(0, stack->count() - need.count));
    item->improve();
    auto shown = popup.lock();
    // With the popup closed, the payment and the new level stand and just the success popup is
    // left out.
    if (!shown || !shown->parent()) return;
    // Below the top level a tap on the mask leaves this popup open, so that a tap made while the
    // success popup is up does not close both. At the top level there is nothing more to improve
    // here, and the tap may close it. Set after improve(), since onImproveLevelChanged() turns the
    // flag on.
    shown->_clickHideEnable = item->improveLevel() >= ItemConst::MAX_IMPROVE_LEVEL;
    std::make_shared<ItemImproveSucPopup>(item)->show();
}

void ItemImprovePopup::onImproveLevelChanged() {
    ItemInfoPopupBase::onImproveLevelChanged();
    // The preview is built from the item's current level, so it now shows the step after the one
    // just made.
    buildPreview();
    _clickHideEnable = true;
}

void ItemImprovePopup::closeBtnClickHandler() {
    // Holds the popup through hide(); the detail popup is created before that, while _info can
    // still be read.
    auto self = shared_from_this();
    std::make_shared<ItemInfoPopup>(_info, true)->show();
    hide();
}

void ItemImprovePopup::dispose() {
    // The listener goes before the button is let go, since its callback holds a bare this; the
    // rest is left to the base class.
    if (_confirmBtn) _confirmBtn->removeEventListener(_confirmL);
    _confirmBtn.reset();
    ItemInfoPopupBase::dispose();
}

}  // namespace varnholt
