/*
 * Tracks one tower difficulty's run: floors cleared, rewards taken, revives and the right to play.
 * Difficulty 3 pays from the player state's passports, the others from countLeft. playCost tests
 * nothing itself, so isPlayable has to be asked first.
 */
#include "data/info/TowerGameInfo.h"

#include <algorithm>

#include "data/info/detail/Numbers.h"
#include "data/info/myInfos/MyInfo.h"
#include "utils/GameUtils.h"

namespace varnholt {

TowerGameInfo::TowerGameInfo(int id, int rank, int curCompletedIndex, int countLeft,
                             const std::vector<int>& gettedFloors, int currStatus, int reviCount)
    : id(id),
      rank(rank),
      curCompletedIndex(curCompletedIndex),
      countLeft(countLeft),
      currStatus(currStatus),
      reviCount(reviCount) {
    itemGetted.reserve(gettedFloors.size());
    // Server floor 1 becomes index 0, the numbering hasNoGetBonus loops over.
    for (int floor : gettedFloors) itemGetted.push_back(floor - 1);
}

bool TowerGameInfo::isItemGetted(int index) const {
    return std::find(itemGetted.begin(), itemGetted.end(), index) != itemGetted.end();
}

void TowerGameInfo::addItemGettedRecord(int index) {
    if (!isItemGetted(index)) itemGetted.push_back(index);
}

int TowerGameInfo::getReviveDiamondCost() const {
    // The server names difficulties 1 to 3; anything else is priced as the
    // nearest of them rather than shifted out of range.
    const int doubling = std::clamp(id, 1, PASSPORT_DIFFICULTY) - 1;
    // Difficulty 3 after two revives costs 4 × 50 × 3 = 600. Working in doubles keeps a huge
    // reviCount from overflowing before truncToInt clamps.
    return detail::truncToInt(static_cast<double>(1 << doubling) * 50.0 * (static_cast<double>(reviCount) + 1));
}

bool TowerGameInfo::isPlayable() const {
    // A passport is needed only before a run starts.
    if (id == PASSPORT_DIFFICULTY)
        return currStatus != STATE_PRE_START || GameUtils::myInfo().getTowerGamePassportCount() > 0;
    return countLeft > 0;
}

void TowerGameInfo::playCost() {
    if (id == PASSPORT_DIFFICULTY)
        GameUtils::myInfo().decTowerGamePassport();
    else
        --countLeft;
}

void TowerGameInfo::reset() {
    // Rank and countLeft survive, since they do not belong to the run.
    curCompletedIndex = 0;
    itemGetted.clear();
    currStatus = STATE_PROCE;
    reviCount = 0;
}

bool TowerGameInfo::hasNoGetBonus() const {
    // With three floors completed and indexes 0 and 2 taken, index 1 gives true.
    for (int i = 0; i < std::min(curCompletedIndex, FLOOR_COUNT); ++i)
        if (!isItemGetted(i)) return true;
    return false;
}

}  // namespace varnholt
