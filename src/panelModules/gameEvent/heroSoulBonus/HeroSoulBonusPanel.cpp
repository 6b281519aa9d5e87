/*
 * Shows the heroes featured in the soul draw, the price per draw and the draw button. Online, the
 * constructor hides the button and price and requests the draw's data; loadInfo then reveals them
 * and rebuilds the row of icons. A draw goes through the shared jade request with the last loaded
 * price, and its reply credits the souls to the player without touching the panel.
 */
#include "panelModules/gameEvent/heroSoulBonus/HeroSoulBonusPanel.h"

#include "data/config/ConfigInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ActivitySDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/gameEvent/detail/JadeRequest.h"
#include "panelModules/gameEvent/heroSoulBonus/BonusSoulIcon.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

constexpr double kTopX = 115, kTopY = 58, kTopW = 650, kTopH = 175;
constexpr double kBarX = 35, kBarY = 335, kBarW = 730, kBarH = 130;

}  // namespace

HeroSoulBonusPanel::HeroSoulBonusPanel(int activityId) : GameEventSubPanel(activityId) {
    place(Scale9ImageFactory::getActivityHollowBG(830, 495), -15, -5);
    _frame2 = Scale9ImageFactory::getActivityIndexBarBG(int(kTopW), int(kTopH));
    place(_frame2, kTopX, kTopY);
    auto title = std::make_shared<GameLab>(int(kTopW), 32, "今日热门", TM::DEFAULT_FONT, 24, TM::COLOR_BROWN);
    place(title, kTopX, kTopY + 10);

    auto desc = std::make_shared<GameLab>(int(kTopW), 30, GameUtils::toNNNNTxt(_sds ? _sds->desc().value_or("") : ""),
                                          TM::DEFAULT_FONT, 18, TM::COLOR_BROWN, false, 10);
    desc->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    // The text is centred under the top frame and then moved 60 to the right. The width is read
    // after auto-sizing: a text 400 wide starts at 115 + 125 + 60 = 300.
    place(desc, kTopX + (kTopW - desc->width()) / 2 + 60, kTopY + kTopH + 20);

    place(Scale9ImageFactory::getActivityBrownBG(int(kBarW), int(kBarH)), kBarX, kBarY);
    // The lady leans in before the bar.
    if (auto diaochan = TM::createImage(TM::ATLAS_MAIN_UI, "貂蝉")) place(diaochan, -50, 150);
    _getBtn = TM::createLab7Btn("抽奖");
    _getBtn->setPos(kBarX + (kBarW - _getBtn->width()) / 2, kBarY + (kBarH - _getBtn->height()) / 2 + 14);
    _getL = _getBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onDraw(); });
    addChild(_getBtn);
    _jadeIcon = TM::createImage(TM::ATLAS_MAIN_UI, "icon_diamond_s");
    double labX = _getBtn->x();
    const double labY = _getBtn->y() - 30;
    if (_jadeIcon) {
        // The icon is centred on the 28 high price label, so an icon 20 high sits 4 lower than the
        // label's top. Without the icon the price starts at the button's left edge.
        place(_jadeIcon, _getBtn->x(), labY + (28 - _jadeIcon->height()) / 2);
        labX += _jadeIcon->width() + 4;
    }
    _costLab = std::make_shared<GameLab>(150, 28, "", TM::DEFAULT_FONT, 20, 0xFFF04F);
    _costLab->setHAlign(engine::HAlign::LEFT);
    place(_costLab, labX, labY);

    if (!ConfigInfo::ISNET) {
        _costLab->setText(std::to_string(_costJade) + "/次");
        return;
    }
    // The price is not known before the reply, so nothing can be drawn until loadInfo shows these
    // again. The jade icon may be null, hence the check.
    for (const auto& hidden : std::vector<std::shared_ptr<engine::DisplayObject>>{_getBtn, _costLab, _jadeIcon})
        if (hidden) hidden->setVisible(false);
    LoadingSpinner::show();
    UrlLoaderService::getExtraSoulsInfo(screenReply(_alive, [this](const nlohmann::json& data) { loadInfo(data); }));
}

HeroSoulBonusPanel::~HeroSoulBonusPanel() = default;

// Can run again with fresh data: the price is overwritten and the icons are replaced, while the
// box is created once and kept.
void HeroSoulBonusPanel::loadInfo(const nlohmann::json& data) {
    LoadingSpinner::hide();
    // The spinner is hidden first, so it goes away even if the panel has been disposed; after that
    // _boxView must not be created anew.
    if (_disposed) return;
    for (const auto& shown : std::vector<std::shared_ptr<engine::DisplayObject>>{_getBtn, _costLab, _jadeIcon})
        if (shown) shown->setVisible(true);
    _costJade = detail::recordInt(data, "costJade");
    _costLab->setText(std::to_string(_costJade) + "/次");
    EnableUtils::setButtonEnable(_getBtn, true);
    _getBtn->setContent("抽奖");
    if (!_boxView) {
        _boxView = std::make_shared<HBox>();
        _boxView->setSpacing(60);
        _boxView->setTouchable(false);
        addChild(_boxView);
    }
    // Box and _icons hold the same icons, so both are emptied before refilling; otherwise old
    // candidates would stay beside the new ones.
    _boxView->removeAll(true);
    _icons.clear();
    const auto& souls = detail::recordField(data, "extraSouls");
    int strangers = 0;
    if (souls.is_array())
        for (const auto& entry : souls) {
            // A candidate the tables lack has no icon or name to show.
            const int heroId = detail::recordInt(entry, "id");
            if (!StaticData::hasRow("hero", heroId)) {
                ++strangers;
                continue;
            }
            // A candidate of type 1 gets the new-hero badge.
            auto icon = std::make_shared<BonusSoulIcon>(heroId, detail::recordInt(entry, "type") == 1);
            _icons.push_back(icon);
            _boxView->add(icon);
        }
    detail::traceLeftOut("[hero-soul draw]", strangers, "candidates", "hero");
    // Three icons 70 wide with gaps of 60 take 330, which puts the row at 115 + (650 - 330) / 2 =
    // 275.
    _boxView->setPos(kTopX + (kTopW - _boxView->width()) / 2, kTopY + 50);
    // The names come after the row is placed: they are wider than the icons and must not enter the
    // width it is centred by.
    for (const auto& icon : _icons) icon->showName();
}

// Neither callback captures the panel, so a reply that arrives after it is closed can still credit
// the souls.
void HeroSoulBonusPanel::onDraw() {
    detail::sendPaidWithJade(
        _costJade, [](UrlLoaderService::Callback onSuc) { UrlLoaderService::drawExtraSouls(std::move(onSuc)); },
        [](const nlohmann::json& data) { GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(data)); });
}

void HeroSoulBonusPanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    // From here on the guarded info reply finds no living panel and is dropped.
    _alive.reset();
    if (_getBtn) _getBtn->removeEventListener(_getL);
    _icons.clear();
    _boxView.reset();
    _frame2.reset();
    GameEventSubPanel::dispose();
}

}  // namespace varnholt
