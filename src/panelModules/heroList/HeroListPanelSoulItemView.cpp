/*
 * Shows one stack of hero souls and carries out the action it allows. updateContent() binds the
 * row to its stack through listenTo(), and each count change then renews the number and the choice
 * between three buttons and a tip. Recruiting goes through recruit() to recruitSucceeded(),
 * directly in the tutorial and after the server's reply otherwise. The reply may come after the
 * row is gone, so it holds the stack strongly and the row only weakly.
 */
#include "panelModules/heroList/HeroListPanelSoulItemView.h"

#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/BonusConst.h"
#include "data/gameConst/HeroConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/HeroPool.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/event/HeroSoulEvent.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/heroList/HeroInfosContainer.h"
#include "panelModules/heroList/HeroListOrder.h"
#include "panelModules/heroList/LianhuaPopupPanel.h"
#include "panelModules/mainMenu/MainMenuTips.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "tutorial/TutorialLogic.h"
#include "ui/LoadingSpinner.h"
#include "ui/TextAlert.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"
#include "data/info/detail/RecordFields.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using Q = QelPanelManager;
using Kind = HeroListOrder::SoulAction::Kind;

// Only the starting x of the name label; updateContent() moves it to the right of the circle.
constexpr double kTextX = 132;

// The new hero's server id as the reply sends it: a whole number in range.
std::optional<int> replySid(const nlohmann::json& data) {
    const auto v = detail::numberOf(detail::recordField(data, "heroSid"));
    // The range is checked before the conversion, since a double outside int's range has no
    // defined int value. 12.0 gives 12, while 12.5, -1 and 2147483648 give nothing; NaN fails the
    // trunc comparison and is refused as well.
    if (!v || std::trunc(*v) != *v || *v < 0 || *v > std::numeric_limits<int>::max()) return std::nullopt;
    return detail::truncToInt(*v);
}

}  // namespace

HeroListPanelSoulItemView::HeroListPanelSoulItemView(std::shared_ptr<HeroSoulInfo> info) : _info(std::move(info)) {}

void HeroListPanelSoulItemView::setInfo(std::shared_ptr<HeroSoulInfo> info) {
    if (info == _info) return;
    _info = std::move(info);
    // The list hides whole lines: a row is on show when its line is.
    markChanged(parent() && parent()->visible());
}

void HeroListPanelSoulItemView::buildContent() {
    _circle = TM::createImage(TM::ATLAS_MAIN_UI, "列表页面武器底图");
    _circle->setPos(96, 14);
    addChild(_circle);
    _nameLab = std::make_shared<GameLab>(150, 24, "", TM::DEFAULT_FONT, 18, TM::COLOR_BROWN);
    _nameLab->setBold(true);
    _nameLab->setHAlign(engine::HAlign::LEFT);
    _nameLab->setPos(kTextX, 20);
    _nameLab->setTouchable(false);
    addChild(_nameLab);
    _countLab = std::make_shared<GameLab>(150, 24, "", TM::DEFAULT_FONT, 18, TM::COLOR_BROWN);
    _countLab->setHAlign(engine::HAlign::LEFT);
    _countLab->setPos(100, 54);
    _countLab->setTouchable(false);
    addChild(_countLab);

    // Three buttons in one place, at most one shown, and the tip there instead.
    _recruitBtn = TM::createLab3BtnS("招 募");
    _evoBtn = TM::createLab3BtnS("进 阶");
    _refineBtn = TM::createLab3BtnS("炼 化");
    for (const auto& button : {_recruitBtn, _evoBtn, _refineBtn}) {
        button->setPos(W - button->width() - 14, (H - button->height()) / 2);
        // Hidden from the start, so no button shows before updateAction() has chosen one.
        button->setVisible(false);
        addChild(button);
    }
    _recruitL = _recruitBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { recruit(); });
    _evoL = _evoBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { openEvolution(); });
    _refineL = _refineBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { openRefining(); });
    // Made last: updateAction() takes an existing tip label as the sign that the buttons exist
    // too.
    _tipLab = std::make_shared<GameLab>(130, 50, "", TM::DEFAULT_FONT, 18, TM::COLOR_RED);
    _tipLab->setHAlign(engine::HAlign::CENTER);
    _tipLab->setVAlign(engine::VAlign::CENTER);
    _tipLab->setPos(W - 130 - 8, (H - 50) / 2.0);
    _tipLab->setTouchable(false);
    _tipLab->setVisible(false);
    addChild(_tipLab);
}

