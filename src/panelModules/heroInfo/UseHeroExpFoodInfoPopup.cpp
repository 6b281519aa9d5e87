/*
 * Builds the pill popup around one hero and keeps its figures current while pills are fed. The
 * constructor lays out all the parts and fills them once; from then on the hero's level event
 * refreshes level and values, and its experience event refreshes the bar. `unwatch` ends this from
 * either `dispose` or the destructor. A null hero gives a popup without listeners or filled-in
 * values.
 */
#include "panelModules/heroInfo/UseHeroExpFoodInfoPopup.h"

#include "data/gameConst/ShopItemConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/event/HeroEvent.h"
#include "managers/TextureManager.h"
#include "panelModules/heroInfo/HeroExpFoodItemInfoView.h"
#include "panelModules/heroInfo/HeroLevelRules.h"
#include "panelModules/heroList/HeroInfosContainer.h"
#include "toolkit/slComponent/PopupManager.h"
#include "tutorial/TutorialLogic.h"
#include "ui/SmallWidgets.h"
#include "ui/icon/Icons.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr double kLeft = 28, kTop = 50;
constexpr double kRule = 550;
constexpr double kPillsY = 180;
}  // namespace

UseHeroExpFoodInfoPopup::UseHeroExpFoodInfoPopup(std::shared_ptr<HeroInfo> hero)
    : InfoPopup("经验丹", W, H), _hero(std::move(hero)) {
    const std::weak_ptr<const void> owner = _alive;
    if (_hero) {
        // The callbacks use `_heroLine` and `_expBar`, which are created further down, so nothing
        // in between may change the hero's level or experience.
        _levelL = _hero->addEventListener(HeroEvent::LEVEL_CHANGE, owner, [this](engine::Event&) {
            _heroLine->updateLv();
            _heroLine->updateAtkHP();
        });
        _expL = _hero->addEventListener(HeroEvent::EXP_CHANGE, owner, [this](engine::Event&) { updateBar(); });
    }
    const int heroId = _hero ? _hero->id() : 0;
    _icon = std::make_shared<HeroIcon>(heroId, HeroIcon::SIZE_L, false, false, false, _hero ? _hero->grade() : 0);
    _icon->setPos(kLeft, kTop);
    addChild(_icon);

    _heroLine = std::make_shared<HeroInfosContainer>(_hero);
    _heroLine->setPos(kLeft - 4, kTop + 28 - (92 - 70) / 2.0);
    addChild(_heroLine);

    _expBar = std::make_shared<ExpBar>(104);
    _expBar->setPos(W - kLeft - 104, kTop + 8);
    addChild(_expBar);

    auto rule = TM::getHTwoLine(kRule);
    rule->setPos((W - kRule) / 2, kTop + 100);
    addChild(rule);

    const int ids[2] = {ShopItemConst::EXP_FOOD_ID, ShopItemConst::EXP_FOOD_PRO_ID};
    for (std::size_t i = 0; i < 2; ++i) {
        _pills[i] = std::make_shared<HeroExpFoodItemInfoView>(ids[i], _hero);
        const double slot = W / 2.0;
        // Each pill is centred in its half of the popup: the halves are 295 wide, so the second
        // pill sits exactly 295 to the right of the first.
        _pills[i]->setPos(slot * double(i) + (slot - HeroExpFoodItemInfoView::WIDTH) / 2, kPillsY);
        addChild(_pills[i]);
    }

    if (_hero) {
        _heroLine->updateName();
        _heroLine->updateLv();
        _heroLine->updateAtkHP();
    }
    // The listeners report later changes only, so the starting state has to be written here.
    updateBar();
    buildCloseBtn();
}

UseHeroExpFoodInfoPopup::~UseHeroExpFoodInfoPopup() { unwatch(); }

void UseHeroExpFoodInfoPopup::unwatch() {
    if (!_hero) return;
    _hero->removeEventListener(_levelL);
    _hero->removeEventListener(_expL);
    // The handles are emptied because `_hero` is kept, and the destructor runs this again after
    // `dispose`.
    _levelL = _expL = {};
}

void UseHeroExpFoodInfoPopup::updateBar() {
    if (_hero) _expBar->setPercent(HeroLevelRules::levelRatio(*_hero));
}

void UseHeroExpFoodInfoPopup::show() {
    PopupManager::show(std::dynamic_pointer_cast<IPopupable>(shared_from_this()), false, true, false, true);
}

// Left empty on purpose of the override: a touch arriving here has no effect on the popup.
void UseHeroExpFoodInfoPopup::onTouch(const engine::TouchEvent&) {}

void UseHeroExpFoodInfoPopup::hide() {
    // Holds the popup until the tutorial call is done, as the base `hide` may release the last
    // other reference.
    const auto self = shared_from_this();
    InfoPopup::hide();
    TutorialLogic::showNextStep();
}

void UseHeroExpFoodInfoPopup::dispose() {
    _alive.reset();
    unwatch();
    InfoPopup::dispose();
}

}  // namespace varnholt
