#pragma once
// The rules every frame-clip factory of the game follows (the in-battle object
// pool's and TextureManager's): frames by name prefix, a rate, touchability,
// and the two ways a clip removes itself.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/display/Texture.h"

namespace varnholt::detail {

// A clip of the frames of a prefix (every sub-texture whose name begins with
// it, in name order) that records the prefix and the atlas key it came from;
// null with a "frames not found" line naming `source` when there are none.
[[nodiscard]] std::shared_ptr<engine::MovieClip> makeMovieClip(std::vector<std::shared_ptr<engine::Texture>> frames,
                                                               const std::string& prefix, double fps, bool touchable,
                                                               const std::string& source,
                                                               const std::string& atlasKey = "");

// Play once and remove: looping off; at the clip's completion it is stopped,
// leaves every clock holding it, leaves its parent and is disposed, then onEnd
// runs once (when given).
void removeAtEnd(const std::shared_ptr<engine::MovieClip>& clip, std::function<void()> onEnd = {});

// The rules of the in-battle clips: removeAtEnd as above; otherwise a positive
// lifeMs removes and disposes the clip after that much battle time (a delayed
// call on the battle clock, so a paused battle does not use it up).
void applyInGameRules(const std::shared_ptr<engine::MovieClip>& clip, bool removeAtEnd, double lifeMs,
                      std::function<void()> onEnd);

}  // namespace varnholt::detail
