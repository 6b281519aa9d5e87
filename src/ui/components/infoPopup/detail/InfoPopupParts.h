#pragma once
// Small parts the item popups and the bag rows share.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class DisplayObject;
class Sprite;
}  // namespace engine

namespace varnholt {
class GameLab;
class ItemInfo;
}  // namespace varnholt

namespace varnholt::detail {

// A left-aligned untouchable label in the default font.
std::shared_ptr<GameLab> infoLab(int width, int height, const std::string& text, int size, std::uint32_t color,
                                 int leading = 0);
// A label as wide as its text.
std::shared_ptr<GameLab> fitLab(const std::string& text, int size, std::uint32_t color);
// One "星0" per point of quality, side by side; empty for 0 or less.
std::shared_ptr<engine::Sprite> starsView(int quality);
// The half-transparent frame of the popups' text blocks.
std::shared_ptr<engine::DisplayObject> halfFrame(int width, int height);
// The wearer's name followed by "装备中", or "" for a free piece.
std::string wearerText(const ItemInfo& item);

}  // namespace varnholt::detail
