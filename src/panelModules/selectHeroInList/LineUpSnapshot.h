#pragma once
// The player's line-up as it stood before a change that the game server may
// still refuse: the main hero and every working hero with its slot. Taken
// before the change is applied on the client, put back when the request ends
// without success, so the client never shows a line-up the server does not
// hold.
#include <utility>
#include <vector>

namespace varnholt {

struct LineUpSnapshot {
    int mainSid = 0;
    std::vector<std::pair<int, int>> working;  // sid, loc

    [[nodiscard]] static LineUpSnapshot take();
    // The main hero, the working set and the slots as taken (heroes the player
    // no longer owns are skipped), then the recompute.
    void restore() const;
};

}  // namespace varnholt
