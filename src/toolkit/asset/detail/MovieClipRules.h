#pragma once
// The rules every frame-clip factory of the game follows (the in-battle object
// pool's and TextureManager's): frames by name prefix, a rate, touchability,
// and the two ways a clip removes itself.
#include <functional>
#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "engine/display/TextureAtlas.h"

namespace varnholt::detail {

// A clip of every sub-texture whose name begins with the prefix, in name
// order; null (with a trace line) when none does.
[[nodiscard]] std::shared_ptr<engine::MovieClip> makeMovieClip(const engine::TextureAtlas& atlas,
                                                               const std::string& prefix, double fps, bool touchable,
                                                               const std::string& atlasName = "");

// Play once and remove: looping off; at the clip's completion it is stopped,
// leaves every clock holding it, leaves its parent and is disposed, then onEnd
// runs once (when given).
void removeAtEnd(const std::shared_ptr<engine::MovieClip>& clip, std::function<void()> onEnd = {});

// The rules of the in-battle clips: removeAtEnd as above; otherwise a positive
// lifeMs removes and disposes the clip after that much battle time (a delayed
// call on the battle clock, so a paused battle does not use it up).
void applyInGameRules(const std::shared_ptr<engine::MovieClip>& clip, bool removeAtEnd, int lifeMs,
                      std::function<void()> onEnd);

}  // namespace varnholt::detail
