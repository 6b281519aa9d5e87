/*
 * Asks before an item is broken down, sends the request and applies the reply. The constructor
 * lays out the question, the stone and the hints from the item's quality; onConfirm() sends the
 * item's sid, and onDepose() changes the player's data when the reply comes. That last step is
 * static and works on captured values, because the popup may be closed while the request is under
 * way.
 */
#include "ui/components/infoPopup/ItemDecomposeConfirmPopup.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/HeroInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/sds/ItemSDS.h"
#include "engine/display/DisplayEvent.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/LoadingSpinner.h"
#include "ui/TextAlert.h"
#include "ui/components/infoPopup/ItemInfoPopup.h"
#include "ui/components/infoPopup/detail/InfoPopupParts.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;

// A list of the reply, or none when it is missing or empty.
std::optional<BonusList> extraList(const nlohmann::json& data) {
    // A missing or empty list becomes nullopt, so the caller passes on either no extra list or one
    // with entries.
    if (!data.is_object() || !data.contains("exDrop")) return std::nullopt;
    auto list = GameUtils::bonusListFromJson(data["exDrop"]);
    if (list.empty()) return std::nullopt;
    return list;
}
}  // namespace

ItemDecomposeConfirmPopup::ItemDecomposeConfirmPopup(std::shared_ptr<ItemInfo> info)
    : InfoPopup("提  示", W, H), _info(std::move(info)) {
    auto frame = detail::halfFrame(550, 190);
    frame->setPos((W - 550) / 2.0, 56);
    addChild(frame);
    const auto& row = _info->sds();
    // An item without a static row is treated as quality 0 with an empty name, so the texts can
    // still be built.
    const int quality = row ? row->quality() : 0;
    const double left = frame->x() + 20;
    _questionLab = detail::fitLab("主公，确定要分解" + std::to_string(quality) + "星的" +
                                      (row && row->name() ? *row->name() : "") + "吗？",
                                  20, TM::COLOR_BROWN);
    _questionLab->setPos(left, frame->y() + 16);
    addChild(_questionLab);

    auto gives = detail::fitLab("分解获得", 20, TM::COLOR_BROWN);
    gives->setPos(left, frame->y() + 76);
    addChild(gives);
    const int stone = ItemInfo::getDiamondIDByQuality(quality);
    auto icon = std::make_shared<ShopItemIcon>(stone);
    // Stands right of the caption and higher than it, so that the stone's name, centred under the
    // icon, has room within the frame.
    icon->setPos(gives->x() + gives->width() + 16, frame->y() + 50);
    addChild(icon);
    auto stoneName = detail::fitLab(GameUtils::shopItemName(stone), 20, TM::COLOR_BROWN);
    stoneName->setPos(icon->x() + (icon->width() - stoneName->width()) / 2, icon->y() + icon->height() + 2);
    addChild(stoneName);

    auto hint = detail::fitLab("装备星级越高，分解出的素材越好。", 20, TM::COLOR_BROWN);
    hint->setPos(left, frame->y() + frame->height() + 14);
    addChild(hint);
    auto hint2 = detail::fitLab("分解后素材可用于强化3,4,5星装备。", 20, TM::COLOR_BROWN);
    hint2->setPos(left, hint->y() + hint->height() + 6);
    addChild(hint2);

    _confirmBtn = TM::createLab11Btn("分解");
    // Right and bottom aligned: the lower edge lies at 420 - 36 = 384, whatever the button's
    // height.
    _confirmBtn->setPos(W - ItemInfoPopupBase::MARGIN - _confirmBtn->width(), H - BTN_BOTTOM - _confirmBtn->height());
    _confirmL = _confirmBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onConfirm(); });
    addChild(_confirmBtn);
    buildCloseBtn();
}

ItemDecomposeConfirmPopup::~ItemDecomposeConfirmPopup() = default;

void ItemDecomposeConfirmPopup::onConfirm() {
    if (!ConfigInfo::ISNET) {
        TextAlert::showTextTips(OFFLINE_TEXT);
        return;
    }
    // The item is copied into the callback because dispose() clears _info, and the popup is held
    // weakly so that a pending request does not keep it alive.
    const auto item = _info;
    const std::weak_ptr<ItemDecomposeConfirmPopup> weak =
        std::static_pointer_cast<ItemDecomposeConfirmPopup>(shared_from_this());
    LoadingSpinner::show();
    UrlLoaderService::breakEquip(item->sid(), [item, weak](const nlohmann::json& data) { onDepose(item, data, weak); });
}

void ItemDecomposeConfirmPopup::onDepose(const std::shared_ptr<ItemInfo>& item, const nlohmann::json& data,
                                         const std::weak_ptr<ItemDecomposeConfirmPopup>& popup) {
    // A worn item comes off its hero before it leaves the bag, so that no hero goes on wearing an
    // item the player no longer has.
    if (auto hero = item->equipedHero()) hero->unEquipItem(item);
    auto& my = GameUtils::myInfo();
    my.removeItem(item);
    // Sent after the removal, so that listeners reading the bag find the item gone.
    my.dispatchEvent(MyEvent(MyEvent::ITEM_LIST_CHANGE));
    LoadingSpinner::hide();
    // A reply without fixedDrop gives an empty list, and the steps after it still run.
    const auto fixed = data.is_object() && data.contains("fixedDrop") ? GameUtils::bonusListFromJson(data["fixedDrop"])
                                                                       : BonusList{};
    GameUtils::addBonusByServerData(fixed, true, true, extraList(data));
    // A popup closed in the meantime has expired or has no parent, and hide() is not called on it
    // again.
    if (auto shown = popup.lock(); shown && shown->parent()) shown->hide();
}

void ItemDecomposeConfirmPopup::closeBtnClickHandler() {
    // Keeps this popup alive to the end of the method, even if hide() drops the last other
    // reference.
    auto self = shared_from_this();
    // The detail popup is made first, while _info is still set; dispose() clears it.
    std::make_shared<ItemInfoPopup>(_info, true)->show();
    hide();
}

void ItemDecomposeConfirmPopup::dispose() {
    if (_confirmBtn) _confirmBtn->removeEventListener(_confirmL);
    _confirmBtn.reset();
    _info.reset();
    InfoPopup::dispose();
}

}  // namespace varnholt
