#pragma once
// What the end panels of raid strikes and endless levels share: the
// translucent band with the title plate "战斗奖励" centred on its top edge, and
// a row placed centred on it.
#include <memory>

namespace engine {
class DisplayObject;
class Sprite;
}  // namespace engine

namespace varnholt::detail {

inline constexpr int END_BAND_WIDTH = 668;
inline constexpr int END_BAND_HEIGHT = 400;

// Adds the band and its title to the panel.
void addEndPanelBand(engine::Sprite& panel);
// Puts the object at y, centred on the band.
void centreOnBand(engine::DisplayObject& object, double y);

}  // namespace varnholt::detail
