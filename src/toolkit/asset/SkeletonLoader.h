#pragma once
// Loads one skeleton set (a folder with its texture, atlas description and
// skeleton description) and registers its skeleton data and its atlas under the
// set's name in the one shared skeleton factory, from which everything that
// shows an armature builds it by name.
//
// One object per request; the load goes on after the object itself is gone.
// onComplete is called exactly once: inside the constructor when the factory
// already holds the set (no file is read), otherwise on a later turn of the
// loop once the set is registered, or once a file could not be read or parsed
// (logged; nothing is registered then).
#include <functional>
#include <string>

#include "engine/skeleton/SkeletonFactory.h"

namespace varnholt {

class SkeletonLoader {
public:
    // The shared factory of the program.
    static inline engine::SkeletonFactory factory;

    // `folder` is under the application folder ("res/sheet/effect/gx"); the set
    // is "texture.atf" (usePng: "texture.png") with "texture.xml" and
    // "skeleton.xml" (useJson: "texture.json" and "skeleton.json").
    SkeletonLoader(const std::string& folder, const std::string& name, std::function<void()> onComplete,
                   bool usePng = false, bool useJson = false);

    // Removes the skeleton data and the atlas registered under the name
    // (nothing when it holds none).
    static void removeData(const std::string& name);
};

}  // namespace varnholt