void HeroListPanelSoulItemView::updateContent() {
    listenTo(_info);
    setIcon(std::make_shared<HeroIcon>(_info->id(), HeroIcon::SIZE_L, true, true));
    const auto& sds = _info->sds();
    if (_typeIcon) removeChild(_typeIcon.get(), true);
    // Without a static row the hero counts as a warrior and the name below is just "魂魄".
    const int type = sds ? sds->type() : HeroConst::TYPE_WARRIOR;
    _typeIcon = TM::createImage(TM::ATLAS_MAIN_UI, HeroInfosContainer::typeIconName(type));
    // Centres the type icon on the circle. With the circle at x 96 and 40 wide, an icon 30 wide
    // lands at 96 + (40 - 30) / 2 = 101, and the name label below at 96 + 40 + 6 = 142.
    _typeIcon->setPos(_circle->x() + (_circle->width() - _typeIcon->width()) / 2,
                      _circle->y() + (_circle->height() - _typeIcon->height()) / 2);
    addChild(_typeIcon);
    _nameLab->setText((sds && sds->name() ? *sds->name() : "") + "魂魄");
    _nameLab->setX(_circle->x() + _circle->width() + 6);
    updateCount();
    updateAction();
}

// _listened is kept apart from _info because setInfo() has already replaced _info when this runs,
// and the handle must be taken off the stack it was added to. The early return keeps a redraw of
// the same stack from adding a second listener. Null just stops listening.
void HeroListPanelSoulItemView::listenTo(const std::shared_ptr<HeroSoulInfo>& soul) {
    if (_listened == soul) return;
    if (_listened) _listened->removeEventListener(_countL);
    _listened = soul;
    if (!soul) return;
    _countL = soul->addEventListener(HeroSoulEvent::COUNT_CHANGE, [this](engine::Event&) {
        updateCount();
        updateAction();
    });
}

void HeroListPanelSoulItemView::updateCount() {
    if (_info && _countLab) _countLab->setText("数量: " + std::to_string(_info->count()));
}

// Hides all buttons and the tip first, then shows the one that HeroListOrder::soulAction() picks
// from the stack and the owned hero, which may be null. Starting from nothing shown keeps the
// shared place from holding two of them when the action changes with the count.
void HeroListPanelSoulItemView::updateAction() {
    if (!_info || !_tipLab) return;
    for (const auto& button : {_recruitBtn, _evoBtn, _refineBtn}) button->setVisible(false);
    _tipLab->setVisible(false);
    const auto owned = GameUtils::myInfo().getHero(_info->id());
    const auto action = HeroListOrder::soulAction(*_info, owned.get());
    switch (action.kind) {
        case Kind::RECRUIT: _recruitBtn->setVisible(true); break;
        case Kind::EVOLVE:
            _evoBtn->setContent("进阶");
            _evoBtn->setVisible(true);
            break;
        case Kind::REFINE: _refineBtn->setVisible(true); break;
        case Kind::TIP:
            _tipLab->setText(action.tip);
            _tipLab->setVisible(true);
            break;
    }
}

void HeroListPanelSoulItemView::onBackgroundTap() {
    // Outside the tutorial a tap on the background does nothing; the buttons and the icon have
    // their own handlers.
    if (TutorialLogic::isInTutorial()) recruit();
}

void HeroListPanelSoulItemView::onIconTap() {
    if (!_info) return;
    if (TutorialLogic::isInTutorial()) {
        recruit();
        return;
    }
    // An owned hero opens with its real data and the line-up's ids; for one not owned, a hero is
    // created from the soul's id and shown with an empty id list.
    if (auto owned = GameUtils::myInfo().getHero(_info->id())) {
        Q::setPanelState(Q::STATE_HERO_INFO,
                         HeroInfoStateData{owned, GameUtils::myInfo().workingHeroIDList(), true, true});
    } else {
        Q::setPanelState(Q::STATE_HERO_INFO, HeroInfoStateData{HeroPool::createNewHero(_info->id(), 0), {}, false, false});
    }
}

