#pragma once
// What the two reward popups share: the raised dimming that goes back to 0.5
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

}  // namespace varnholt::detail
