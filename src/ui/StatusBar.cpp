/*
 * Builds the bar's widgets at fixed positions and keeps the changing ones in step with
 * GameUtils::myInfo(). The constructor lays out the parts, fills them through the update methods
 * and then ties each of those methods to one change event. An update reads the player state afresh
 * and takes nothing from the event, so it can run at any time once its widget exists. The
 * listeners hold a bare this and are bound to _alive, which ends with the bar.
 */
#include "ui/StatusBar.h"

#include <string>

#include "data/info/HeroInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/display/DisplayEvent.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "ui/GameEventStatusView.h"
#include "ui/GamePrompts.h"
#include "ui/IconNumLabel.h"
#include "ui/MyInfoPanel.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/SmallWidgets.h"
#include "ui/detail/LevelProgress.h"
#include "ui/detail/LoadedArt.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
}  // namespace

StatusBar::StatusBar() {
    auto& my = GameUtils::myInfo();
    _inner = std::make_shared<engine::Sprite>();
    addChild(_inner);

    _headFrame = std::make_shared<Scale9ImageBtn>(260, 84, Scale9ImageFactory::getMyStatusBGTexture());
    _inner->addChild(_headFrame);
    // Each tap builds a new panel. The handler drops its own pointer right after show(), so the
    // panel lives on only through whatever show() hands it to.
    _headFrame->addEventListener(engine::DisplayEvent::TRIGGERED, [](engine::Event&) {
        std::make_shared<MyInfoPanel>()->show();
    });

    _nickName = TM::createCommonLab(150, 30, 24, my.nickName);
    _nickName->setHAlign(engine::HAlign::LEFT);
    _nickName->setAutoSize(engine::TextFieldAutoSize::Horizontal);
    _nickName->setPos(85, 13);
    _inner->addChild(_nickName);

    _levelBar = std::make_shared<LevelBar>();
    _levelBar->setPos(120, 53);
    // The bar lies within the 260 × 84 area of the head frame; if it took touches, it would catch
    // taps meant for the frame.
    _levelBar->setTouchable(false);
    _inner->addChild(_levelBar);

    _gold = std::make_shared<IconNumLabel>("icon_coin", 165, 42);
    _gold->setPos(297, 19);
    _gold->setTouchable(false);
    _inner->addChild(_gold);

    _ap = std::make_shared<IconNumLabel>("icon_people", 124, 42);
    _ap->setPos(675, 19);
    _inner->addChild(_ap);
    // The tap area has the size and place of the stamina label and is added after it, so it lies
    // on top and takes the taps.
    _apTap = TM::createAlphaGameBtn(124, 42);
    _apTap->setPos(_ap->x(), _ap->y());
    _inner->addChild(_apTap);
    _apTap->addEventListener(engine::DisplayEvent::TRIGGERED, [](engine::Event&) {
        GamePrompts::showApNotEnoughPanel("主公，");
    });

    // Runs before the jade label, the plus and the event marks are added, so the first head lies
    // below them in child order.
    updateHead();

    _diamond = std::make_shared<IconNumLabel>("icon_diamond", 160, 42, true);
    _diamond->setPos(492, 19);
    addChild(_diamond);
    auto toCashShop = [](engine::Event&) { QelPanelManager::setPanelState(QelPanelManager::STATE_CASH_SHOP); };
    _diamond->addEventListener(engine::DisplayEvent::TRIGGERED, toCashShop);

    // Without the texture there is no plus: plusBtn() stays null, the jade label keeps its own
    // text room, and a tap on that label still leads to the cash shop.
    if (auto texture = detail::loadedTexture(TM::ATLAS_MAIN_UI, "加", "StatusBar")) {
        _plus = std::make_shared<GameBtn>(std::move(texture));
        _plus->setPos(615, 18);
        // From 492 to 615 there are 123 px; the text's left inset and its margin come off that.
        addChild(_plus);
        // The plus lies over the jade plate's right end: the amount stays left of it.
        _diamond->setTextRoom(_plus->x() - _diamond->x() - IconNumLabel::TEXT_LEFT - IconNumLabel::TEXT_MARGIN);
        _plus->addEventListener(engine::DisplayEvent::TRIGGERED, toCashShop);
    }

    _events = std::make_shared<GameEventStatusView>();
    _events->setPos(220, 4);
    _events->setTouchable(false);
    addChild(_events);

    // The events report later changes, so the first values are written here. None of these calls
    // checks its widget for null, so they must come after all the widgets are made.
    updateGold();
    updateDiamond();
    updateExp();
    updateAP();

    // The player state keeps the listeners, so they get a weak owner: _alive goes with the bar,
    // and the bare this must not be used after that. The helper's references serve inside the
    // constructor alone, while the stored listener copies fn.
    const std::weak_ptr<const void> owner = _alive;
    auto on = [&my, &owner](const char* name, auto fn) {
        my.addEventListener(name, owner, [fn](engine::Event&) { fn(); });
    };
    on(MyEvent::GOLD_CHANGE, [this] { updateGold(); });
    on(MyEvent::DIAMOND_CHANGE, [this] { updateDiamond(); });
    on(MyEvent::EXP_CHANGE, [this] { updateExp(); });
    on(MyEvent::AP_CHANGE, [this] { updateAP(); });
    on(MyEvent::MAIN_HERO_CHANGE, [this] { updateHead(); });
}

StatusBar::~StatusBar() = default;

void StatusBar::updateGold() { _gold->setText(GameUtils::myInfo().getGoldView()); }

void StatusBar::updateDiamond() { _diamond->setText(GameUtils::myInfo().getDiamondView()); }

void StatusBar::updateExp() {
    const auto& my = GameUtils::myInfo();
    const auto p = detail::playerLevelProgress(my.level(), my.exp());
    // The bar's own rule is into / needed; the top level is shown full.
    if (p.needed > 0)
        _levelBar->update(my.level(), p.into, p.needed);
    else
        _levelBar->update(my.level(), 1, 1);
}

void StatusBar::updateAP() {
    const auto& my = GameUtils::myInfo();
    _ap->setText(std::to_string(my.curAP()) + "/" + std::to_string(my.maxAP()));
}

void StatusBar::updateHead() {
    // Null on the first call. Later the old head has to leave first, or it would stay on the bar
    // beneath the new one.
    if (_head) _head->removeFromParent(true);
    const auto& my = GameUtils::myInfo();
    // Without a main hero the icon gets grade 0.
    _head = std::make_shared<HeroIcon>(my.headHeroID(), HeroIcon::SIZE_L, false, false, false,
                                       my.mainHero ? my.mainHero->grade() : 0);
    _head->setTouchable(false);
    _head->setPos(7, 7);
    // On top of what the bar holds at this moment, as a new head is laid.
    addChild(_head);
}

}  // namespace varnholt