void HeroListPanelSoulItemView::recruit() {
    if (!_info || TutorialLogic::timeLock()) return;
    // shared_from_this() needs the row to be owned by a shared_ptr, so recruit() must not be
    // called on a row created any other way.
    const auto self = std::static_pointer_cast<HeroListPanelSoulItemView>(shared_from_this());
    if (TutorialLogic::isInTutorial()) {
        // The hero is given before the tutorial moves on, so the next step already finds it with
        // the player.
        recruitSucceeded(_info, 0, self);
        TutorialLogic::showNextStep();
        return;
    }
    if (!ConfigInfo::ISNET) {
        TextAlert::showTextTips("离线模式无法连接服务器");
        return;
    }
    LoadingSpinner::show();
    // The request keeps no row alive: the list may release it while the reply is on its way. The
    // stack is captured by shared_ptr, so the result is still applied to the player's data.
    const std::weak_ptr<HeroListPanelSoulItemView> row = self;
    UrlLoaderService::heroSoulExchange(
        _info->id(),
        [soul = _info, row](const nlohmann::json& data) {
            const auto sid = replySid(data);
            // Without a usable server id neither the souls nor the hero change, and the spinner
            // must come down here because recruitSucceeded() is not reached.
            if (!sid) {
                engine::trace("[hero souls] a recruit reply without a whole-number heroSid for hero " +
                              std::to_string(soul->id()) + ": nothing applied");
                LoadingSpinner::hide();
                return;
            }
            recruitSucceeded(soul, *sid, row);
        },
        [](const nlohmann::json&) { LoadingSpinner::hide(); });
}

void HeroListPanelSoulItemView::recruitSucceeded(const std::shared_ptr<HeroSoulInfo>& soul, int heroSid,
                                                 const std::weak_ptr<HeroListPanelSoulItemView>& row) {
    // Taking the souls can refill the soul list and release this row: it is
    // held until the end, and its action area is left alone once released.
    const auto keep = row.lock();
    LoadingSpinner::hide();
    auto& my = GameUtils::myInfo();
    // The stack is looked up anew, as it may have left the player's data since the request; then
    // no souls are taken and the hero is still given.
    if (my.getHeroSoul(soul->id())) my.removeHeroSoul(soul->id(), soul->exchangeNeeded());
    GameUtils::addBonus(BonusConst::TYPE_HERO, soul->id(), heroSid);
    // Asked only after the souls are taken, so that the answer reflects what the remaining stacks
    // allow.
    if (!MainMenuTips::isHeroSoulExChangeTip()) {
        MyEvent event(MyEvent::ALL_SOUL_EXCHANGED);
        my.dispatchEvent(event);
    }
    if (keep && !keep->disposed()) keep->updateAction();
}

void HeroListPanelSoulItemView::openEvolution() {
    if (!_info) return;
    // Passes the player's own hero object; if the hero is not owned, nothing opens.
    if (auto owned = GameUtils::myInfo().getHero(_info->id())) Q::setPanelState(Q::STATE_HERO_EVO, owned);
}

void HeroListPanelSoulItemView::openRefining() {
    if (!_info) return;
    std::make_shared<LianhuaPopupPanel>(_info)->show();
}

void HeroListPanelSoulItemView::dispose() {
    if (disposed()) return;
    // The count listener captures this row and the stack can outlive it, so it has to come off
    // here.
    listenTo(nullptr);
    // The three buttons are created together in buildContent(), so testing one covers them all.
    if (_recruitBtn) {
        _recruitBtn->removeEventListener(_recruitL);
        _evoBtn->removeEventListener(_evoL);
        _refineBtn->removeEventListener(_refineL);
    }
    HeroListRow::dispose();
}

}  // namespace varnholt
