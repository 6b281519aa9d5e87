#include "data/info/TowerGameInfo.h"

namespace varnholt {

TowerGameInfo::TowerGameInfo(int id, int rank, int curCompletedIndex, int countLeft,
                             const std::vector<int>& takenFloors, int currStatus, int reviCount)
    : id(id), rank(rank), curCompletedIndex(curCompletedIndex), countLeft(countLeft), currStatus(currStatus),
      reviCount(reviCount) {
    itemGetted.reserve(takenFloors.size());
    for (int floor : takenFloors) itemGetted.push_back(floor - 1);
}

}  // namespace varnholt
