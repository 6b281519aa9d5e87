/*
 * Shows one kind of experience pill with its name, gain, icon and held count, and feeds one pill
 * to the given hero at each press of its button. A press passes the guards in onUseBtn, then
 * either succeeds locally or sends a request whose reply does the same work. Both ways split that
 * work in two: feed changes the hero and the player's stock, showFed changes only this view. The
 * view keeps its own count, read once at construction, so the two halves must each take off one
 * pill.
 */
#include "panelModules/heroInfo/HeroExpFoodItemInfoView.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/HeroInfo.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/heroInfo/HeroLevelRules.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "tutorial/TutorialLogic.h"
#include "ui/LoadingSpinner.h"
#include "ui/TextAlert.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;

// An id without a shop row counts as 0 experience: the label then reads "+0" and feeding adds
// nothing.
int pillExp(int pillId) {
    const auto row = StaticData::getShopItem(pillId);
    return row ? row->exp() : 0;
}

// The pill taken in by the hero and out of the player's stock.
void feed(HeroInfo& hero, int pillId) {
    hero.setExp(hero.exp() + pillExp(pillId));
    // The count stops at 0, and a missing stack is skipped although the hero has already gained
    // the experience.
    if (auto stack = GameUtils::myInfo().getShopItem(pillId)) stack->setCount(std::max(0, stack->count() - 1));
}

// Reads the width at the moment of the call, so an item must have its content and size first; one
// as wide as the view lands at x 0.
template <class T>
void centre(T& item, double y) {
    item.setPos((HeroExpFoodItemInfoView::WIDTH - item.width()) / 2, y);
}
}  // namespace

HeroExpFoodItemInfoView::HeroExpFoodItemInfoView(int pillId, std::shared_ptr<HeroInfo> hero)
    : _pillId(pillId), _hero(std::move(hero)), _count(GameUtils::myInfo().getShopItemCount(pillId)) {
    const auto row = StaticData::getShopItem(pillId);
    auto name = TM::createCommonYellowLab(WIDTH, 26, 20, row ? row->name().value_or("") : "");
    name->setHAlign(engine::HAlign::CENTER);
    centre(*name, 0);
    addChild(name);

    auto expRow = std::make_shared<HBox>();
    expRow->setSpacing(2);
    auto expIcon = TM::createImage(TM::ATLAS_MAIN_UI, "经验icon");
    auto expLab = std::make_shared<GameLab>(10, 18, "+" + std::to_string(pillExp(pillId)), TM::DEFAULT_FONT, 14,
                                            TM::COLOR_BROWN);
    // The label starts 10 wide and grows to its text, before the row is measured for centring.
    expLab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    expRow->add(expIcon, expLab);
    centre(*expRow, 30);
    addChild(expRow);

    auto icon = std::make_shared<ShopItemIcon>(pillId);
    centre(*icon, 58);
    addChild(icon);

    _countLab = std::make_shared<GameLab>(WIDTH, 18, "", TM::DEFAULT_FONT, 14, TM::COLOR_BROWN);
    _countLab->setHAlign(engine::HAlign::CENTER);
    _countLab->setPos(0, icon->y() + icon->height() + 6);
    addChild(_countLab);

    _useBtn = TM::createLab3Btn("使用");
    _useBtn->setScale(0.8);
    _useBtn->setPos((WIDTH - _useBtn->width() * 0.8) / 2, _countLab->y() + 24);
    addChild(_useBtn);
    _useL = _useBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onUseBtn(); });
    // Needs both the label and the button, so it comes after they are built.
    updateUseBtn();
}

HeroExpFoodItemInfoView::~HeroExpFoodItemInfoView() {
    if (_useBtn) _useBtn->removeEventListener(_useL);
}

void HeroExpFoodItemInfoView::updateUseBtn() {
    EnableUtils::setButtonEnable(_useBtn, _count > 0);
    _countLab->setText("拥有数量:" + std::to_string(_count));
}

void HeroExpFoodItemInfoView::onUseBtn() {
    if (!_hero || _count <= 0) return;
    if (HeroLevelRules::refuseAtLevelCap(_hero)) return;
    if (TutorialLogic::timeLock()) return;
    // When this returns true the press is finished and no request goes out.
    if (GameUtils::applyWithoutServer([this] { succeed(); })) return;
    LoadingSpinner::show();
    // The reply holds the hero and the pill id by value, so feeding never touches this view.
    const auto hero = _hero;
    const int pill = _pillId;
    // A popup gone meanwhile (a screen switch) leaves the hero fed all the same.
    UrlLoaderService::useHeroExpFood(pill, hero->sid(),
                                     screenReply(
                                         _alive, [hero, pill](const nlohmann::json&) { feed(*hero, pill); },
                                         [this](const nlohmann::json&) { showFed(); }));
}

void HeroExpFoodItemInfoView::succeed() {
    LoadingSpinner::hide();
    feed(*_hero, _pillId);
    showFed();
}

void HeroExpFoodItemInfoView::showFed() {
    const int exp = pillExp(_pillId);
    // With 3 held, the label goes to 2; at 0 the button is disabled.
    _count = std::max(0, _count - 1);
    updateUseBtn();
    const auto& row = _hero->sds();
    TextAlert::showTextTips((row ? row->name().value_or("") : "") + "经验增加" + std::to_string(exp));
}

void HeroExpFoodItemInfoView::dispose() {
    // Dropped first, so that a later reply no longer reaches showFed through the raw this.
    _alive.reset();
    if (_useBtn) _useBtn->removeEventListener(_useL);
    engine::Sprite::dispose();
}

}  // namespace varnholt
