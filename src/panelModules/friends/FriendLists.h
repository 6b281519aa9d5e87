#pragma once
// What the friend screens' lists share: the place of the lists and their
// texts, and the cards made from a reply's player objects.
#include <cstddef>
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
// The cards or rows a friend list builds at most (the server keeps 20 friends
// and a page shows twelve cards): each card is a display tree of its own, so
// that a reply of any length builds no more than these.
constexpr std::size_t MAX_SHOWN = 100;

// One player per object of the list, in order, of its first MAX_SHOWN entries
// (a longer list is cut with one trace line); an object without a main hero
// cannot be drawn and is left out with a trace line naming the screen. A value
// that is not a list gives none.
[[nodiscard]] std::vector<std::shared_ptr<PlayerInfo>> playersOf(const nlohmann::json& list, const std::string& who);
// The text centred under the top line where an empty list would stand.
[[nodiscard]] std::shared_ptr<GameLab> emptyListLab(const std::string& text);

}  // namespace friends

}  // namespace varnholt
