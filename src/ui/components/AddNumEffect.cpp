/*
 * Builds the row of pictures and passes it to the base class, which moves, fades and releases it;
 * value 120 gives the plus, then killCount_1, killCount_2 and killCount_0.
 */
#include "ui/components/AddNumEffect.h"

#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/HBox.h"

namespace varnholt {

namespace {
using TM = TextureManager;
}

AddNumEffect::AddNumEffect(int value, double scale) : RiseAndFadeEffect(STEP_SECONDS, STEP_RISE) {
    _box = std::make_shared<HBox>(0);
    _box->setSpacing(0);
    _box->add(TM::createImage(TM::ATLAS_MAIN_UI, "plus"));
    if (value > 0)
        for (char digit : std::to_string(value))
            _box->add(TM::createImage(TM::ATLAS_MAIN_UI, std::string("killCount_") + digit));
    _box->setScale(scale);
    play(_box);
}

}  // namespace varnholt
