#pragma once
// The player's progress in one difficulty of the tower: today's estimated rank,
// the floors completed in this run, the tries left, the floors whose reward was
// taken (0-based), the run's state and the revives used. The player state keeps
// one per difficulty; the tower screen refills them from its own request.
#include <vector>

namespace varnholt {

class TowerGameInfo {
public:
    static constexpr int STATE_PRE_START = 0;  // no run started
    static constexpr int STATE_PROCE = 1;      // run in progress
    static constexpr int STATE_LOSE = 2;       // the last floor was lost
    static constexpr int STATE_END = 3;        // run finished

    // The taken floors arrive counted from 1, as the server counts them.
    TowerGameInfo(int id, int rank, int curCompletedIndex, int countLeft, const std::vector<int>& takenFloors,
                  int currStatus, int reviCount);

    int id;                 // difficulty 1 to 3
    int rank;               // 0 = none
    int curCompletedIndex;  // a tower has 20 floors
    int countLeft;
    std::vector<int> itemGetted;
    int currStatus;
    int reviCount;
};

}  // namespace varnholt
