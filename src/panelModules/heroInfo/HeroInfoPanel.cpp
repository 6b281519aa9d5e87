/*
 * Runs the hero details screen in two steps: the constructor lays out the controls that need no
 * hero, then initData() binds one hero, adds its card, set lines and skill areas, and fills the
 * rest. From then on the hero's events call the update methods, which read _hero afresh. Taps open
 * popups or switch the panel state. A change of main hero is applied locally first and put back if
 * the server refuses. _alive ties these callbacks to the panel's life: listeners and delayed calls
 * hold it weakly, and dispose() resets it before anything else.
 */
#include "panelModules/heroInfo/HeroInfoPanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HeroConst.h"
#include "data/gameConst/ItemConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/event/HeroEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/animation/DelayedCall.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/heroEvo/HeroEvoPanel.h"
#include "panelModules/heroInfo/HeroInfoBlockTitle.h"
#include "panelModules/heroInfo/HeroInfoDetailPanel.h"
#include "panelModules/heroInfo/HeroInfoItemIcon.h"
#include "panelModules/heroInfo/HeroInfoMSkillArea.h"
#include "panelModules/heroInfo/HeroInfoSetLab.h"
#include "panelModules/heroInfo/HeroInfoSkillArea.h"
#include "panelModules/heroInfo/HeroLevelRules.h"
#include "panelModules/heroInfo/UseHeroExpFoodInfoPopup.h"
#include "panelModules/selectHeroInList/LineUpSnapshot.h"
#include "panelModules/selectHeroInList/SelectHeroInListPanel.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "tutorial/TutorialLogic.h"
#include "ui/ConfirmPanel.h"
#include "ui/HeroCard.h"
#include "ui/LoadingSpinner.h"
#include "ui/SmallWidgets.h"
#include "ui/components/AddNumEffect.h"
#include "ui/components/infoPopup/ItemInfoPopup.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using Q = QelPanelManager;

const std::string kChangeBtHero = "/Hero/changeBtHero";

// The right column: five sections under their title plates.
constexpr double kColX = 310;
constexpr double kColW = 610;
constexpr double kInfoY = 78;
constexpr double kLevelY = 114;
constexpr double kValuesY = 160;
constexpr double kEquipY = 200;
constexpr double kSlotsY = 238;
constexpr double kSlotStep = 84;
constexpr double kSkillX = 350;
constexpr double kMSkillY = 338;
constexpr double kSetsY = 444;
constexpr double kSetCellW = 100;
constexpr double kSetCellH = 30;
constexpr double kValueStep = 200;
constexpr double kLevelBarScale = 1.2;
constexpr double kLevelBarW = 90;
// Indexed by slot, 0 to 3. The two ring slots share a type, so code that must tell them apart goes
// by the index.
constexpr int kSlotTypes[4] = {ItemConst::TYPE_WEAPON, ItemConst::TYPE_ARMOR, ItemConst::TYPE_RING,
                               ItemConst::TYPE_RING};

double dx() { return GameConstData::getDetalX(); }
// Worked out at each call rather than stored as a constant, since the offset comes from
// GameConstData at run time.
double colX() { return kColX + dx(); }

std::string nameOf(const HeroInfo* hero) { return hero && hero->sds() ? hero->sds()->name().value_or("") : ""; }

// Compares sids, not pointers, so two objects for the same hero still match. Without a main hero
// the answer is false.
bool isMainHero(const HeroInfo& hero) {
    const auto& main = GameUtils::myInfo().mainHero;
    return main && main->sid() == hero.sid();
}

std::shared_ptr<ItemInfo> itemInSlot(const HeroInfo& hero, int slot) {
    switch (slot) {
        case 0: return hero.weapon();
        case 1: return hero.armor();
        case 2: return hero.ring();
        // Slot 3, and any other index, lands here, so callers must keep the index within 0 to 3.
        default: return hero.ring2();
    }
}

bool tipOfSlot(const HeroInfo& hero, int slot) {
    switch (slot) {
        case 0: return hero.canEquipWeapon();
        case 1: return hero.canEquipArmor();
        case 2: return hero.canEquipRing1();
        default: return hero.canEquipRing2();
    }
}

