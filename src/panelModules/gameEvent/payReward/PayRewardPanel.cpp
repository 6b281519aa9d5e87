/*
 * Lists the payment tiers and keeps count of those still to be taken. The constructor sets up the
 * board and an empty list and, when online, asks for the state; loadState fills in the rows, the
 * description and the period, then works out which tiers are reached and taken. Later claims reach
 * the panel as HAS_GET_PAY_REWARD on the player info, sent by the rows. Each one lowers the count,
 * and at zero the panel tells the hub through the same object.
 */
#include "panelModules/gameEvent/payReward/PayRewardPanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/core/Trace.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/gameEvent/detail/ClaimBoard.h"
#include "panelModules/gameEvent/payReward/PayRewardItemView.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "toolkit/sound/GameSound.h"
#include "ui/LoadingSpinner.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

}  // namespace

PayRewardPanel::PayRewardPanel(int activityId) : GameEventSubPanel(activityId) {
    detail::buildClaimBoard(*this, "act_payReward_Title");
    _container = std::make_shared<VScrollContainer>(6, 100);
    _container->setSpacing(5);
    _container->setSize(810, 365);
    _container->setPos(8, 65);
    addChild(_container);
    if (!ConfigInfo::ISNET) return;
    LoadingSpinner::show();
    UrlLoaderService::getPayRewardInfo(screenReply(_alive, [this](const nlohmann::json& data) { loadState(data); }));
}

PayRewardPanel::~PayRewardPanel() = default;

// Adds nothing to the list: the description comes with the reply, and loadState places it as a
// label of its own.
void PayRewardPanel::builDesc(VScrollContainer&) {}

void PayRewardPanel::loadState(const nlohmann::json& data) {
    const auto& tiers = detail::recordField(data, "payReward");
    // A reply without a proper tier list still gets its description and period, and the spinner is
    // still hidden; only the rows are left out.
    if (!tiers.is_array()) engine::trace("[pay reward] the tier list is not a list; no tier is shown");
    MyScrollContainer::Items items;
    if (tiers.is_array())
        for (const auto& tier : tiers) {
            auto row = std::make_shared<PayRewardItemView>(
                detail::recordInt(tier, "id"), detail::recordInt(tier, "count"), detail::recordText(tier, "dropDesc"));
            // The same row goes into both lists: _rows keeps the concrete type for the state pass
            // below, items hands it to the container.
            _rows.push_back(row);
            items.push_back(row);
        }
    _container->addItems(items);
    _container->reLayout();
    _container->forceUpdate();

    const auto& info = detail::recordField(data, "activityInfo");
    _descLab = std::make_shared<GameLab>(780, 24, detail::recordText(info, "desc"), TM::DEFAULT_FONT, 18, 0xFFF04F,
                                         true, 0, 0x000000);
    _descLab->setHAlign(engine::HAlign::LEFT);
    _descLab->setVAlign(engine::VAlign::TOP);
    _descLab->setAutoSize(engine::TextFieldAutoSize::Vertical);
    // The negative heights put this label and the date above the panel's own origin, clear of the
    // list that starts at 65.
    place(_descLab, 20, -95);
    _dateLab = std::make_shared<GameLab>(
        480, 22, detail::activityPeriodText(detail::recordText(info, "startTime"), detail::recordText(info, "endTime")),
        TM::DEFAULT_FONT, 16, GameLab::COLOR_WHITE);
    _dateLab->setHAlign(engine::HAlign::LEFT);
    place(_dateLab, 330, -50);
    LoadingSpinner::hide();
    GameSound::playFX("open.wav");

    const int paid = detail::recordInt(data, "payMoney");
    const auto& received = detail::recordField(data, "rcvReward");
    _canGetCount = 0;
    // Counts the reached tiers and takes off the received ones. With 100 paid, tiers of 50, 100
    // and 200 and the first received, the count goes 1, 0, 1, 1, so one is left.
    for (const auto& row : _rows) {
        // Must precede setAlreadyGetted, which settles the pictures and the touch state of a taken
        // row.
        row->setEnalbe(paid);
        if (paid >= row->count()) ++_canGetCount;
        if (detail::listHoldsNumber(received, row->id())) {
            --_canGetCount;
            row->setAlreadyGetted();
        }
    }
    auto& my = GameUtils::myInfo();
    // Drops the listener of an earlier load, so that one claim lowers the count once.
    if (_gotL.valid()) my.removeEventListener(_gotL);
    _gotL = my.addEventListener(MyEvent::HAS_GET_PAY_REWARD, [this](engine::Event&) {
        // Lowers first and then tests, so the claim of the last open tier itself sends the event.
        if (--_canGetCount <= 0) GameUtils::myInfo().dispatchEventWith(MyEvent::HAS_GET_ALL_PAY_REWARD);
    });
}

void PayRewardPanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    // Marks the panel as gone for a state reply still under way; the player info's listener has to
    // be removed separately below, as it does not look at _alive.
    _alive.reset();
    if (_gotL.valid()) GameUtils::myInfo().removeEventListener(_gotL);
    _gotL = {};
    _rows.clear();
    GameEventSubPanel::dispose();
}

}  // namespace varnholt
