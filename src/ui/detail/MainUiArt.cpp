#include "ui/detail/MainUiArt.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"

namespace varnholt::detail {

std::shared_ptr<engine::Texture> MainUiArt::texture(const std::string&) { return nullptr; }

std::vector<std::shared_ptr<engine::Texture>> MainUiArt::frames(const std::string&) { return {}; }

std::shared_ptr<engine::DisplayObject> MainUiArt::paperFrame(double, double) { return nullptr; }

}  // namespace varnholt::detail
