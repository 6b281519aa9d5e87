#pragma once
// The player's progress through the current level on the player experience
// curve: the experience into the level, the experience from this level to the
// next (0 at the top level) and the bar's fill. At the top level the figure
// shows the surplus over the level's threshold against 0, and the bar is full.
namespace varnholt::detail {

struct LevelProgress {
    int into = 0;
    int needed = 0;
    double ratio = 0;
};

[[nodiscard]] LevelProgress playerLevelProgress(int level, int totalExp);

}  // namespace varnholt::detail
