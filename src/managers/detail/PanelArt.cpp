/*
 * Answers null for both pictures, whatever size is asked for, so callers must test the pointer
 * before use.
 */
#include "managers/detail/PanelArt.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"

namespace varnholt::detail {

std::shared_ptr<engine::Texture> PanelArt::baseBgTile() { return nullptr; }

std::shared_ptr<engine::DisplayObject> PanelArt::paperFrame(double, double) { return nullptr; }

}  // namespace varnholt::detail
