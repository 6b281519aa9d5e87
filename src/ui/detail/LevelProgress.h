#pragma once
// The player's progress through the current level on the player experience
// curve: the experience into the level, the experience from this level to the
// next (0 at the top level) and the bar's fill. At the top level the bar is
// full and the figure says so instead of a surplus against 0.
#include <string>

namespace varnholt::detail {

struct LevelProgress {
    int into = 0;
    int needed = 0;
    double ratio = 0;
    // "<into>/<needed>", or "已满级" at the top level.
    [[nodiscard]] std::string figure() const;
};

[[nodiscard]] LevelProgress playerLevelProgress(int level, int totalExp);

}  // namespace varnholt::detail