void addRule(engine::Sprite& parent, double y) {
    auto rule = TM::getHTwoLine(kColW);
    rule->setPos(colX(), y);
    parent.addChild(rule);
}

}  // namespace

HeroInfoPanel::HeroInfoPanel(const std::string& panelName) : AppPanel(panelName, true) {
    const std::weak_ptr<const void> owner = _alive;
    // Subscribes a tap and keeps its handle. The handles go into one list without their controls,
    // which is why dispose() tries every handle on every control.
    auto on = [this, owner](const std::shared_ptr<engine::DisplayObject>& control, std::function<void()> action) {
        _controlLs.push_back(control->addEventListener(engine::DisplayEvent::TRIGGERED, owner,
                                                       [action](engine::Event&) { action(); }));
    };

    // Left column: the card (bound later), its tap area and evolution button,
    // the two buttons below it and the change button under them.
    const double cardX = CARD_X + dx();
    _cardBox = std::make_shared<engine::Sprite>();
    _cardBox->setPos(cardX, CARD_Y);
    // The portrait stands out of the card's foot; the buttons below need the
    // room. Ornate frames keep their overhang.
    _cardBox->setClipRect(engine::Rectangle{-14, -14, HeroCard::W + 28.0, HeroCard::H + 18.0});
    addChild(_cardBox);
    _cardTap = TM::createAlphaGameBtn(HeroCard::W, HeroCard::H);
    _cardTap->setPos(cardX, CARD_Y);
    addChild(_cardTap);
    on(_cardTap, [this] { onCardTap(); });
    _cardEvoBtn = TM::createEvoLabBtn("进阶");
    _cardEvoBtn->setPos(cardX + (HeroCard::W - _cardEvoBtn->width()) / 2,
                        CARD_Y + HeroCard::H - _cardEvoBtn->height() - 16);
    // Added after the tap area, so it lies above it and gets its own taps instead of opening the
    // description.
    addChild(_cardEvoBtn);
    on(_cardEvoBtn, [this] { onEvoBtn(); });

    const double buttonsY = CARD_Y + HeroCard::H + 12;
    _mainHeroBtn = TM::createLab3BtnS("设为主将", 20, false, 112, 42);
    _mainHeroBtn->setPos(cardX, buttonsY);
    addChild(_mainHeroBtn);
    on(_mainHeroBtn, [this] { onMainHeroBtn(); });
    _evoBtn = TM::createLab3BtnS("进阶武将", 20, false, 112, 42);
    _evoBtn->setPos(cardX + HeroCard::W - _evoBtn->width(), buttonsY);
    addChild(_evoBtn);
    on(_evoBtn, [this] { onEvoBtn(); });
    _changeBtn = TM::createLab3BtnS("更换武将", 20, false, 112, 42);
    _changeBtn->setPos(cardX + (HeroCard::W - _changeBtn->width()) / 2, buttonsY + 50);
    addChild(_changeBtn);
    on(_changeBtn, [this] { onChangeBtn(); });

    // "信息": level row and the three values.
    const double x = colX();
    auto title = [this](const std::string& text, double tx, double ty) {
        auto t = std::make_shared<HeroInfoBlockTitle>(text);
        t->setPos(tx, ty);
        addChild(t);
    };
    title("信息", x, kInfoY);
    auto lvIcon = TM::createImage(TM::ATLAS_MAIN_UI, "等级icon");
    lvIcon->setPos(x + 14, kLevelY);
    addChild(lvIcon);
    // The shared bar, larger: its badge overhangs its left end.
    _levelBar = std::make_shared<LevelBar>();
    _levelBar->setScale(kLevelBarScale);
    // The 52 px leave room for the badge at the bar's left end.
    _levelBar->setPos(lvIcon->x() + lvIcon->width() + 52, kLevelY + 4);
    addChild(_levelBar);
    _addExpBtn = TM::createGameBtn(TM::ATLAS_MAIN_UI, "增加经验按钮");
    // Scaling does not change the 90 px constant, so it is multiplied here: the button starts 90 *
    // 1.2 + 10 = 118 px right of the bar's x.
    _addExpBtn->setPos(_levelBar->x() + kLevelBarW * kLevelBarScale + 10,
                       kLevelY + (lvIcon->height() - _addExpBtn->height()) / 2);
    addChild(_addExpBtn);
    on(_addExpBtn, [this] { onAddExpBtn(); });
    const char* icons[3] = {"atkIcon", "defIcon", "hpIcon"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto icon = TM::createImage(TM::ATLAS_MAIN_UI, icons[i]);
        // The three values stand 200 px apart, at 14, 214 and 414 from the column's edge.
        icon->setPos(x + 14 + kValueStep * double(i), kValuesY);
        addChild(icon);
        auto lab = std::make_shared<GameLab>(140, 26, "", TM::DEFAULT_FONT, 22, TM::COLOR_BROWN);
        lab->setBold(true);
        lab->setHAlign(engine::HAlign::LEFT);
        lab->setPos(icon->x() + icon->width() + 8, kValuesY + (icon->height() - 26) / 2);
        addChild(lab);
        _valueLabs[i] = lab;
    }
    addRule(*this, kEquipY - 8);

    // "装备" with "技能" beside it.
    title("装备", x, kEquipY);
    title("技能", x + kSkillX, kEquipY);
    for (int i = 0; i < 4; ++i) {
        auto slot = std::make_shared<HeroInfoItemIcon>(kSlotTypes[i]);
        slot->setPos(x + 14 + kSlotStep * i, kSlotsY);
        addChild(slot);
        _slots[std::size_t(i)] = slot;
        // Kept apart from _controlLs because each handler needs its slot's index; handle i belongs
        // to slot i.
        _slotLs[std::size_t(i)] = slot->addEventListener(engine::DisplayEvent::TRIGGERED, owner,
                                                         [this, i](engine::Event&) { onSlotTap(i); });
    }
    addRule(*this, kMSkillY - 8);
    title("主将技", x, kMSkillY);
    addRule(*this, kSetsY - 8);
    title("组合技", x, kSetsY);

    // The set grid's one tap area (the lines are bound later, beneath it).
    _setTap = TM::createAlphaGameBtn(int(kSetCellW * SET_COLUMNS), int(kSetCellH * SET_ROWS));
    _setTap->setPos(x + 14, kSetsY + 38);
    addChild(_setTap);
    on(_setTap, [this] { onCardTap(); });
}

