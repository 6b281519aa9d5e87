/*
 * Lays out a skill's details in the constructor and hands the skill on to the level-up screen when
 * the button is tapped. A null skill or a missing static row still gives a complete popup, with
 * icon id 0, empty texts and, for a null skill, a cooldown of 0. The button and its listener exist
 * only if the opener asked for them, so later code checks the button for null.
 */
#include "panelModules/heroInfo/SkillInfoPopup.h"

#include "data/info/HeroInfo.h"
#include "data/info/SkillInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/display/DisplayEvent.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/heroInfo/HeroInfoSkillArea.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/TextAlert.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr double kLeft = 50, kTop = 56;
constexpr double kTextX = kLeft + 90;
}  // namespace

SkillInfoPopup::SkillInfoPopup(std::shared_ptr<SkillInfo> info, bool showLvUpBtn)
    : InfoPopup("详  情"), _info(std::move(info)), _showLvUpBtn(showLvUpBtn) {
    const auto& row = _info ? _info->sds() : nullptr;
    auto icon = std::make_shared<SkillIcon>(row ? row->id() : 0, false);
    icon->setPos(kLeft, kTop);
    addChild(icon);

    _nameLab = std::make_shared<GameLab>(_w - int(kTextX) - 40, 36, row ? row->name().value_or("") : "",
                                         TM::DEFAULT_FONT, 30, TM::COLOR_BROWN);
    _nameLab->setHAlign(engine::HAlign::LEFT);
    _nameLab->setPos(kTextX, kTop - 2);
    addChild(_nameLab);

    // Dividing by 1000.0 keeps the fraction: 4500 ms gives 4.5 seconds, where integer division
    // would give 4.
    const double seconds = _info ? shownCD(*_info) / 1000.0 : 0;
    _cdLab = std::make_shared<GameLab>(_w - int(kTextX) - 40, 30, "冷却时间:" + GameUtils::getExpView(seconds) + "秒",
                                       TM::DEFAULT_FONT, 24, TM::COLOR_RED);
    _cdLab->setBold(true);
    _cdLab->setHAlign(engine::HAlign::LEFT);
    _cdLab->setPos(kTextX, kTop + 38);
    addChild(_cdLab);

    _descLab = std::make_shared<GameLab>(DESC_WIDTH, 24, row ? row->desc().value_or("") : "", TM::DEFAULT_FONT, 20,
                                         TM::COLOR_BROWN, false, 5);
    _descLab->setBold(true);
    _descLab->setHAlign(engine::HAlign::LEFT);
    _descLab->setAutoSize(engine::TextFieldAutoSize::Vertical);
    _descLab->setPos(kTextX, kTop + 80);
    addChild(_descLab);

    if (_showLvUpBtn) {
        _lvUpBtn = TM::createLab3Btn("升级");
        _lvUpBtn->setPos((_w - _lvUpBtn->width()) / 2, _h - BTN_BOTTOM - _lvUpBtn->height());
        addChild(_lvUpBtn);
        _lvUpL = _lvUpBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onLvUpBtn(); });
    }
    buildCloseBtn();
}

// Covers a popup destroyed without `dispose`; after `dispose` the button is already null and this
// does nothing.
SkillInfoPopup::~SkillInfoPopup() {
    if (_lvUpBtn) _lvUpBtn->removeEventListener(_lvUpL);
}

int SkillInfoPopup::shownCD(const SkillInfo& info) {
    const auto owner = GameUtils::myInfo().getHeroBySID(info.heroSID());
    // Compares object addresses, because a matching server id alone does not prove that the skill
    // belongs to the player's hero. If no such hero is found, or it holds another skill object,
    // the cooldown is taken from the level alone.
    if (owner && owner->skillInfo().get() == &info) return info.cd();
    return info.getCDByLevel(info.level());
}

void SkillInfoPopup::onLvUpBtn() {
    if (!_info) return;
    if (_info->level() >= HeroInfoSkillArea::MAX_SKILL_LEVEL) {
        TextAlert::showTextTips("已达到最大等级");
        return;
    }
    // Keeps the popup alive until this method returns, even if the switch or `hide` drops the last
    // outside reference. The skill is handed over before `hide`, since `dispose` clears `_info`.
    const auto self = shared_from_this();
    QelPanelManager::setPanelState(QelPanelManager::STATE_SKILL_LEVELUP, _info);
    hide();
}

void SkillInfoPopup::dispose() {
    if (_lvUpBtn) _lvUpBtn->removeEventListener(_lvUpL);
    _lvUpBtn.reset();
    _info.reset();
    InfoPopup::dispose();
}

}  // namespace varnholt
