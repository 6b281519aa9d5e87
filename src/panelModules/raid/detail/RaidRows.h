#pragma once
// The look both raid rankings share: a title bar of column heads over a
// frame, and rows with the player's own entry on a light band, labels
// centred in their columns and a double line at the foot.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace varnholt {
class GameLab;
}

namespace varnholt::raid {

// The band of the player's own row.
inline constexpr std::uint32_t OWN_ROW_COLOR = 0xEBD4B3;
inline constexpr std::uint32_t DAMAGE_COLOR = 0x9A0A00;
// The rank title bar's height and the frame's overlap with it.
inline constexpr double TITLE_H = 48;
inline constexpr double FRAME_OVERLAP = 8;

// The title bar of that width with one head centred in each column; the
// frame of that height is placed under it, overlapping it. Both go into parent.
void addTitleAndFrame(engine::Sprite& parent, double width, double frameHeight, const std::vector<int>& columns,
                      const std::vector<std::string>& heads);

// An entry is the player's own when its name is the player's name.
[[nodiscard]] bool isOwnName(const std::string& name);
// The own row's band, inset 2 px on each side.
void addOwnBand(engine::Sprite& row, double width, double height);
// The double line at the foot of a row.
void addFootLine(engine::Sprite& row, double width, double height);
// A label centred in the column [x, x + width) of a row of that height.
std::shared_ptr<GameLab> addColumnLab(engine::Sprite& row, double x, int width, double height,
                                      const std::string& text, std::uint32_t color, int size = 18);

}  // namespace varnholt::raid
