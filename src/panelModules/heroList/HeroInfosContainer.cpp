/*
 * Lays out the hero block once in the constructor, with the labels still empty, then fills it
 * through separate update methods that each do nothing without a hero. The skill label and the row
 * of three values share the same place, and updateAtkHP decides which of them shows. updateLv
 * measures the name label, so updateName has to run first. A flag set by hideAtkHPLv is read by
 * the later updates, so a refill does not bring the hidden figures back.
 */
#include "panelModules/heroList/HeroInfosContainer.h"

#include <string>

#include "data/gameConst/HeroConst.h"
#include "data/info/HeroInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/MSkillSDS.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

constexpr double kIconX = 92;
constexpr double kValueY = 28;
constexpr double kValueStep = 100;
constexpr double kIconScale = 0.7;

}  // namespace

// A type other than mage or archer gets the warrior's picture.
std::string HeroInfosContainer::typeIconName(int type) {
    switch (type) {
        case HeroConst::TYPE_MAGE: return "heroType_2";
        case HeroConst::TYPE_ARCHER: return "heroType_3";
        default: return "heroType_1";
    }
}

HeroInfosContainer::HeroInfosContainer(std::shared_ptr<HeroInfo> info, bool showMSkill)
    : _info(std::move(info)), _showMSkill(showMSkill) {
    auto strip = TM::createImage(TM::ATLAS_MAIN_UI, "列表文字背景条");
    strip->setPos(100, -11);
    addChild(strip);
    _circle = TM::createImage(TM::ATLAS_MAIN_UI, "列表页面武器底图");
    _circle->setPos(kIconX, -14);
    addChild(_circle);

    _nameLab = std::make_shared<GameLab>(120, 24, "", TM::DEFAULT_FONT, 18, TM::COLOR_BROWN);
    _nameLab->setBold(true);
    _nameLab->setHAlign(engine::HAlign::LEFT);
    _nameLab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    _nameLab->setPos(_circle->x() + _circle->width() + 4, -3);
    addChild(_nameLab);

    _lvLab = TM::createCommonLab(80, 20, 14);
    _lvLab->setHAlign(engine::HAlign::LEFT);
    _lvLab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    _lvLab->setX(230);
    addChild(_lvLab);

    static constexpr const char* kIcons[] = {"atkIcon", "defIcon", "hpIcon"};
    // The icons stand at x 92, 192 and 292. Each label starts at its icon's right edge and is
    // centred on its height: an icon 30 high puts the 24 high label at 28 + 3 = 31.
    double x = kIconX;
    for (std::size_t i = 0; i < 3; ++i, x += kValueStep) {
        auto icon = TM::createImage(TM::ATLAS_MAIN_UI, kIcons[i]);
        icon->setScale(kIconScale);
        icon->setPos(x, kValueY);
        addChild(icon);
        auto lab = std::make_shared<GameLab>(80, 24, "", TM::DEFAULT_FONT, 20, TM::COLOR_BROWN);
        lab->setBold(true);
        lab->setHAlign(engine::HAlign::LEFT);
        lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
        lab->setPos(x + icon->width(), kValueY + (icon->height() - 24) / 2);
        addChild(lab);
        _valueIcons[i] = icon;
        _valueLabs[i] = lab;
    }

    // Starts over the attack icon's place, so it must not be visible together with the values.
    _mSkillLab = std::make_shared<GameLab>(200, 24, "", TM::DEFAULT_FONT, 20, TM::COLOR_BROWN);
    _mSkillLab->setHAlign(engine::HAlign::LEFT);
    _mSkillLab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    _mSkillLab->setPos(kIconX + 5, kValueY);
    addChild(_mSkillLab);
    setTouchable(false);
}

void HeroInfosContainer::updateName() {
    if (!_info) return;
    const auto& sds = _info->sds();
    // The old icon goes before the new one is made; otherwise repeated calls would stack icons on
    // the plate.
    if (_typeIcon) {
        removeChild(_typeIcon.get(), true);
        _typeIcon.reset();
    }
    // Without a static row the block still fills, with the warrior icon and an empty name.
    _typeIcon = TM::createImage(TM::ATLAS_MAIN_UI, typeIconName(sds ? sds->type() : HeroConst::TYPE_WARRIOR));
    _typeIcon->setPos(_circle->x() + (_circle->width() - _typeIcon->width()) / 2,
                      _circle->y() + (_circle->height() - _typeIcon->height()) / 2);
    addChild(_typeIcon);
    _nameLab->setText(sds && sds->name() ? *sds->name() : "");
}

void HeroInfosContainer::updateLv() {
    if (!_info) return;
    _lvLab->setText("Lv: " + std::to_string(_info->level()));
    // Both labels size themselves to their text, so this follows setText. The level's bottom edge
    // ends 2 above the name's: with a name at −3 and 24 high and a level 20 high, y is −3 + 24 − 2
    // − 20 = −1.
    _lvLab->setY(_nameLab->y() + _nameLab->height() - 2 - _lvLab->height());
    _lvLab->setVisible(!_atkHPLvHidden);
}

void HeroInfosContainer::updateAtkHP() {
    if (!_info) return;
    if (_showMSkill) {
        // An unknown skill id leaves the label empty and its colour as it was.
        const auto skill = StaticData::getMSkill(_info->mSkillID());
        _mSkillLab->setText(skill ? skill->name() : "");
        if (skill) GameUtils::setMSkillLabColorByQuality(*_mSkillLab, skill->quality());
        _mSkillLab->setVisible(true);
        for (std::size_t i = 0; i < 3; ++i) {
            _valueIcons[i]->setVisible(false);
            _valueLabs[i]->setVisible(false);
        }
        return;
    }
    _mSkillLab->setVisible(false);
    // Same order as the icon names in the constructor: attack, defence, HP.
    const int values[] = {_info->getAtkByEquip(), _info->getDefByEquip(), _info->getMaxHPByEquip()};
    for (std::size_t i = 0; i < 3; ++i) {
        _valueLabs[i]->setText(std::to_string(values[i]));
        _valueIcons[i]->setVisible(!_atkHPLvHidden);
        _valueLabs[i]->setVisible(!_atkHPLvHidden);
    }
}

// Hides at once and sets the flag for later updates. The skill label is not affected.
void HeroInfosContainer::hideAtkHPLv() {
    _atkHPLvHidden = true;
    _lvLab->setVisible(false);
    for (std::size_t i = 0; i < 3; ++i) {
        _valueIcons[i]->setVisible(false);
        _valueLabs[i]->setVisible(false);
    }
}

}  // namespace varnholt
