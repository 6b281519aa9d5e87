/*
 * Shows the growth fund's offer with its payout rows and carries out the purchase. Online, the
 * constructor asks for the fund's state and loadState fills in the price, the offer line, the buy
 * button and, through update, the rows. A purchase runs from tryToBuy through a confirmation to
 * buy and, once the server has answered, to bought, which unlocks the rows. Replies and the
 * confirmation may come after the panel is closed, so they check _alive before they touch it.
 */
#include "panelModules/gameEvent/growthFund/GrowthFundPanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ActivitySDS.h"
#include "data/staticData/sds/DropGroupSDS.h"
#include "data/staticData/sds/GrowthFundSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/gameEvent/detail/ClaimBoard.h"
#include "panelModules/gameEvent/growthFund/GrowthFundItemView.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/GamePrompts.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

constexpr double kFrameX = -15, kFrameY = -5, kFrameW = 830, kFrameH = 495;
constexpr int kOfferW = 785, kOfferH = 85;
constexpr double kOfferY = 18;

}  // namespace

GrowthFundPanel::GrowthFundPanel(int activityId) : GameEventSubPanel(activityId) {
    _frame = std::make_shared<engine::Sprite>();
    _frame->setPos(kFrameX, kFrameY);
    _frame->setTouchable(false);
    if (auto back = Scale9ImageFactory::getActivityFullBG(static_cast<int>(kFrameW), static_cast<int>(kFrameH)))
        _frame->addChild(back);
    detail::addCornerOrnaments(*_frame, "act_BoardArrow_1", 5, 5, kFrameW - 10, kFrameH - 10);
    addChild(_frame);
    // Centres the offer and the list in the frame: -15 + (830 - 785) / 2 = 7.5.
    const double offerX = kFrameX + (kFrameW - kOfferW) / 2;
    _frame2 = Scale9ImageFactory::getActivityBrownBG(kOfferW, kOfferH);
    place(_frame2, offerX, kOfferY);
    _offer = std::make_shared<engine::Sprite>();
    _offer->setPos(offerX, kOfferY);
    _offer->setTouchable(false);
    addChild(_offer);
    _buyBtn = TM::createLabBtn("购买", 120, 50, 28);
    // The button sits 15 inside the bar's right edge and centred in its height: a button 120 by 50
    // lands at x 657.5 and y 35.5.
    _buyBtn->setPos(offerX + kOfferW - 15 - _buyBtn->width(), kOfferY + (kOfferH - _buyBtn->height()) / 2);
    _buyL = _buyBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { tryToBuy(); });
    addChild(_buyBtn);
    _container = std::make_shared<VScrollContainer>(4, 110);
    _container->setSpacing(5);
    _container->setSize(kOfferW, 365);
    _container->setPos(offerX, kFrameY + 120);
    addChild(_container);
    if (!ConfigInfo::ISNET) return;
    // The price and the bought state are unknown until the reply, so the button stays hidden until
    // loadState shows it again.
    _buyBtn->setVisible(false);
    LoadingSpinner::show();
    UrlLoaderService::getGrowthFundInfo(screenReply(_alive, [this](const nlohmann::json& data) { loadState(data); }));
}

GrowthFundPanel::~GrowthFundPanel() = default;

std::string GrowthFundPanel::eventName() const { return _sds ? _sds->name().value_or("") : ""; }

// Walks the whole fund table, not the rows on show, so payouts missing from the server's list
// count too. Rows of another type or without a drop group are skipped. Tokens of kind "d" are
// summed with a clamped add: payouts of 300 and 500 give 800.
int GrowthFundPanel::totalJade() {
    int total = 0;
    for (const auto& [key, row] : StaticData::getGrowthFundMap()) {
        const auto fund = std::dynamic_pointer_cast<const GrowthFundSDS>(row);
        const auto group = fund ? StaticData::getDropGroup(fund->dropGroup()) : nullptr;
        if (!group) continue;
        for (const auto& token : GameUtils::parseRewardTokens(group->items()))
            if (token.kind == "d") total = detail::addClamped(total, token.count);
    }
    return total;
}