HeroInfoPanel::~HeroInfoPanel() = default;

void HeroInfoPanel::initData(const std::any& data) {
    const auto* d = std::any_cast<HeroInfoStateData>(&data);
    // Data of another type, or without a hero, leaves _hero null, which is why the update methods
    // and tap handlers test it first.
    if (!d || !d->info) return;
    // 1-2: the hero and its events.
    _hero = d->info;
    _allList = d->allList;
    _isSelf = d->isSelf;
    listenToHero();

    // 3: the card's evolution button.
    const bool awakening = _hero->grade() >= HeroConst::MAX_EVO_LEVEL_EXCEPT_GOD;
    TM::resetGameBtnText(*_cardEvoBtn, awakening ? "觉醒" : "进阶");
    if (awakening && !(_hero->sds() && _hero->sds()->canAwaken())) {
        _cardEvoBtnRemoved = true;
        removeChild(_cardEvoBtn.get());
    }

    // 4: the card, beneath its tap area and button.
    _card = std::make_shared<HeroCard>(_hero->id(), false, _hero->grade());
    _cardBox->addChild(_card);

    // 5-6.
    updateLevelBar();
    updateValues();

    // 7: the set lines, at most two rows of six, beneath the grid's tap area.
    const auto sets = StaticData::getHeroSetIDsByHeroID(_hero->id());
    const std::size_t shown = std::min(sets.size(), std::size_t(SET_COLUMNS * SET_ROWS));
    for (std::size_t i = 0; i < shown; ++i) {
        auto lab = std::make_shared<HeroInfoSetLab>(sets[i]);
        lab->update();
        // Fills row by row: with six columns, set 7 falls in column 1 of row 1, which is 100 px
        // right and 30 px down from the grid's corner.
        lab->setPos(_setTap->x() + kSetCellW * double(i % SET_COLUMNS), _setTap->y() + kSetCellH * double(i / SET_COLUMNS));
        // Inserting at the tap area's own index pushes that area up by one, so it stays above each
        // new line and keeps receiving the taps.
        addChildAt(lab, getChildIndex(_setTap.get()));
        _setLabs.push_back(lab);
    }

    // 8-9: the two skill areas.
    _skillArea = std::make_shared<HeroInfoSkillArea>(_isSelf);
    _skillArea->setPos(colX() + kSkillX, kSlotsY - 8);
    addChild(_skillArea);
    _skillArea->update(_hero);
    _mSkillArea = std::make_shared<HeroInfoMSkillArea>(_isSelf);
    _mSkillArea->setPos(colX() + 14, kMSkillY + 38);
    addChild(_mSkillArea);
    _mSkillArea->update(_hero);

    // 10-12.
    updateCardEvoBtn();
    // Has to be set before updateSlots(), which shows an equip tip only when this flag allows it.
    _enableEquip = d->enableEquip;
    updateSlots();
    updateButton();

    // 13: callers may have shown the spinner before switching.
    LoadingSpinner::hide();
}

