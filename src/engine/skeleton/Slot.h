#pragma once
// One slot of a living armature as its display draws it: the picture (null when
// the slot shows nothing), where the armature's pose puts it, and its alpha.
#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/Matrix.h"

namespace engine {

struct Slot {
    std::string name;
    int bone = 0;  // index among the armature's bones
    double x = 0, y = 0;  // the picture's corner in the bone's space
    std::shared_ptr<Image> image;
    Matrix matrix;  // picture space → armature space
    double alpha = 1;
    bool visible = true;
};

}  // namespace engine
