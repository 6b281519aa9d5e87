#pragma once
// The arena's offline stand-ins for the game server's replies, of the same
// shape as the replies, for the development build that plays without a
// server: the arena state with four challengers on the configured test heroes
// (the line-up the offline hero picker stored, else the working line-up), a
// ranking of twenty with the player seventh, and one fight record of each kind.
#include <nlohmann/json.hpp>

namespace varnholt::detail {

[[nodiscard]] nlohmann::json pvpTestInfo();
[[nodiscard]] nlohmann::json pvpTestRankList();
[[nodiscard]] nlohmann::json pvpTestRecords();

}  // namespace varnholt::detail
