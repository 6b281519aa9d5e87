#pragma once
// What the reward and level-up popups share: the raised dimming that goes back to 0.5
// once (on hide or when the popup leaves the stage), and the title ornament.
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

// "titleFlower" behind everything, centred on the width, 10 px above the top.
void addTitleFlower(engine::Sprite& popup, double width);

// The slowly turning light of the celebration popups ("旋转特效", scale 1.3,
// alpha 0.3, one turn per 4 s on the global juggler) on top, centred at (x, y).
void addTurningLight(engine::Sprite& popup, double x, double y);

}  // namespace varnholt::detail
