/*
 * Builds empty labels and a hidden learn button, which update() fills or clears for the hero it is
 * given. The hero is kept as well, because a tap on the button later passes its sid to the skill
 * screen.
 */
#include "panelModules/heroInfo/HeroInfoMSkillArea.h"

#include <nlohmann/json.hpp>

#include "data/info/HeroInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/MSkillSDS.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
}

HeroInfoMSkillArea::HeroInfoMSkillArea(bool isSelf) : _isSelf(isSelf) {
    _learnBtn = TM::createLab3BtnS("学习主将技", 18, false, 120, 40);
    _learnBtn->setPos(WIDTH - _learnBtn->width(), 8);
    _learnBtn->setVisible(false);
    addChild(_learnBtn);
    _learnL = _learnBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onLearnBtn(); });

    // The button is made first because the text takes the width it leaves: with a button 120 wide,
    // 600 - 120 - 10 = 470.
    const int textW = WIDTH - int(_learnBtn->width()) - 10;
    _nameLab = std::make_shared<GameLab>(textW, 28, "", TM::DEFAULT_FONT, 22, 0xFFFFFF, true);
    _nameLab->setHAlign(engine::HAlign::LEFT);
    addChild(_nameLab);
    _descLab = std::make_shared<GameLab>(textW, 24, "", TM::DEFAULT_FONT, 18, TM::COLOR_BROWN);
    _descLab->setHAlign(engine::HAlign::LEFT);
    _descLab->setAutoSize(engine::TextFieldAutoSize::Vertical);
    _descLab->setPos(0, 30);
    addChild(_descLab);
}

void HeroInfoMSkillArea::update(const std::shared_ptr<HeroInfo>& hero) {
    _hero = hero;
    std::shared_ptr<const MSkillSDS> row;
    // An id the table lacks (the server's) shows no skill.
    if (hero && StaticData::hasRow("mSkill", hero->mSkillID()))
        row = StaticData::getMSkill(hero->mSkillID());
    else if (hero && hero->mSkillID() != 0)
        engine::trace("[hero details] the main-hero skill " + std::to_string(hero->mSkillID()) +
                      " has no skill row; none is shown");
    // Clearing matters when update() is called again, or the former hero's skill would stay on
    // show.
    if (!row) {
        _nameLab->setText("");
        _descLab->setText("");
        _learnBtn->setVisible(false);
        return;
    }
    _nameLab->setText(row->name());
    GameUtils::setMSkillLabColorByQuality(*_nameLab, row->quality());
    _descLab->setText(row->desc());
    _learnBtn->setVisible(_isSelf);
}

void HeroInfoMSkillArea::onLearnBtn() {
    // _hero is set even when no skill is shown, so the hidden button, not this check, keeps such a
    // hero from the skill screen.
    if (!_hero || !_isSelf) return;
    QelPanelManager::setPanelState(QelPanelManager::STATE_JUNJI, nlohmann::json{{"sid", _hero->sid()}});
}

void HeroInfoMSkillArea::dispose() {
    // The listener captures a bare this, so it is taken off before the sprite is disposed.
    if (_learnBtn) _learnBtn->removeEventListener(_learnL);
    engine::Sprite::dispose();
}

}  // namespace varnholt
