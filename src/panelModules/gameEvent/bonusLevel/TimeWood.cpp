/*
 * Lays a caption and a time label over a mirrored plate image, falling back to a size of 170 by 84
 * when the image is missing.
 */
#include "panelModules/gameEvent/bonusLevel/TimeWood.h"

#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"

namespace varnholt {

namespace {
using TM = TextureManager;
}

TimeWood::TimeWood() {
    setTouchable(false);
    double w = 170, h = 84;
    if (auto plate = TM::createImage(TM::ATLAS_MAIN_UI, "时间木牌")) {
        w = plate->width();
        h = plate->height();
        // The flip runs about x = 0 and would leave the plate between -w and 0; setting x to w
        // brings it back to 0…w.
        plate->setScaleX(-1);
        plate->setX(w);
        addChild(plate);
    }
    auto caption = std::make_shared<GameLab>(int(w), 20, "开启时间", TM::DEFAULT_FONT, 14, 0xFFF0C0);
    caption->setPos(0, h * 0.18);
    addChild(caption);
    _timeLab = std::make_shared<GameLab>(int(w) - 10, 26, "", TM::DEFAULT_FONT, 18, 0xFFFFFF, true, 0, 0x4B1000);
    _timeLab->setPos(5, h * 0.18 + 22);
    addChild(_timeLab);
}

TimeWood::~TimeWood() = default;

void TimeWood::updateTimeLab(const std::string& text) { _timeLab->setText(text); }

void TimeWood::dispose() {
    // updateTimeLab uses the label unchecked, so it must not be called after this.
    _timeLab.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
