#pragma once
// The player's progress in one difficulty of the tower: today's estimated rank,
// the floors completed in the current run, the tries left, the floors whose
// reward was taken, the run's state and the revives used. The player state keeps
// one per difficulty; the tower screen refills them from the server.
//
// Floors are counted from 0 here; the server counts them from 1.
#include <vector>

namespace varnholt {

class TowerGameInfo {
public:
    static constexpr int STATE_PRE_START = 0;  // no run started
    static constexpr int STATE_PROCE = 1;      // run in progress
    static constexpr int STATE_LOSE = 2;       // last floor lost: revive or restart
    static constexpr int STATE_END = 3;        // run finished
    // Difficulty 3 is played with tower passports instead of daily tries.
    static constexpr int PASSPORT_DIFFICULTY = 3;
    static constexpr int FLOOR_COUNT = 20;

    // The taken floors as the server sends them, counted from 1.
    TowerGameInfo(int id, int rank, int curCompletedIndex, int countLeft, const std::vector<int>& gettedFloors,
                  int currStatus, int reviCount);

    int id;                 // difficulty 1, 2 or 3
    int rank;               // 0 = none yet
    int curCompletedIndex;  // floors completed in this run
    int countLeft;          // tries left today (difficulties 1 and 2)
    std::vector<int> itemGetted;  // floor indexes whose reward was taken
    int currStatus;
    int reviCount;

    [[nodiscard]] bool isItemGetted(int index) const;
    // Records the floor once.
    void addItemGettedRecord(int index);
    // 2^(id − 1) × 50 × (reviCount + 1) jade.
    [[nodiscard]] int getReviveDiamondCost() const;
    // Difficulty 3: false only before a run without a passport; otherwise a try left.
    [[nodiscard]] bool isPlayable() const;
    // Difficulty 3 uses a passport of the player state, the others a try.
    void playCost();
    // A new run: no floors, no rewards, in progress, no revives.
    void reset();
    // Some completed floor's reward is not taken yet.
    [[nodiscard]] bool hasNoGetBonus() const;
};

}  // namespace varnholt