// Labels and rows are added without clearing earlier ones, so it expects to run once per panel;
// the constructor's request does just that.
void GrowthFundPanel::loadState(const nlohmann::json& data) {
    LoadingSpinner::hide();
    _buyBtn->setVisible(true);
    _costJade = detail::recordInt(data, "costJade");
    _isBuy = detail::recordInt(data, "isBuy") == 1;
    EnableUtils::setButtonEnable(_buyBtn, !_isBuy);
    _buyBtn->setContent(_isBuy ? "已购买" : "购买");

    // The offer, one label after another on its line.
    double x = 5;
    // Each label sizes itself to its text before its width is read, and x then moves on by that
    // width: labels 200 and 60 wide put the next ones at 205 and 265. A negative dy lifts a label,
    // as for the larger total.
    const auto add = [&](const std::string& text, int size, std::uint32_t color, double dy = 0, bool glow = false) {
        auto lab =
            std::make_shared<GameLab>(40, size + 8, text, TM::DEFAULT_FONT, size, color, glow, 0, TM::COLOR_BROWN);
        lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
        lab->setPos(x, 15 + dy);
        _offer->addChild(lab);
        x += lab->width();
    };
    add("主公，只要花费" + std::to_string(_costJade) + "勾玉购买", 20, 0xFFFEEC);
    add(eventName(), 20, 0xFFF666, 0, true);
    add("，总计可以返还", 20, 0xFFFEEC);
    add(std::to_string(totalJade()), 30, 0xFF0000, -5);
    add("勾玉！", 20, 0xFFFEEC);
    auto cond = std::make_shared<GameLab>(300, 24, "(主公等级" + std::to_string(LEVEL_COND) + "级以下可购买)",
                                          TM::DEFAULT_FONT, 18, 0xFFFEEC);
    cond->setHAlign(engine::HAlign::LEFT);
    cond->setPos(180, 50);
    _offer->addChild(cond);

    const auto& fundInfo = detail::recordField(data, "fundInfo");
    if (!fundInfo.is_array()) engine::trace("[growth fund] the payout list is not a list; no payout is shown");
    // A reply without a proper list still goes through update, as an empty list, so the container
    // is laid out either way.
    update(fundInfo.is_array() ? fundInfo : nlohmann::json::array());
    // Rows are created as unbought, so the state must be passed on after update has made them.
    for (const auto& row : _rows) row->setIsBuy(_isBuy);
}

// The name in the row titles comes from the activity's table row and is empty when that row is
// missing.
void GrowthFundPanel::update(const nlohmann::json& fundInfo) {
    MyScrollContainer::Items items;
    int strangers = 0;
    for (const auto& entry : fundInfo) {
        // A payout the tables lack has no level or reward to show.
        if (!StaticData::hasRow("growthFund", detail::recordInt(entry, "id"))) {
            ++strangers;
            continue;
        }
        auto row = std::make_shared<GrowthFundItemView>(entry, eventName());
        _rows.push_back(row);
        items.push_back(row);
    }
    detail::traceLeftOut("[growth fund]", strangers, "payouts", "growth-fund");
    _container->addItems(items);
    _container->reLayout();
    _container->forceUpdate();
}

// Only players below LEVEL_COND may buy: level 39 gets the confirmation, level 40 the refusal.
void GrowthFundPanel::tryToBuy() {
    if (GameUtils::myInfo().level() >= LEVEL_COND) {
        Alert::show("主公您的等级超过40啦，无法购买" + eventName());
        return;
    }
    // The confirmation holds a weak reference, so confirming after the panel is disposed does
    // nothing.
    const std::weak_ptr<int> alive = _alive;
    ConfirmPanel::show("主公您确定要花费" + std::to_string(_costJade) + "勾玉购买" + eventName() + "吗？",
                       [this, alive] {
                           if (alive.lock()) buy();
                       });
}

// The jade is checked here, after the confirmation, against the balance at that moment; a balance
// equal to the price is enough.
void GrowthFundPanel::buy() {
    if (GameUtils::myInfo().diamond() < _costJade) {
        GamePrompts::showDiamondNotEnough();
        return;
    }
    if (!ConfigInfo::ISNET) {
        TextAlert::showTextTips(OFFLINE_TEXT);
        return;
    }
    LoadingSpinner::show();
    // The price is copied into the callback because _costJade belongs to the panel, which may be
    // gone when the reply comes.
    const int cost = _costJade;
    UrlLoaderService::buyGrowthFund([this, alive = std::weak_ptr<int>(_alive), cost](const nlohmann::json&) {
        LoadingSpinner::hide();
        auto& my = GameUtils::myInfo();
        // The jade is taken off the player's balance whether or not the panel still exists, since
        // the purchase has gone through: 1000 with a price of 300 becomes 700. Only the display
        // update depends on the panel.
        my.setDiamond(my.diamond() - cost);
        if (alive.lock()) bought();
    });
}

// Brings the open panel up to date without asking the server again; each row then works out for
// itself whether the player's level makes it claimable.
void GrowthFundPanel::bought() {
    _isBuy = true;
    EnableUtils::setButtonEnable(_buyBtn, false);
    _buyBtn->setContent("已购买");
    for (const auto& row : _rows) row->setIsBuy(true);
}

void GrowthFundPanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    // Dropping the token makes pending replies and an open confirmation skip this panel, so it
    // goes before the members are released.
    _alive.reset();
    if (_buyBtn) _buyBtn->removeEventListener(_buyL);
    _rows.clear();
    _frame.reset();
    _frame2.reset();
    GameEventSubPanel::dispose();
}

}  // namespace varnholt