void HeroInfoPanel::listenToHero() {
    // The weak owner ties the listeners to this panel, as the hero may well outlive it.
    const std::weak_ptr<const void> owner = _alive;
    _levelL = _hero->addEventListener(HeroEvent::LEVEL_CHANGE, owner, [this](engine::Event&) {
        updateValues();
        updateLevelBar();
        updateCardEvoBtn();
    });
    _gradeL = _hero->addEventListener(HeroEvent::GRADE_CHANGE, owner, [this](engine::Event&) {
        updateValues();
        updateLevelBar();
        updateCardEvoBtn();
    });
    _expL = _hero->addEventListener(HeroEvent::EXP_CHANGE, owner, [this](engine::Event&) { updateLevelBar(); });
    // The values shown include equipment, so a change of piece redraws them together with the
    // slots.
    _equipL = _hero->addEventListener(HeroEvent::EQUIP_CHANGE, owner, [this](engine::Event&) {
        updateSlots();
        updateValues();
    });
}

void HeroInfoPanel::unlistenHero() {
    // Needs the hero still in place, so dispose() calls this before it releases _hero.
    if (!_hero) return;
    for (auto* h : {&_levelL, &_gradeL, &_expL, &_equipL}) {
        _hero->removeEventListener(*h);
        *h = {};
    }
}

void HeroInfoPanel::updateLevelBar() {
    if (!_hero) return;
    // As a fraction of one: a level that needs nothing shows an empty bar.
    _levelBar->update(_hero->level(), HeroLevelRules::levelRatio(*_hero), 1);
    _addExpBtn->setVisible(_isSelf);
}

void HeroInfoPanel::updateValues() {
    if (!_hero) return;
    const int values[3] = {_hero->getAtkByEquip(), _hero->getDefByEquip(), _hero->getMaxHPByEquip()};
    for (std::size_t i = 0; i < 3; ++i) _valueLabs[i]->setText(std::to_string(values[i]));
}

void HeroInfoPanel::updateSlots() {
    if (!_hero) return;
    for (int i = 0; i < 4; ++i)
        _slots[std::size_t(i)]->updateViewAndEquipTip(itemInSlot(*_hero, i), _enableEquip && tipOfSlot(*_hero, i));
}

void HeroInfoPanel::updateCardEvoBtn() {
    if (!_hero || _cardEvoBtnRemoved) return;
    // Still visible at MAX_EVO_LEVEL_EXCEPT_GOD itself, the grade at which it offers awakening,
    // and hidden one grade above.
    _cardEvoBtn->setVisible(_isSelf && _hero->grade() < HeroConst::MAX_EVO_LEVEL_EXCEPT_GOD + 1);
}

void HeroInfoPanel::updateButton() {
    if (!_hero) return;
    // Another player's hero can't be changed from here, so the three buttons go and their captions
    // need no update.
    if (!_isSelf) {
        _evoBtn->setVisible(false);
        _mainHeroBtn->setVisible(false);
        _changeBtn->setVisible(false);
        return;
    }
    const bool canEvolve = HeroLevelRules::canEvolve(*_hero);
    _evoBtn->setContent(canEvolve ? "进阶武将" : "已经满阶");
    EnableUtils::setButtonEnable(_evoBtn, canEvolve);
    const bool main = isMainHero(*_hero);
    _mainHeroBtn->setContent(main ? "已是主将" : "设为主将");
    EnableUtils::setButtonEnable(_mainHeroBtn, !main);
    _changeBtn->setContent(main ? "更换主将" : "更换武将");
    // Shown just for a hero in the line-up; onChangeBtn() makes the same check again.
    _changeBtn->setVisible(_hero->isWorking());
}

