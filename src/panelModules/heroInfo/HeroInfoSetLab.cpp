/*
 * Draws one hero set as an icon with text beside it. The short form gets its name in the
 * constructor, while the detailed form stays blank until `update` is called. `update` reads the
 * player's line-up, decides whether the set is active and hands the result to `enable`, which
 * swaps the icon.
 */
#include "panelModules/heroInfo/HeroInfoSetLab.h"

#include <algorithm>

#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSetSDS.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/HeroSetItemView.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
}

HeroInfoSetLab::HeroInfoSetLab(int setId, bool detailed) : _setId(setId), _detailed(detailed) {
    _icon = TM::createImage(TM::ATLAS_MAIN_UI, "setDisable");
    addChild(_icon);
    _lab = std::make_shared<GameLab>(detailed ? DETAIL_WIDTH : 10, 20, "", TM::DEFAULT_FONT, 16, COLOR_INACTIVE);
    _lab->setHAlign(engine::HAlign::LEFT);
    _lab->setAutoSize(detailed ? engine::TextFieldAutoSize::Vertical : engine::TextFieldAutoSize::BothDirections);
    if (!detailed) {
        const auto set = StaticData::getHeroSet(setId);
        _lab->setText(set ? set->name() : "");
    }
    addChild(_lab);
    placeText();
}

void HeroInfoSetLab::placeText() {
    _lab->setX(_icon->width() + TEXT_GAP);
    // Centred on the icon; a wrapped text taller than it starts at its top.
    _lab->setY(std::max(0.0, (_icon->height() - _lab->height()) / 2));
}

void HeroInfoSetLab::enable(bool active) {
    _active = active;
    _icon->setTexture(TM::getTexture(TM::ATLAS_MAIN_UI, active ? "setEnable" : "setDisable"));
    if (!_detailed) _lab->setColor(active ? COLOR_ACTIVE : COLOR_INACTIVE);
}

void HeroInfoSetLab::update() {
    const auto lineUp = GameUtils::myInfo().workingHeroIDList();
    if (!_detailed) {
        const auto active = StaticData::getHeroSetIDsByWorkingHeros(lineUp);
        enable(std::find(active.begin(), active.end(), _setId) != active.end());
        return;
    }
    // Flag and text come from the same call, so the icon and the wording are judged on one
    // line-up.
    const auto text = HeroSetItemView::textOf(_setId, lineUp);
    enable(text.active);
    _lab->setHtmlText(text.html);
    // The detailed label grows with its text, so it is placed again: beside an icon 30 high, text
    // 20 high sits at y 5, text 60 high at 0 instead of -15.
    placeText();
}

}  // namespace varnholt
