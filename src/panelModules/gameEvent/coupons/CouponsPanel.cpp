/*
 * Lays out the rebate page and fills it from the server's figures. The constructor builds
 * everything with the button and bar hidden, then either shows the local test state or asks for
 * the figures; applyInfo stores the reply and redraws bar, tip and description from it. A claim
 * goes out through onClaim, which adds the rebate to the player's jade when the answer comes. Both
 * replies can outlast the panel, so they check the _alive token before touching its members.
 */
#include "panelModules/gameEvent/coupons/CouponsPanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/sds/ActivitySDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"
#include "data/info/detail/RecordFields.h"

namespace varnholt {

namespace {
using TM = TextureManager;
// Frame offsets count from the panel's shifted origin (ox, oy), while the bar's are plain
// positions inside _barGroup.
constexpr double kFrameX = 130, kFrameY = 63, kFrameW = 650, kFrameH = 175;
constexpr double kBarX = 240, kBarY = 380, kBarFrameW = 330, kBarFrameH = 28, kBarH = 18;

std::string gold(int value) { return GameLab::color(std::to_string(value), "#fffc00"); }
std::string pale(const std::string& text) { return GameLab::color(text, "#ffd491"); }
}  // namespace

CouponsPanel::CouponsPanel(int activityId) : GameEventSubPanel(activityId) {
    const double ox = -15, oy = -5;
    place(Scale9ImageFactory::getActivityHollowBG(830, 495), ox, oy);
    place(Scale9ImageFactory::getActivityFullBG(int(kFrameW), int(kFrameH)), ox + kFrameX, oy + kFrameY);
    _descLab = std::make_shared<GameLab>(int(kFrameW), 70, "", TM::DEFAULT_FONT, 24, GameLab::COLOR_YELLOW, true, 0,
                                         TM::COLOR_BROWN, 2);
    _descLab->setVAlign(engine::VAlign::TOP);
    place(_descLab, ox + kFrameX, oy + kFrameY + 30);
    // Writes zeros for now; applyInfo calls it again once the figures are known.
    writeDesc();
    auto period = std::make_shared<GameLab>(int(kFrameW), 24,
                                            "活动时间：" + (_sds ? _sds->startTimeString() : std::string()) + "至" +
                                                (_sds ? _sds->endTimeString() : std::string()),
                                            TM::DEFAULT_FONT, 18, GameLab::COLOR_WHITE);
    place(period, ox + kFrameX, oy + kFrameY + 115);
    const double brownX = ox + 50, brownY = oy + 340, brownW = 730, brownH = 130;
    place(Scale9ImageFactory::getActivityBrownBG(int(brownW), int(brownH)), brownX, brownY);
    place(TM::createImage(TM::ATLAS_MAIN_UI, "貂蝉"), -50, 150);
    _getBtn = TM::createLabBtn("领取", 130, 60, 26);
    // Sits 20 px from the brown strip's right edge and centred in its height: x = 35 + 730 - 150 =
    // 615, y = 335 + 35 = 370.
    _getBtn->setPos(brownX + brownW - 130 - 20, brownY + (brownH - 60) / 2);
    addChild(_getBtn);
    _getListener = _getBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onClaim(); });

    _barGroup = std::make_shared<engine::Sprite>();
    const auto inGroup = [this](const std::shared_ptr<engine::DisplayObject>& object, double x, double y) {
        object->setPos(x, y);
        object->setTouchable(false);
        _barGroup->addChild(object);
    };
    inGroup(Scale9ImageFactory::getBaseLoadingBarBG(int(kBarFrameW), int(kBarFrameH)), kBarX, kBarY);
    _bar = Scale9ImageFactory::getBaseLoadingBar(MAX_WIDTH, int(kBarH));
    // The 5 px inset centres the full bar in its frame: (330 - 320) / 2 across and (28 - 18) / 2
    // down.
    inGroup(_bar, kBarX + 5, kBarY + 5);
    _barLab = std::make_shared<GameLab>(int(kBarFrameW), int(kBarFrameH), "", TM::DEFAULT_FONT, 18,
                                        GameLab::COLOR_WHITE, true);
    inGroup(_barLab, kBarX, kBarY);
    _tipLab = std::make_shared<GameLab>(500, 24, "", TM::DEFAULT_FONT, 18, TM::COLOR_BROWN);
    // Centres the 500 px label under the bar: it starts at 240 + 165 - 250 = 155, so both have
    // their middle at x = 405.
    inGroup(_tipLab, kBarX + kBarFrameW / 2 - 250, kBarY + kBarFrameH + 20 - 5);
    addChild(_barGroup);

    _getBtn->setVisible(false);
    _barGroup->setVisible(false);
    setBar(0);
    if (!ConfigInfo::ISNET) {
        _getBtn->setVisible(true);
        _barGroup->setVisible(true);
        // No figures arrive offline, so the needed jade is still 0 and setBar draws a full bar.
        setBar(LOCAL_TEST_VALUE);
        return;
    }
    LoadingSpinner::show();
    // The weak token tells whether the panel still stands when the reply comes. The spinner is
    // hidden either way, since it was shown for the request and not for the panel.
    UrlLoaderService::getCouponsInfo([alive = std::weak_ptr<int>(_alive), this](const nlohmann::json& data) {
        LoadingSpinner::hide();
        if (!alive.expired()) applyInfo(data);
    });
}

