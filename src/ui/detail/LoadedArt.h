#pragma once
// Pictures of the shared frames and dialogs, which may be asked for before
// their atlas has loaded (a message box during start-up): a missing atlas gives
// no picture and a "not loaded yet" line; a loaded atlas without the name is an
// art fault and gives the "not found" line.
#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace varnholt::detail {

[[nodiscard]] bool atlasLoaded(const std::string& atlas);
// `who` starts the trace line.
[[nodiscard]] std::shared_ptr<engine::Texture> loadedTexture(const std::string& atlas, const std::string& name,
                                                             const std::string& who);

}  // namespace varnholt::detail
