/*
 * Runs placeSharedParts after each position setter, once the base class has taken the new x and y.
 */
#include "inGame/ui/SharedLayerPart.h"

namespace varnholt {

void SharedLayerPart::setX(double v) {
    engine::Sprite::setX(v);
    placeSharedParts();
}

void SharedLayerPart::setY(double v) {
    engine::Sprite::setY(v);
    placeSharedParts();
}

void SharedLayerPart::setPos(double x, double y) {
    engine::Sprite::setPos(x, y);
    placeSharedParts();
}

}  // namespace varnholt
