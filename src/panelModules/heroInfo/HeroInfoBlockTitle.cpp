/*
 * The constructor does all the work: the label grows to fit its text before it is placed, because
 * the vertical centring reads the label's final height.
 */
#include "panelModules/heroInfo/HeroInfoBlockTitle.h"

#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"

namespace varnholt {

HeroInfoBlockTitle::HeroInfoBlockTitle(const std::string& text) {
    using TM = TextureManager;
    auto plate = TM::createImage(TM::ATLAS_MAIN_UI, "武将标题底图");
    addChild(plate);
    _lab = TM::createCommonLab(10, 24, 20, text);
    _lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    _lab->setPos(20, (plate->height() - _lab->height()) / 2);
    addChild(_lab);
}

}  // namespace varnholt