void HeroInfoPanel::show() {
    AppPanel::show();
    showGains();
}

void HeroInfoPanel::showGains() {
    // The gains lie in statics of HeroEvoPanel, left there for this screen to show. A call already
    // waiting is not doubled, so a second show() can't play them twice.
    if (_gainsCall || (HeroEvoPanel::detalAtk == 0 && HeroEvoPanel::detalHp == 0)) return;
    const std::weak_ptr<int> alive = _alive;
    _gainsCall = GameUtils::addSimpleDelayCall(
        [this, alive] {
            // The call runs later with a bare this, so the token is tested before any member is
            // touched.
            if (!alive.lock()) return;
            _gainsCall.reset();
            int* gains[3] = {&HeroEvoPanel::detalAtk, &HeroEvoPanel::detalDef, &HeroEvoPanel::detalHp};
            for (std::size_t i = 0; i < 3; ++i) {
                // Zero gains get no effect: 12, 0 and 30 float up at the first and third values
                // only. Each one shown is zeroed, so it can't appear again.
                if (*gains[i] == 0) continue;
                const auto& lab = _valueLabs[i];
                std::make_shared<AddNumEffect>(*gains[i], GAINS_SCALE)->show(lab->x(), lab->y(), this);
                *gains[i] = 0;
            }
        },
        GAINS_DELAY_SECONDS);
}

void HeroInfoPanel::cancelGains() {
    // Once the call has run, _gainsCall is empty and there is nothing left to cancel.
    if (!_gainsCall) return;
    // Taken off the juggler before the handle is dropped, or the juggler would still run the call.
    engine::Stage::juggler().remove(_gainsCall);
    _gainsCall.reset();
    // Not shown in time: dropped, so that no later details screen, maybe of
    // another hero, shows them.
    HeroEvoPanel::detalAtk = HeroEvoPanel::detalHp = HeroEvoPanel::detalDef = 0;
}

void HeroInfoPanel::onCardTap() { openDescription(); }

void HeroInfoPanel::openDescription() {
    if (_hero) std::make_shared<HeroInfoDetailPanel>(_hero->id())->show();
}

void HeroInfoPanel::onEvoBtn() {
    // The card's button is shown by grade and not disabled by canEvolve(), so the rule is tested
    // again here for both buttons that lead to this handler.
    if (!_hero || !_isSelf || !HeroLevelRules::canEvolve(*_hero)) return;
    if (TutorialLogic::timeLock()) return;
    TutorialLogic::showNextStep();
    Q::setPanelState(Q::STATE_HERO_EVO, _hero);
}

void HeroInfoPanel::onMainHeroBtn() {
    if (!_hero || !_isSelf || isMainHero(*_hero)) return;
    const auto& main = GameUtils::myInfo().mainHero;
    const std::weak_ptr<int> alive = _alive;
    ConfirmPanel::show("主公，确定要使用【" + nameOf(_hero.get()) + "】替换掉【" + nameOf(main.get()) +
                           "】，成为新的主将么？",
                       [this, alive] {
                           if (alive.lock()) setMainHero();
                       });
}

void HeroInfoPanel::setMainHero() {
    auto& my = GameUtils::myInfo();
    // Has to be taken before setMainHero() changes the line-up, or there would be no earlier state
    // to go back to.
    const auto before = LineUpSnapshot::take();
    my.setMainHero(_hero->sid());
    // Offline there is no server to ask, so the local change stands as it is.
    if (!ConfigInfo::ISNET) {
        updateButton();
        return;
    }
    LoadingSpinner::show();
    // A refusal (or a reply that does not decode) puts the line-up back: the
    // server keeps the main hero it had.
    _mainHeroWatch.emplace(ServiceLoader::watchUnsuccessfulEnd(kChangeBtHero, [this, before] {
        _mainHeroWatch.reset();
        before.restore();
        updateButton();
    }));
    UrlLoaderService::Ids sids;
    // Gathered after the local change, so the request carries the new line-up.
    for (const auto& h : my.workingHeroList()) sids.push_back(h->sid());
    const std::weak_ptr<int> alive = _alive;
    UrlLoaderService::resetHeroWorking(_hero->sid(), sids, [this, alive](const nlohmann::json&) {
        // The spinner is shared with other screens, so it is hidden even if this panel has been
        // disposed in the meantime.
        LoadingSpinner::hide();
        if (!alive.lock()) return;
        // Success ends the watch, so the rollback no longer waits on this request.
        _mainHeroWatch.reset();
        updateButton();
    });
}

