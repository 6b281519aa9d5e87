#pragma once
// A HUD part that keeps some of its pieces in the HUD's shared icon or text
// layers (so that every label draws above every frame): moving the part through
// these setters moves those pieces along.
#include "engine/display/Sprite.h"

namespace varnholt {

class SharedLayerPart : public engine::Sprite {
public:
    void setX(double v);
    void setY(double v);
    void setPos(double x, double y);

protected:
    // Puts the pieces in the shared layers at the part's place.
    virtual void placeSharedParts() = 0;
};

}  // namespace varnholt
