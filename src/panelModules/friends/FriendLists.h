#pragma once
// What the friend screens' lists share: the place of the lists and their
// texts, and the cards made from a reply's player objects.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace varnholt {

class GameLab;
class PlayerInfo;

namespace friends {

constexpr double LIST_X = 12;
constexpr double LIST_Y = 60;
constexpr int LIST_W = 800;
constexpr int LIST_H = 460;
constexpr int SPACING = 12;
constexpr double TOP_Y = 16;

// One player per object of the list, in order; an object without a main hero
// cannot be drawn and is left out with a trace line naming the screen. A value
// that is not a list gives none.
[[nodiscard]] std::vector<std::shared_ptr<PlayerInfo>> playersOf(const nlohmann::json& list, const std::string& who);
// The text centred under the top line where an empty list would stand.
[[nodiscard]] std::shared_ptr<GameLab> emptyListLab(const std::string& text);

}  // namespace friends

}  // namespace varnholt
