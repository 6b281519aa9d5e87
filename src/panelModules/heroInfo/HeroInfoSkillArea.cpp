/*
 * Shows a hero's skill and leads on to its popup and its level-up screen. `update` takes the hero,
 * moves the level listener to that hero's skill and redraws; a level change afterwards rewrites
 * the label alone. The skill is looked up through the hero on each use, while `_watched` remembers
 * the one that carries the listener.
 */
#include "panelModules/heroInfo/HeroInfoSkillArea.h"

#include "data/info/HeroInfo.h"
#include "data/info/SkillInfo.h"
#include "data/info/event/SkillInfoEvent.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/display/DisplayEvent.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/heroInfo/SkillInfoPopup.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "tutorial/TutorialLogic.h"
#include "ui/TextAlert.h"
#include "ui/icon/Icons.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr double kIconSize = 70;
constexpr double kTextX = HeroInfoSkillArea::ICON_BOX + 6;
}  // namespace

HeroInfoSkillArea::HeroInfoSkillArea(bool isSelf) : _isSelf(isSelf) {
    _lab = std::make_shared<GameLab>(10, 24, "", TM::DEFAULT_FONT, 18, TM::COLOR_BROWN);
    _lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    _lab->setPos(kTextX, 18);
    addChild(_lab);
    _lvUpBtn = TM::createLab3BtnS("升级");
    _lvUpBtn->setPos(kTextX, 50);
    _lvUpBtn->setVisible(false);
    addChild(_lvUpBtn);
    _btnL = _lvUpBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onLvUpBtn(); });
}

HeroInfoSkillArea::~HeroInfoSkillArea() { unwatch(); }

std::shared_ptr<SkillInfo> HeroInfoSkillArea::skill() const { return _hero ? _hero->skillInfo() : nullptr; }

// Works on `_watched` and not on `skill()`, so the listener is taken off the object it was added
// to even if the hero has changed since. A second call finds `_watched` empty and does nothing.
void HeroInfoSkillArea::unwatch() {
    if (_watched) _watched->removeEventListener(_levelL);
    _watched.reset();
    _levelL = {};
}

void HeroInfoSkillArea::update(const std::shared_ptr<HeroInfo>& hero) {
    unwatch();
    _hero = hero;
    if (auto s = skill()) {
        _watched = s;
        const std::weak_ptr<const void> owner = _alive;
        _levelL = s->addEventListener(SkillInfoEvent::LEVEL_CHANGE, owner, [this](engine::Event&) { writeLabel(); });
    }
    redraw();
}

void HeroInfoSkillArea::redraw() {
    // The old icon goes first, with its listener; otherwise a second `update` would stack a new
    // icon on top of it.
    if (_icon) {
        _icon->removeEventListener(_iconL);
        removeChild(_icon.get());
        _icon->dispose();
        _icon.reset();
    }
    const auto s = skill();
    if (!s || !s->sds()) {
        _lab->setText("");
        _lvUpBtn->setVisible(false);
        return;
    }
    _icon = std::make_shared<SkillIcon>(s->sds()->id(), true);
    // Centres the icon: (95 - 70) / 2 puts it at 12.5 on both axes.
    _icon->setPos((ICON_BOX - kIconSize) / 2, (ICON_BOX - kIconSize) / 2);
    addChild(_icon);
    _iconL = _icon->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onIconTap(); });
    writeLabel();
    _lvUpBtn->setVisible(_isSelf);
}

void HeroInfoSkillArea::writeLabel() {
    const auto s = skill();
    if (!s || !s->sds()) return;
    _lab->setText(s->sds()->name().value_or("") + "Lv:" + std::to_string(s->level()));
}

void HeroInfoSkillArea::onIconTap() {
    if (auto s = skill()) std::make_shared<SkillInfoPopup>(s, _isSelf)->show();
}

void HeroInfoSkillArea::onLvUpBtn() {
    const auto s = skill();
    if (!s || !_isSelf) return;
    // Level 19 still leads to the level-up screen, level 20 stops here. This comes before the
    // tutorial call, so a refused tap does not advance the tutorial.
    if (s->level() >= MAX_SKILL_LEVEL) {
        TextAlert::showTextTips("已达到最大等级");
        return;
    }
    if (TutorialLogic::timeLock()) return;
    TutorialLogic::showNextStep();
    QelPanelManager::setPanelState(QelPanelManager::STATE_SKILL_LEVELUP, s);
}

void HeroInfoSkillArea::dispose() {
    _alive.reset();
    unwatch();
    if (_icon) _icon->removeEventListener(_iconL);
    if (_lvUpBtn) _lvUpBtn->removeEventListener(_btnL);
    engine::Sprite::dispose();
}

}  // namespace varnholt
