/*
 * Lays out the first-purchase offer with its reward cells and two buttons on one spot, then lets
 * the server's state decide which button is seen. The constructor requests that state, and each
 * FIRSTPAY_CHANGE on the player info requests it again; both replies end in applyInfo. A claim
 * goes through onClaim, which gives the player the rewards and turns the claim button off. Replies
 * hold a weak copy of _alive, because they may arrive after the panel is disposed.
 */
#include "panelModules/gameEvent/firstPay/FirstPayPanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/DropGroupSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/sound/GameSound.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "ui/bonus/RewardViews.h"
#include "utils/GameUtils.h"
#include "data/info/detail/RecordFields.h"

namespace varnholt {

namespace {
using TM = TextureManager;

}  // namespace

FirstPayPanel::FirstPayPanel(int activityId) : GameEventSubPanel(activityId) {
    place(Scale9ImageFactory::getActivityHollowBG(820, 480), -10, -5);
    place(Scale9ImageFactory::getActivityFullBG(675, 175), 110, 55);
    place(Scale9ImageFactory::getActivityBrownBG(720, 130), 55, 315);
    place(TM::createImage(TM::ATLAS_MAIN_UI, "act_month_speLab2"), 290, 22);
    if (auto title = TM::createImage(TM::ATLAS_MAIN_UI, "act_payFirst_Title")) {
        // The title is forced to 101 × 30 whatever the size of its texture.
        title->setWidth(101);
        title->setHeight(30);
        place(title, 360, 16);
    }
    place(TM::createImage(TM::ATLAS_MAIN_UI, "貂蝉"), -90, 160);
    auto period = std::make_shared<GameLab>(160, 20, "活动时间：永久有效", TM::DEFAULT_FONT, 14, TM::COLOR_RED);
    period->setHAlign(engine::HAlign::LEFT);
    place(period, 630, 180);
    auto text = std::make_shared<GameLab>(560, 70, "", TM::DEFAULT_FONT, 24, GameLab::COLOR_WHITE);
    text->setHAlign(engine::HAlign::LEFT);
    // Only the first words are coloured; the line break is markup as well, so the text has to go
    // in as HTML rather than through the constructor.
    text->setHtmlText(GameLab::color("首次充值", "#fff04f") +
                      "任意金额，即可领取超值奖励。帮助你<br>在征战中无往不利。");
    place(text, 240, 330);
    auto hint = std::make_shared<GameLab>(540, 28, "提醒：充值金额越大，勾玉的翻倍才越划算。", TM::DEFAULT_FONT, 20,
                                          GameLab::COLOR_WHITE);
    hint->setHAlign(engine::HAlign::LEFT);
    place(hint, 240, 400);
    if (const auto group = StaticData::getDropGroup(REWARD_GROUP))
        for (const auto& token : group->items()) {
            auto cell = RewardViews::getMultiLoginItem(token, 18);
            if (!cell) continue;
            // Cells stand 175 apart, at x 155, 330, 505. The counter moves only for a cell that
            // was really made, so a token without one leaves no gap in the row.
            cell->setPos(155 + 175.0 * _rewardCells, 105);
            addChild(cell);
            ++_rewardCells;
        }
    place(TM::createImage(TM::ATLAS_MAIN_UI, "act_firstPayFlag"), 666, 54);
    place(TM::createImage(TM::ATLAS_MAIN_UI, "act_firstPayFlagTxt"), 692, 61);

    // Both buttons on one spot; the state shows one of them.
    _goBtn = TM::createLabBtn("现在就去", 130, 65, 24);
    _getBtn = TM::createLabBtn("领取", 130, 65, 30);
    for (const auto& btn : {_goBtn, _getBtn}) {
        btn->setPos(630, 111);
        addChild(btn);
    }
    _goListener = _goBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [](engine::Event&) {
        QelPanelManager::setPanelState(QelPanelManager::STATE_CASH_SHOP);
    });
    _getListener = _getBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onClaim(); });
    // The player info is not owned by the panel and this listener holds a bare pointer to it, so
    // it must be removed before the panel goes away.
    _firstPayListener = GameUtils::myInfo().addEventListener(MyEvent::FIRSTPAY_CHANGE, [this](engine::Event&) {
        if (ConfigInfo::ISNET) requestInfo();
    });
    // Comes last because applyInfo uses both buttons without checking them.
    if (ConfigInfo::ISNET) requestInfo();
}

// Covers a panel destroyed without dispose. After dispose the handle is empty and nothing is
// removed twice.
FirstPayPanel::~FirstPayPanel() {
    if (_firstPayListener.valid()) GameUtils::myInfo().removeEventListener(_firstPayListener);
}

void FirstPayPanel::requestInfo() {
    LoadingSpinner::show();
    UrlLoaderService::getFirstPayInfo([alive = std::weak_ptr<int>(_alive), this](const nlohmann::json& data) {
        LoadingSpinner::hide();
        // dispose releases the buttons, so a late reply must stop here; the spinner is hidden in
        // either case.
        if (!alive.expired()) applyInfo(data);
    });
}

void FirstPayPanel::applyInfo(const nlohmann::json& data) {
    // With isFirstPay 0 only "现在就去" shows. With isFirstPay 1 and isGetReward 0 "领取" shows and can
    // be pressed; with isGetReward 1 it still shows but is disabled.
    const bool paid = detail::recordInt(data, "isFirstPay") != 0;
    _goBtn->setVisible(!paid);
    _getBtn->setVisible(paid);
    EnableUtils::setButtonEnable(_getBtn, detail::recordInt(data, "isGetReward") <= 0);
}

void FirstPayPanel::onClaim() {
    if (!ConfigInfo::ISNET) {
        TextAlert::showTextTips("离线模式无法连接服务器");
        return;
    }
    LoadingSpinner::show();
    UrlLoaderService::rcvFirstPayReward([alive = std::weak_ptr<int>(_alive), this](const nlohmann::json& data) {
        LoadingSpinner::hide();
        GameSound::playFX("open.wav");
        // The rewards belong to the player, not the panel, so they are added even when the panel
        // has closed meanwhile. Only the button change below depends on _alive.
        GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(data));
        if (!alive.expired()) EnableUtils::setButtonEnable(_getBtn, false);
    });
}

void FirstPayPanel::dispose() {
    _alive.reset();
    if (_firstPayListener.valid()) GameUtils::myInfo().removeEventListener(_firstPayListener);
    // Clearing the handle is what tells the destructor that the listener is already gone.
    _firstPayListener = {};
    if (_goBtn) _goBtn->removeEventListener(_goListener);
    if (_getBtn) _getBtn->removeEventListener(_getListener);
    // The buttons are released only after their listeners are removed, and both null checks above
    // let dispose run again.
    _goBtn.reset();
    _getBtn.reset();
    GameEventSubPanel::dispose();
}

}  // namespace varnholt
