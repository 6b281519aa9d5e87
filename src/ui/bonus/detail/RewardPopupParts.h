#pragma once
// What the two reward popups share: the raised dimming that goes back to 0.5
// once (on hide or when the popup leaves the stage), and the title ornament.
#include <memory>

#include "engine/display/Sprite.h"

namespace varnholt::detail {

class RaisedMask {
public:
    void raise(double alpha);
    // Back to the default alpha, once per raise.
    void restore();

private:
    bool _raised = false;
};

// The reward glow "旋转特效" (scale 1.3, alpha 0.3) centred on (x, y) in the
// popup, turning once every four seconds without end.
std::shared_ptr<engine::DisplayObject> addSpinningGlow(engine::Sprite& popup, double x, double y);

// "titleFlower" behind everything, centred on the width, 10 px above the top.
void addTitleFlower(engine::Sprite& popup, double width);

}  // namespace varnholt::detail
