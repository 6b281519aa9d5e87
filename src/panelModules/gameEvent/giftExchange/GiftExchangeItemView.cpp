/*
 * Shows one exchange offer as a claim row and carries out the exchange when the row is tapped.
 * infoOf turns a server record into an Info, the constructor lays the row out from left to right,
 * and applyStatus derives the label and the tap from the status. onExchange sends the offer's id;
 * the reply adds the gifts, takes the handed-in items through handIn, and then marks the row done
 * if it still exists. The status in _info is thus the single source for what the row shows and
 * accepts.
 */
#include "panelModules/gameEvent/giftExchange/GiftExchangeItemView.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/info/ShopItemInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "tutorial/TutorialLogic.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/bonus/RewardViews.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

constexpr double kFrameX = 274, kFrameY = 26, kFrameW = 366, kFrameH = 62;
// The middle line of the brown frame, 26 + 31 = 57, on which the icons, arrow, gift and state are
// centred.
constexpr double kFrameMid = kFrameY + kFrameH / 2;

std::shared_ptr<GameLab> brownLab(const std::string& text, int size) {
    auto lab = std::make_shared<GameLab>(40, size + 6, text, TM::DEFAULT_FONT, size, TM::COLOR_BROWN);
    // The label fits itself to its text, so its width and height can be used for centring; the 40
    // passed above is only a starting width.
    lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    return lab;
}

// Takes an accepted exchange's counts from the player's stacks. A stack the
// player lacks, or holds fewer of, ends at nothing, never below.
void handIn(const std::vector<GiftExchangeItemView::Need>& items) {
    auto& my = GameUtils::myInfo();
    for (const auto& need : items) {
        const auto stack = my.getShopItem(need.itemId);
        const int held = stack ? stack->count() : 0;
        // A shortfall is traced, not refused, because the server has already accepted the
        // exchange. Holding 3 where 5 were taken leaves a trace and a count of 0.
        if (held < need.num)
            engine::trace("[gift exchange] the player held " + std::to_string(held) + " of " +
                          std::to_string(need.itemId) + " where the exchange took " + std::to_string(need.num));
        if (stack) stack->setCount(std::max(0, held - need.num));
    }
}

}  // namespace

GiftExchangeItemView::Info GiftExchangeItemView::infoOf(const nlohmann::json& offer) {
    Info info;
    info.id = detail::recordInt64(offer, "id");
    const auto& items = detail::recordField(offer, "items");
    // Anything but an array leaves the list of needs empty, and the constructor copes with that.
    if (items.is_array())
        for (const auto& item : items)
            info.items.push_back({detail::recordInt(item, "itemId"), detail::recordInt(item, "num")});
    const auto& gifts = detail::recordField(offer, "gifts");
    info.gifts = gifts.is_string() ? gifts.get<std::string>() : "";
    info.status = detail::recordInt(offer, "status");
    return info;
}

GiftExchangeItemView::GiftExchangeItemView(Info info) : _info(std::move(info)) {
    onTap([this] { onExchange(); });
    detail::placeUntouchable(
        *this, Scale9ImageFactory::getActivityBrownBG(static_cast<int>(kFrameW), static_cast<int>(kFrameH)), kFrameX,
        kFrameY);

    auto needs = std::make_shared<HBox>();
    for (const auto& need : _info.items) needs->add(std::make_shared<ShopItemIcon>(need.itemId));
    needs->setSpacing(2);
    needs->setScale(0.8);
    detail::placeUntouchable(*this, needs, 298, kFrameMid - needs->height() / 2);
    // x is a cursor that moves right past each part. With icons 100 wide it starts at 398; the
    // arrow then begins at 453, and the gift 55 after the arrow's end.
    double x = needs->x() + needs->width();
    if (!_info.items.empty()) {
        const auto& last = _info.items.back();
        const auto row = StaticData::getShopItem(last.itemId);
        // An item without a static record still shows its count, such as "x5". The caption is
        // centred under the whole group of icons, not under the last one.
        auto name = brownLab((row ? row->name().value_or("") : "") + "x" + std::to_string(last.num), 16);
        detail::placeUntouchable(*this, name, needs->x() + (needs->width() - name->width()) / 2, needs->y() + 45);
    }

    x += 55;
    // The word "兑换" is measured against the arrow, so without the picture both are left out and
    // the cursor moves on by the two gaps only.
    if (auto arrow = TM::createImage(TM::ATLAS_MAIN_UI, "兑换箭头")) {
        detail::placeUntouchable(*this, arrow, x, kFrameMid - arrow->height() / 2);
        auto word = brownLab("兑换", 18);
        detail::placeUntouchable(*this, word, x + (arrow->width() - word->width()) / 2, arrow->y() - word->height());
        x += arrow->width();
    }
    x += 55;
    auto gift = RewardViews::getListViewByDropGroupItems(GameUtils::splitRewardString(_info.gifts), nullptr, 10);
    gift->setScale(0.8);
    const auto bounds = gift->getBounds(gift.get());
    // The bounds are unscaled, hence the factor 0.8 on each. Subtracting the left bound puts the
    // visible edge, not the origin, at x: a left bound of -10 shifts the list 8 to the right.
    detail::placeUntouchable(*this, gift, x - bounds.x * 0.8, kFrameMid - (bounds.y + bounds.height / 2) * 0.8);
    x += bounds.width * 0.8 + 36;

    _stateLab = std::make_shared<GameLab>(80, 26, "", TM::DEFAULT_FONT, 20, GameLab::COLOR_YELLOW, true, 0,
                                          GameLab::COLOR_BROWN3);
    detail::placeUntouchable(*this, _stateLab, x, kFrameMid - _stateLab->height() / 2);
    // Has to follow the creation of _stateLab, which applyStatus uses unchecked.
    applyStatus();
}

GiftExchangeItemView::~GiftExchangeItemView() = default;

void GiftExchangeItemView::applyStatus() {
    const bool open = _info.status == STATUS_OPEN;
    // For a status that is neither open nor done the label is hidden, so the "已兑换" set below is
    // not seen.
    _stateLab->setVisible(open || _info.status == STATUS_DONE);
    _stateLab->setText(open ? "兑换" : "已兑换");
    _stateLab->setColor(open ? GameLab::COLOR_YELLOW : GameLab::COLOR_WHITE);
    if (_bgBtn) _bgBtn->setTouchable(open);
}

void GiftExchangeItemView::onExchange() {
    // The method is public, so the status is tested here too and not only through the button's
    // touch state.
    if (_info.status != STATUS_OPEN) return;
    LoadingSpinner::show();
    UrlLoaderService::giftExchangeReward(
        _info.id, [this, held = alive(), items = _info.items](const nlohmann::json& data) {
            LoadingSpinner::hide();
            GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(data), !TutorialLogic::isInTutorial());
            handIn(items);
            // Everything above concerns the player and runs regardless; everything below touches
            // the row and needs it alive.
            if (!held.lock()) return;
            _info.status = STATUS_DONE;
            applyStatus();
        });
}

}  // namespace varnholt
