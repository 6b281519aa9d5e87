#pragma once
// The plain container that screens and widgets are built from.
#include "engine/display/DisplayObjectContainer.h"

namespace engine {

class Sprite : public DisplayObjectContainer {
public:
    Sprite() = default;
};

}  // namespace engine