CouponsPanel::~CouponsPanel() = default;

void CouponsPanel::writeDesc() {
    _descLab->setHtmlText(pale("活动期间，累计消耗 ") + pale(std::to_string(_needCostJade)) + pale(" 勾玉，") + "<br>" +
                          pale("可返还 ") + gold(_couponsRate) + GameLab::color("%", "#fffc00") + pale(" ，共计 ") +
                          gold(_returnJade) + pale(" 勾玉哦！"));
}

void CouponsPanel::setPercent(double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    _barWidth = fraction * MAX_WIDTH;
    // A bar of no width is not drawn at all.
    _bar->setVisible(_barWidth > 0);
    if (_barWidth > 0) _bar->setWidth(_barWidth);
}

void CouponsPanel::setBar(int value) {
    // A need of 0 counts as met and avoids dividing by zero. With 150 spent of 500 the fraction is
    // 0.3, the bar 96 px wide and the tip asks for 350 more; the cast keeps the division from
    // rounding down to 0. Spending beyond the need fills the bar no further, but the label still
    // shows the true amount.
    setPercent(_needCostJade == 0 ? 1.0 : double(value) / _needCostJade);
    _barLab->setText(std::to_string(value) + "/" + std::to_string(_needCostJade));
    if (value < _needCostJade)
        _tipLab->setText("只差" + std::to_string(_needCostJade - value) + "勾玉，就可以领取" +
                         std::to_string(_returnJade) + "勾玉的返还奖励啦!");
    else
        _tipLab->setText("主公，火速领取返还奖励啦！");
}

void CouponsPanel::applyInfo(const nlohmann::json& data) {
    _getBtn->setVisible(true);
    _barGroup->setVisible(true);
    // The figures must be stored before setBar and writeDesc run below, as both read the members.
    _costJade = detail::recordInt(data, "costJade");
    _needCostJade = detail::recordInt(data, "needCostJade");
    _couponsRate = detail::recordInt(data, "couponsRate");
    _returnJade = detail::recordInt(data, "returnJade");
    if (detail::recordInt(data, "isGet") == 1) {
        _getBtn->setContent("已领取");
        EnableUtils::setButtonEnable(_getBtn, false);
        // setBar still writes a text into the tip afterwards, but it stays hidden once the rebate
        // has been claimed.
        _tipLab->setVisible(false);
    } else {
        _getBtn->setContent("领取");
        _tipLab->setVisible(true);
        EnableUtils::setButtonEnable(_getBtn, _costJade >= _needCostJade);
    }
    setBar(_costJade);
    writeDesc();
}

void CouponsPanel::onClaim() {
    if (!ConfigInfo::ISNET) {
        TextAlert::showTextTips("离线模式无法连接服务器");
        return;
    }
    LoadingSpinner::show();
    // Copied now, because the reply may come when the panel and its members are gone.
    const int returned = _returnJade;
    UrlLoaderService::rcvCoupons([alive = std::weak_ptr<int>(_alive), this, returned](const nlohmann::json&) {
        LoadingSpinner::hide();
        // The server's answer carries no balance: the rebate is added here.
        auto& my = GameUtils::myInfo();
        my.setDiamond(my.diamond() + returned);
        TextAlert::showTextTips("获得勾玉" + std::to_string(returned));
        // Only the button needs the panel; the jade and the message above are dealt with even if
        // it was closed meanwhile.
        if (alive.expired()) return;
        _getBtn->setContent("已领取");
        EnableUtils::setButtonEnable(_getBtn, false);
    });
}

void CouponsPanel::dispose() {
    // Expires the token held by pending replies, so a late one leaves the panel alone; applyInfo
    // would otherwise use the button released below.
    _alive.reset();
    if (_getBtn) _getBtn->removeEventListener(_getListener);
    _getBtn.reset();
    GameEventSubPanel::dispose();
}

}  // namespace varnholt
