#pragma once
// One bone of a living armature: its setup pose, its pose now (in its parent's
// space) and where that puts it in the armature's space.
#include <string>

#include "engine/display/Matrix.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

struct Bone {
    std::string name;
    int parent = -1;  // index among the armature's bones, -1 for a root
    BoneTransform setup;
    BoneTransform local;
    Matrix global;  // bone space → armature space
};

}  // namespace engine