void HeroInfoPanel::onChangeBtn() {
    if (!_hero || !_isSelf || !_hero->isWorking()) return;
    // The main hero is replaced under its own flag; any other hero also sends its sid, so that the
    // list knows whom to replace.
    if (isMainHero(*_hero))
        Q::setPanelState(Q::STATE_SELECT_HERO_IN_LIST,
                         nlohmann::json{{"count", 1}, {"flag", SelectHeroInListPanel::MAIN_HERO}});
    else
        Q::setPanelState(Q::STATE_SELECT_HERO_IN_LIST,
                         nlohmann::json{{"count", 1}, {"flag", SelectHeroInListPanel::SINGLE_HERO}, {"curSid", _hero->sid()}});
}

void HeroInfoPanel::onAddExpBtn() {
    if (!_hero || !_isSelf) return;
    if (TutorialLogic::timeLock()) return;
    // Checked before the tutorial moves on, so a tap refused at the level cap does not use up a
    // step.
    if (HeroLevelRules::refuseAtLevelCap(_hero)) return;
    TutorialLogic::showNextStep();
    std::make_shared<UseHeroExpFoodInfoPopup>(_hero)->show();
}

void HeroInfoPanel::onSlotTap(int slot) {
    if (!_hero || slot < 0 || slot > 3) return;
    if (TutorialLogic::timeLock()) return;
    const auto item = itemInSlot(*_hero, slot);
    // A hero without a row passes 0 as its type.
    const int heroType = _hero->sds() ? _hero->sds()->type() : 0;
    const bool ring2 = slot == 3;
    // A filled slot opens the piece's details even where equipping is off, and the popup is told
    // so by _enableEquip. An empty slot has nothing to show and leads to the item list only when
    // equipping is on.
    if (item) {
        std::make_shared<ItemInfoPopup>(item, _enableEquip, true, heroType, ring2)->show();
        return;
    }
    if (!_enableEquip) return;
    TutorialLogic::showNextStep();
    Q::setPanelState(Q::STATE_ITEM_LIST, nlohmann::json{{"type", kSlotTypes[slot]},
                                                        {"heroType", heroType},
                                                        {"hideOther", true},
                                                        {"isRing2", ring2}});
}

void HeroInfoPanel::onBack() {
    if (TutorialLogic::timeLock()) return;
    // After an evolution the last state is the evolution screen, so going back to it would send
    // the player round in a circle; the hero list is opened instead.
    if (Q::lastState() == Q::STATE_HERO_EVO)
        Q::setPanelState(Q::STATE_HERO_LIST);
    else
        Q::setToLastState();
    TutorialLogic::showNextStep();
}

void HeroInfoPanel::hide() { hideAndDispose(); }

void HeroInfoPanel::dispose() {
    // The token doubles as the disposed flag, so a second call does nothing.
    if (!_alive) return;
    _alive.reset();
    cancelGains();
    _mainHeroWatch.reset();
    unlistenHero();
    for (std::size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i]) _slots[i]->removeEventListener(_slotLs[i]);
    for (const auto& control : std::initializer_list<std::shared_ptr<engine::DisplayObject>>{
             _cardTap, _setTap, _cardEvoBtn, _mainHeroBtn, _evoBtn, _changeBtn, _addExpBtn})
        if (control)
            for (const auto& l : _controlLs) control->removeEventListener(l);
    _controlLs.clear();
    // The button taken off for this visit is not a child any more.
    if (_cardEvoBtnRemoved && _cardEvoBtn) _cardEvoBtn->dispose();
    _hero.reset();
    _allList.clear();
    AppPanel::dispose();
}

}  // namespace varnholt
