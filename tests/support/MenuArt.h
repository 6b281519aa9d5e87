#pragma once
// Loads the generated menu atlases (main UI, icons, in-game, base UI, tutorial)
// through the texture manager, turning the runtime until each has completed.
// Returns whether all five did; Asset::disposeAll() releases them again.
#include "engine/core/Runtime.h"

namespace vtest {

bool loadMenuArt(engine::Runtime& runtime);

}  // namespace vtest
