/*
 * Draws the box that describes one starter hero. The constructor builds the fixed parts with an
 * empty description and an empty soul row; setIndex then moves the pointer and fills both for a
 * given position, and can be called again for each new choice.
 */
#include "panelModules/heroSelectedPanel/HeroSelectedTip.h"

#include "data/gameConst/HeroConst.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "panelModules/heroSelectedPanel/HeroSoulIconView.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

HeroSelectedTip::HeroSelectedTip() {
    if (auto bg = Scale9ImageFactory::getTextArea2(WIDTH, HEIGHT)) addChild(bg);
    _pointer = TextureManager::createImage(TextureManager::ATLAS_TUTORIAL, "武将文字介绍框箭头");
    // The pointer stands above the box and overlaps its top edge by 1, so no gap shows: a height
    // of 20 gives y -19.
    _pointer->setPos(POINTER_X, 1 - _pointer->height());
    addChild(_pointer);
    _descLab = std::make_shared<GameLab>(580, 30, "", TextureManager::DEFAULT_FONT, 26, TextureManager::COLOR_BROWN2,
                                         false, 4);
    _descLab->setBold(true);
    _descLab->setHAlign(engine::HAlign::LEFT);
    _descLab->setVAlign(engine::VAlign::TOP);
    // The label grows downwards with its text, while the soul row below stays at y 85.
    _descLab->setAutoSize(engine::TextFieldAutoSize::Vertical);
    _descLab->setPos(5, 10);
    addChild(_descLab);
    _soulBox = std::make_shared<HBox>();
    _soulBox->setSpacing(24);
    _soulBox->setPos(10, 85);
    addChild(_soulBox);
    _confirmBtn = TextureManager::createLabBtn("确定");
    _confirmBtn->setPos(WIDTH - 20 - _confirmBtn->width(), (HEIGHT - _confirmBtn->height()) / 2);
    addChild(_confirmBtn);
}

void HeroSelectedTip::setIndex(int index) {
    // A position outside the list changes nothing: pointer, texts and _index keep the last valid
    // choice.
    if (index < 0 || index >= static_cast<int>(HeroConst::NEW_PLAYER_HEROS.size())) return;
    const auto i = static_cast<std::size_t>(index);
    // Counted from the first card and not from the pointer's present place, so repeated calls
    // don't add up: position 2 gives 100 + 2 * 275 = 650.
    _pointer->setX(POINTER_X + CARD_STEP * index);
    auto hero = StaticData::getHero(HeroConst::NEW_PLAYER_HEROS[i]);
    // A missing hero row or description empties the text, so that the previous hero's words don't
    // stay.
    _descLab->setText(hero ? hero->desc().value_or("") : std::string());
    _index = index;
    // Without this the souls of each earlier choice would stay in the row beside the new ones.
    _soulBox->removeAll(true);
    for (int soul : HeroConst::NEW_PLAYER_SOULS[i]) _soulBox->add(std::make_shared<HeroSoulIconView>(soul, SOULS_EACH));
}

}  // namespace varnholt
