/*
 * Switches a display object between its normal and its greyed look, with or without its touch
 * input. Greying goes through grey(), which builds a separate filter for each object, so disposing
 * one in setButtonEnable() leaves other greyed objects as they are.
 */
#include "toolkit/utils/EnableUtils.h"

#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/DisplayObject.h"

namespace varnholt {

namespace {
std::shared_ptr<engine::ColorMatrixFilter> makeGrey() {
    auto f = std::make_shared<engine::ColorMatrixFilter>();
    f->adjustSaturation(-1);
    return f;
}
}  // namespace

const std::shared_ptr<engine::ColorMatrixFilter>& EnableUtils::sfilter() {
    static const auto shared = makeGrey();
    return shared;
}

void EnableUtils::grey(engine::DisplayObject& object) {
    // Disabling an object twice therefore keeps the first filter and builds no second one.
    if (std::dynamic_pointer_cast<engine::ColorMatrixFilter>(object.filter())) return;
    object.setFilter(makeGrey());
}

void EnableUtils::setButtonEnable(const std::shared_ptr<engine::DisplayObject>& object, bool enabled, bool) {
    if (!object) return;
    if (enabled) {
        object->setTouchable(true);
        if (auto f = object->filter()) {
            // The local f still holds the filter here, so it outlives its removal from the object
            // on the next line.
            f->dispose();
            object->setFilter(nullptr);
        }
    } else {
        object->setTouchable(false);
        grey(*object);
    }
}

void EnableUtils::setOnlyEnableFilter(const std::shared_ptr<engine::DisplayObject>& object, bool enabled) {
    if (!object) return;
    if (enabled)
        object->setFilter(nullptr);
    else
        grey(*object);
}

void EnableUtils::testBtnEnable(const std::shared_ptr<engine::DisplayObject>& object, bool enabled) {
    if (!object) return;
    if (enabled) {
        object->setTouchable(true);
        object->setFilter(nullptr);
    } else {
        object->setTouchable(false);
        grey(*object);
    }
}

}  // namespace varnholt
